/*
 * Builds a page with a bar chart on top, a centred text below it and a row of command buttons with
 * a start date at the bottom. The constructor only sets up empty series and disabled buttons;
 * filling the series, adding axes and reacting to clicks is left to the code that fetches these
 * objects through the getters.
 */
#include "analyser/shell/ui/diagrammseite.h"

#include "analyser/shell/einstellungstabelle.h"
#include "analyser/shell/ui/formbau.h"

#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>


DiagrammSeite::DiagrammSeite(QWidget* parent) : QWidget(parent) {
    auto* chart = new QChart;
    chart->setObjectName(QStringLiteral("Chart"));
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    m_serie1 = new QBarSeries(chart);
    m_serie1->setObjectName(QStringLiteral("Series1"));
    m_serie2 = new QBarSeries(chart);
    m_serie2->setObjectName(QStringLiteral("Series2"));
    // The chart takes ownership of both series here, so the member pointers only stay valid as
    // long as the chart does.
    chart->addSeries(m_serie1);
    chart->addSeries(m_serie2);
    // The statistics set up the axes for what they draw.
    m_serie2->setVisible(false);

    // The view takes over the chart, which is why no separate chart pointer is kept and chart()
    // asks the view for it.
    m_ansicht = new QChartView(chart, this);
    m_ansicht->setObjectName(QStringLiteral("Chart1"));
    m_ansicht->setRenderHint(QPainter::Antialiasing);
    m_ansicht->setAccessibleName(QStringLiteral("Diagramm"));

    m_beschriftung = Formbau::label(this, QStringLiteral("DiagrammLabel"), QString());
    m_beschriftung->setWordWrap(true);
    m_beschriftung->setAlignment(Qt::AlignCenter);

    auto* befehle = new QHBoxLayout;
    // One row per button, in display order. The last column is a pointer to member, so the loop
    // can store each new button in its own field of m_knoepfe.
    const Formbau::Knopfzeile<Knoepfe> knoepfe[] = {
        {"VerteilungButton", "Verteilung", "Verteilung der gezogenen Zahlen", &Knoepfe::verteilung},
        {"AusstehendeButton", "Ausstehende", "EErzeugt die Grafik für die Ausstehenden Zahlen",
         &Knoepfe::ausstehende},
        {"QSButton", "QS", "Quersummenverteilung", &Knoepfe::quersummen},
        {"ZweierButton", "2er", "Erzeugen der Grafik für die Paarbildung der Zahlen", &Knoepfe::paare},
        {"DreierButton", "3er", "Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen",
         &Knoepfe::dreier},
        {"ViererButton", "4er", "Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen",
         &Knoepfe::vierer},
    };
    for (const auto& k : knoepfe) {
        auto* b = Formbau::speedButton(this, QString::fromLatin1(k.name), QString::fromUtf8(k.caption),
                                       QString::fromUtf8(k.hint));
        // Buttons start disabled and nothing in this class enables them; the user of knoepfe() has
        // to.
        b->setEnabled(false);
        b->setMinimumWidth(44);
        m_knoepfe.*k.ziel = b;
        befehle->addWidget(b);
    }
    befehle->addStretch(1);
    auto* ab = Formbau::label(this, QStringLiteral("StartDatumLabel"), QStringLiteral("ab:"));
    befehle->addWidget(ab);
    m_start = new QDateEdit(this);
    ab->setBuddy(m_start);
    Formbau::benennen(m_start, QStringLiteral("DateTimePicker2"), QString(), Formbau::datumHinweis());
    m_start->setCalendarPopup(true);
    m_start->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The earliest selectable day is also the initial one, so the period starts out at its widest.
    m_start->setMinimumDate(Einstellungstabelle::ErstesStartdatum);
    m_start->setDate(Einstellungstabelle::ErstesStartdatum);
    befehle->addWidget(m_start);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(m_ansicht, 1);
    v->addWidget(m_beschriftung);
    v->addLayout(befehle);
}

QChart* DiagrammSeite::chart() const { return m_ansicht->chart(); }

// Any number other than 2 gives the first series, so the result is never null.
QBarSeries* DiagrammSeite::serie(int nummer) const { return nummer == 2 ? m_serie2 : m_serie1; }
