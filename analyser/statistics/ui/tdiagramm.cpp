#include "analyser/statistics/ui/tdiagramm.h"

#include "analyser/shell/ui/accessiblenames.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QToolTip>

#include <algorithm>

namespace {

// Room the value axis and the margins take from the chart's width, for the
// estimate before the chart has laid itself out.
constexpr int kRandBreite = 70;
constexpr int kMinSchrift = 6;
// What the chart adds around a label's text: the text item's margins and
// the padding on both sides.
constexpr int kLabelRand = 18;

// A step of 1, 2 or 5 times a power of ten that divides span into at most
// `hoechstens` parts.
int runderSchritt(double spanne, int hoechstens) {
    for (int zehner = 1;; zehner *= 10) {
        for (const int f : {1, 2, 5}) {
            if (spanne / (f * zehner) <= hoechstens) return f * zehner;
        }
    }
}

}  // namespace

TDiagramm::TDiagramm(QChartView* ansicht, QLabel* beschriftung, QObject* parent)
    : QObject(parent), m_ansicht(ansicht), m_ansichtObjekt(ansicht), m_beschriftung(beschriftung) {
    einrichten();
    vorlesbarMachen();
}

// A screen reader reads the chart as its caption and, as its description,
// each bar's position and value.
void TDiagramm::vorlesbarMachen() {
    const QString leer = m_ansicht->accessibleName();
    AccessibleNames::describeBy(m_ansicht, [this, leer] {
        QStringList werte;
        for (const TBalken& b : m_ergebnis.balken) werte << QStringLiteral("%1: %2").arg(b.position).arg(b.wert);
        const QString name = m_ergebnis.beschriftung.simplified();
        return qMakePair(name.isEmpty() ? leer : name, werte.join(QStringLiteral("; ")));
    });
}

QColor TDiagramm::gruen() { return QColor(46, 139, 87); }
QColor TDiagramm::rot() { return QColor(205, 55, 55); }

void TDiagramm::einrichten() {
    QChart* chart = m_ansicht->chart();
    QList<QBarSeries*> serien;
    for (QAbstractSeries* s : chart->series()) {
        if (auto* b = qobject_cast<QBarSeries*>(s)) serien << b;
    }
    while (serien.size() < 2) {
        serien << new QBarSeries(chart);
        chart->addSeries(serien.last());
    }
    m_erste = serien[0];
    m_zweite = serien[1];

    // Both axes place their labels one by one: the numbers under the bars
    // sparsely where they crowd, the values at round steps plus the range's
    // two ends. Axes removed here stay children of the chart.
    for (QAbstractAxis* a : chart->axes()) chart->removeAxis(a);
    m_kategorien = new QCategoryAxis(chart);
    m_kategorien->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_kategorien->setGridLineVisible(false);
    m_werte = new QCategoryAxis(chart);
    m_werte->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(m_werte, Qt::AlignLeft);
    chart->addAxis(m_kategorien, Qt::AlignBottom);
    for (QAbstractAxis* a : m_erste->attachedAxes()) m_erste->detachAxis(a);
    for (QAbstractAxis* a : m_zweite->attachedAxes()) m_zweite->detachAxis(a);
    m_erste->attachAxis(m_kategorien);
    m_erste->attachAxis(m_werte);
    zweiteVerbergen();

    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 8, 4));
    chart->setBackgroundRoundness(0);
    m_ansicht->setRenderHint(QPainter::Antialiasing);
    schriftUebernehmen();
    m_ansicht->installEventFilter(this);
    connect(chart, &QChart::plotAreaChanged, this, [this] {
        if (!ansichtGanz()) return;
        kategorienBeschriften();
        beschriftungEinpassen();
    });
    connect(m_erste, &QBarSeries::hovered, this,
            [this](bool status, int index, QBarSet*) { hinweisZeigen(status, index); });
}

void TDiagramm::zweiteVerbergen() {
    // The chart places the bars of all its bar series side by side, hidden
    // ones too; out of the chart the first series gets the whole width.
    m_zweite->setVisible(false);
    if (m_ansicht->chart()->series().contains(m_zweite)) {
        m_ansicht->chart()->removeSeries(m_zweite);
        m_zweite->setParent(this);
    }
}

void TDiagramm::zweiteZeigen() {
    QChart* chart = m_ansicht->chart();
    if (!chart->series().contains(m_zweite)) {
        chart->addSeries(m_zweite);
        m_zweite->attachAxis(m_kategorien);
        m_zweite->attachAxis(m_werte);
    }
    m_zweite->setVisible(true);
}

void TDiagramm::zeichnen(const TStatistikErgebnis& ergebnis) {
    m_ergebnis = ergebnis;
    zweiteVerbergen();
    m_erste->clear();
    auto* satz = new QBarSet(QString());
    satz->setColor(gruen());
    satz->setPen(Qt::NoPen);
    // The red bars are shown as the set's selected bars: one set, one colour
    // per bar.
    satz->setSelectedColor(rot());
    QList<int> rote;
    for (int i = 0; i < ergebnis.balken.size(); ++i) {
        satz->append(ergebnis.balken[i].wert);
        if (ergebnis.balken[i].farbe == Balkenfarbe::Rot) rote << i;
    }
    m_erste->append(satz);
    satz->selectBars(rote);
    m_erste->setBarWidth(ergebnis.balken.size() > 60 ? 0.9 : 0.75);
    m_erste->setVisible(true);

    werteachseSetzen();
    if (m_beschriftung) {
        m_beschriftung->setTextFormat(Qt::PlainText);
        m_beschriftung->setText(ergebnis.beschriftung);
    } else {
        // An axis title is shown as rich text: keep the caption's runs of blanks.
        m_kategorien->setTitleText(
            ergebnis.beschriftung.toHtmlEscaped().replace(QLatin1Char(' '), QChar(0x00A0)));
    }
    kategorienBeschriften();
    beschriftungEinpassen();
    vorlesbarMachen();
}

void TDiagramm::werteachseSetzen() {
    int min = m_ergebnis.Min;
    int max = m_ergebnis.Max;
    if (m_ergebnis.werteachseAutomatisch) {
        min = 0;
        for (const TBalken& b : m_ergebnis.balken) max = std::max(max, b.wert);
    }
    // An axis needs a span; all bars equal (an empty period) still gets one.
    if (max <= min) max = min + 1;
    const int schritt = runderSchritt(max - min, 8);
    if (m_ergebnis.werteachseAutomatisch) max = (max + schritt - 1) / schritt * schritt;

    for (const QString& l : m_werte->categoriesLabels()) m_werte->remove(l);
    // A label stands at the end of its category, so the first one starts
    // just below the axis.
    m_werte->setStartValue(min - 0.5);
    m_werte->append(QString::number(min), min);
    const int erster = (min / schritt + 1) * schritt;
    for (int wert = erster; wert < max; wert += schritt) {
        // Keep the round steps clear of the two ends.
        if (wert - min >= schritt * 0.4 && max - wert >= schritt * 0.4) {
            m_werte->append(QString::number(wert), wert);
        }
    }
    m_werte->append(QString::number(max), max);
    m_werte->setRange(min, max);
}

void TDiagramm::kategorienBeschriften() {
    if (!ansichtGanz()) return;
    const QList<TBalken>& balken = m_ergebnis.balken;
    const int n = static_cast<int>(balken.size());
    const QFontMetrics fm(m_kategorien->labelsFont());
    int breitestes = fm.horizontalAdvance(QStringLiteral("00"));
    for (const TBalken& b : balken) {
        breitestes = std::max(breitestes, fm.horizontalAdvance(QString::number(b.position)));
    }
    // The chart gives each label an equal share of the axis and cuts a label
    // that does not fit down to "...": label only every so many bars.
    const double platz = std::max(plotBreite(), 1.0) / (breitestes + kLabelRand);
    int schritt = 1;
    while (n / schritt + 1 > platz && schritt < n) schritt = runderSchritt(schritt + 1, 1);

    QStringList soll;
    for (const TBalken& b : balken) {
        if (b.position % schritt == 0 || schritt == 1) soll << QString::number(b.position);
    }
    if (soll == m_kategorien->categoriesLabels() && m_kategorien->max() == n - 0.5) return;
    for (const QString& l : m_kategorien->categoriesLabels()) m_kategorien->remove(l);
    m_kategorien->setStartValue(-0.5);
    for (int i = 0; i < n; ++i) {
        if (balken[i].position % schritt == 0 || schritt == 1) {
            m_kategorien->append(QString::number(balken[i].position), i);
        }
    }
    m_kategorien->setRange(-0.5, std::max(n, 1) - 0.5);
}

void TDiagramm::beschriftungEinpassen() {
    if (!ansichtGanz() || m_beschriftung) return;  // a label wraps instead
    QFont schrift = m_ansicht->font();
    // The chart cuts the caption to the width of the plot area.
    const double verfuegbar = plotBreite() - 8;
    for (int groesse = std::max(schrift.pointSize(), kMinSchrift); groesse >= kMinSchrift;
         --groesse) {
        schrift.setPointSize(groesse);
        if (QFontMetrics(schrift).horizontalAdvance(m_ergebnis.beschriftung) <= verfuegbar) break;
    }
    m_kategorien->setTitleFont(schrift);
}

double TDiagramm::plotBreite() const {
    const double breite = m_ansicht->chart()->plotArea().width();
    return breite > 0 ? breite : m_ansicht->width() - kRandBreite;
}

void TDiagramm::schriftUebernehmen() {
    for (QAbstractAxis* achse : {static_cast<QAbstractAxis*>(m_kategorien),
                                 static_cast<QAbstractAxis*>(m_werte)}) {
        achse->setLabelsFont(m_ansicht->font());
    }
    beschriftungEinpassen();
}

bool TDiagramm::ansichtGanz() const { return qobject_cast<QChartView*>(m_ansichtObjekt.data()) != nullptr; }

bool TDiagramm::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt != m_ansichtObjekt || !ansichtGanz()) return QObject::eventFilter(objekt, ereignis);
    // The window scales its fonts with its height; the chart's own fonts
    // follow the view's.
    if (ereignis->type() == QEvent::FontChange) {
        schriftUebernehmen();
        kategorienBeschriften();
    }
    if (ereignis->type() == QEvent::Resize) {
        kategorienBeschriften();
        beschriftungEinpassen();
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TDiagramm::hinweisZeigen(bool status, int index) {
    if (!status || index < 0 || index >= m_ergebnis.balken.size()) {
        QToolTip::hideText();
        return;
    }
    const TBalken& b = m_ergebnis.balken[index];
    QToolTip::showText(QCursor::pos(), QStringLiteral("%1: %2").arg(b.position).arg(b.wert),
                       m_ansicht);
}
