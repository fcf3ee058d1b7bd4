/*
 * Lets the player enter numbers, a guarantee and a search time, runs the search in the background
 * and shows the tips and a chart of hits. A change of the numbers or the guarantee goes through
 * eingabePruefen(), which shows at most one hint, and that hint decides whether Berechnen is
 * enabled. While a search runs, the timer calls takt() to poll m_suche, so the search threads
 * touch no widgets. The last takt() fetches the result into m_system, which the output buttons
 * depend on. The active timer is what counts as running.
 */
#include "analyser/systeme/ui/systemfenster.h"

#include "analyser/shell/ui/fensterliste.h"
#include "analyser/shell/ui/komponenten.h"

#include <QBarCategoryAxis>

#include <algorithm>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

QLabel* label(QWidget* eltern, const char* name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Never empty, so that a screen reader has something to read before the
// first search.
const QString Leer = QStringLiteral("–");
const QString KeineZeit = QStringLiteral("0,0");
const QString KeineZiehung = QStringLiteral("0 / 0");

QLabel* datenLabel(QWidget* eltern, const char* name, const QString& anfang) {
    QLabel* l = label(eltern, name, anfang);
    Komponenten::alsDatenMarkieren(l);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, const QString& hinweis) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(hinweis);
    k->setStatusTip(hinweis);
    return k;
}

QSpinBox* zahlFeld(QWidget* eltern, const char* name, int von, int bis, int wert, const QString& hinweis) {
    auto* s = new QSpinBox(eltern);
    s->setObjectName(QString::fromLatin1(name));
    // The range is set before the value, because a spin box forces a value into the range it has
    // at that moment, 0 to 99 at first.
    s->setRange(von, bis);
    s->setValue(wert);
    s->setToolTip(hinweis);
    s->setStatusTip(hinweis);
    return s;
}

// The analyser writes its numbers with a decimal comma, whatever the locale.
QString sekundenText(double sekunden) { return QString::number(sekunden, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')); }

}  // namespace

Systemfenster::Systemfenster(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Systemfenster"));
    setWindowTitle(QStringLiteral("Verkürztes System"));
    baue();
    // Has to exist before eingabePruefen() below, which ends in knoepfeSetzen() and there asks the
    // timer whether a search runs.
    m_takt = new QTimer(this);
    m_takt->setInterval(100);
    connect(m_takt, &QTimer::timeout, this, &Systemfenster::takt);
    Fensterliste::anwendung().aufnehmen(this);
    eingabePruefen();
}

Systemfenster::~Systemfenster() {
    // Joining alone could hold up the program for the rest of the search time, so the stop request
    // goes first.
    m_suche.abbrechen();
    m_suche.warten();
}

// Creates the widgets as children of the dialog, which deletes them, and stacks them in one
// column. Qt's default tab order is the order of creation, so moving a block here also moves its
// place in the tab order.
void Systemfenster::baue() {
    auto* gitter = new QGridLayout;
    gitter->addWidget(label(this, "ZahlenLabel", QStringLiteral("Ihre Zahlen:")), 0, 0);
    m_zahlenFeld = new QLineEdit(this);
    m_zahlenFeld->setObjectName(QStringLiteral("ZahlenEdit"));
    m_zahlenFeld->setToolTip(QStringLiteral("8 bis 35 Zahlen von 1 bis 49, durch Kommas getrennt"));
    m_zahlenFeld->setStatusTip(m_zahlenFeld->toolTip());
    gitter->addWidget(m_zahlenFeld, 0, 1, 1, 4);

    gitter->addWidget(label(this, "GarantieLabel", QStringLiteral("Garantie:")), 1, 0);
    m_t = zahlFeld(this, "RichtigeEdit", 1, 7, 3, QStringLiteral("So viele Richtige hat mindestens ein Tipp"));
    m_m = zahlFeld(this, "GezogeneEdit", 1, 7, 4,
                   QStringLiteral("wenn so viele der gezogenen Zahlen unter Ihren Zahlen sind"));
    gitter->addWidget(m_t, 1, 1);
    gitter->addWidget(label(this, "AusLabel", QStringLiteral("Richtige, wenn")), 1, 2);
    gitter->addWidget(m_m, 1, 3);
    gitter->addWidget(label(this, "GezogenLabel", QStringLiteral("gezogene Zahlen unter Ihren sind")), 1, 4);

    gitter->addWidget(label(this, "SuchzeitLabel", QStringLiteral("Suchzeit (Sekunden):")), 2, 0);
    m_sekunden = zahlFeld(this, "SuchzeitEdit", 1, 3600, 5, QStringLiteral("So lange sucht das Programm nach weniger Tipps"));
    gitter->addWidget(m_sekunden, 2, 1);
    gitter->setColumnStretch(4, 1);

    m_zuWenige = label(this, "ZuWenigeLabel",
                       QStringLiteral("Wählen Sie 8 bis 35 Zahlen, nicht weniger als die gezogenen Zahlen der Garantie."));
    m_ungueltig = label(this, "UngueltigLabel",
                        QStringLiteral("Jede Zahl von 1 bis 49 nur einmal, durch Kommas getrennt."));
    m_zuGross = label(this, "ZuGrossLabel", QStringLiteral("Für diese Garantie wären zu viele Tipps nötig."));
    for (QLabel* l : {m_zuWenige, m_ungueltig, m_zuGross}) {
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: #b00020"));
    }

    m_berechnen = knopf(this, "BerechnenButton", QStringLiteral("&Berechnen"),
                        QStringLiteral("Sucht ein System mit möglichst wenigen Tipps"));
    m_stopp = knopf(this, "StoppButton", QStringLiteral("&Stopp"), QStringLiteral("Beendet die Suche mit dem besten System bisher"));
    m_fortschritt = new QProgressBar(this);
    m_fortschritt->setObjectName(QStringLiteral("FortschrittPanel"));
    m_fortschritt->setRange(0, 100);
    m_fortschritt->setValue(0);
    m_fortschritt->setAccessibleName(QStringLiteral("Fortschritt"));
    auto* start = new QHBoxLayout;
    start->addWidget(m_berechnen);
    start->addWidget(m_stopp);
    start->addWidget(m_fortschritt, 1);

    auto* werte = new QHBoxLayout;
    m_anzahl = datenLabel(this, "AnzahlWertLabel", Leer);
    m_grenze = datenLabel(this, "GrenzeWertLabel", QStringLiteral("0"));
    m_zeit = datenLabel(this, "ZeitWertLabel", KeineZeit);
    werte->addWidget(label(this, "AnzahlLabel", QStringLiteral("Tipps:")));
    werte->addWidget(m_anzahl);
    werte->addSpacing(16);
    werte->addWidget(label(this, "GrenzeLabel", QStringLiteral("Untergrenze:")));
    werte->addWidget(m_grenze);
    werte->addSpacing(16);
    werte->addWidget(label(this, "ZeitLabel", QStringLiteral("Zeit (Sekunden):")));
    werte->addWidget(m_zeit);
    werte->addStretch(1);
    m_geprueft = label(this, "GeprueftLabel", QStringLiteral("Garantie für jede Kombination geprüft"));
    m_geprueft->setStyleSheet(QStringLiteral("color: #1b5e20; font-weight: bold"));
    werte->addWidget(m_geprueft);

    m_liste = new QPlainTextEdit(this);
    m_liste->setObjectName(QStringLiteral("TippListeEdit"));
    m_liste->setReadOnly(true);
    m_liste->setToolTip(QStringLiteral("Die Tipps des Systems, einer je Zeile"));
    m_liste->setAccessibleName(QStringLiteral("Tipps des Systems"));

    m_reihen = knopf(this, "ReihenButton", QStringLiteral("In die &Tippreihen"),
                     QStringLiteral("Übernimmt die ersten Tipps in die freien Tippreihen"));
    m_dateien = knopf(this, "DateienButton", QStringLiteral("Tipp&dateien speichern"),
                      QStringLiteral("Speichert alle Tipps in Tippdateien zu je zwölf Reihen"));
    m_csv = knopf(this, "CsvButton", QStringLiteral("&CSV exportieren"), QStringLiteral("Speichert die Tipps als CSV, einen je Zeile"));
    m_historie = knopf(this, "HistorieButton", QStringLiteral("&Historie prüfen"),
                       QStringLiteral("Zeigt je Ziehung des Auswertungszeitraums den besten Treffer des Systems"));
    auto* schliessen = knopf(this, "SchliessenButton", QStringLiteral("Schl&ießen"), QStringLiteral("Schließt das Fenster"));
    // reject() ends in done(), so this button stops a running search as well.
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    auto* ausgabe = new QHBoxLayout;
    for (QPushButton* k : {m_reihen, m_dateien, m_csv, m_historie}) ausgabe->addWidget(k);
    ausgabe->addStretch(1);
    ausgabe->addWidget(schliessen);

    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("TrefferPanel"));
    m_chartView->setToolTip(QStringLiteral("Bester Treffer des Systems je Ziehung"));
    m_chartView->setMinimumHeight(180);
    auto* garantie = new QHBoxLayout;
    garantie->addWidget(label(this, "EingehaltenLabel", QStringLiteral("Garantie eingehalten:")));
    m_garantieWert = datenLabel(this, "EingehaltenWertLabel", KeineZiehung);
    garantie->addWidget(m_garantieWert, 1);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(gitter);
    for (QLabel* l : {m_zuWenige, m_ungueltig, m_zuGross}) spalte->addWidget(l);
    spalte->addLayout(start);
    spalte->addLayout(werte);
    spalte->addWidget(m_liste, 2);
    spalte->addLayout(ausgabe);
    spalte->addWidget(m_chartView, 3);
    spalte->addLayout(garantie);
    resize(760, 720);

    connect(m_zahlenFeld, &QLineEdit::textChanged, this, &Systemfenster::eingabePruefen);
    // t never above m: the spin boxes keep each other in range.
    connect(m_m, &QSpinBox::valueChanged, this, [this](int m) {
        // Pulls t down with m: going from 3/4 to m = 2 makes t 2 as well.
        m_t->setMaximum(m);
        eingabePruefen();
    });
    connect(m_t, &QSpinBox::valueChanged, this, &Systemfenster::eingabePruefen);
    // Leaves the starting value 3 alone, as m starts at 4, so no check runs yet; it would need
    // m_takt, which is created after baue().
    m_t->setMaximum(m_m->value());
    connect(m_berechnen, &QPushButton::clicked, this, &Systemfenster::Berechnen);
    connect(m_stopp, &QPushButton::clicked, this, &Systemfenster::Stoppen);
    m_geprueft->hide();
}

void Systemfenster::setZahlen(const std::vector<int>& zahlen) {
    QStringList texte;
    for (const int z : zahlen) texte << QString::number(z);
    m_zahlenFeld->setText(texte.join(QLatin1Char(',')));
}

QString Systemfenster::zahlenText() const { return m_zahlenFeld->text(); }

void Systemfenster::setGarantie(int t, int m) {
    // m goes first because it sets the maximum of t: from 3/4 to 5/6, t set first would be cut to
    // 4.
    m_m->setValue(m);
    m_t->setValue(t);
}

void Systemfenster::setSekunden(int sekunden) { m_sekunden->setValue(sekunden); }

std::optional<TSystemaufgabe> Systemfenster::aufgabe() const {
    TSystemaufgabe a;
    a.t = m_t->value();
    a.m = m_m->value();
    // starten() takes only a task that passed pruefen(), and the sorting done there is kept in the
    // returned copy.
    if (zahlenLesen(m_zahlenFeld->text(), a.zahlen) || a.pruefen()) return std::nullopt;
    return a;
}

// Reads the state of the input from the hints themselves. isHidden() is used because isVisible()
// would be false for every hint as long as the dialog is not on screen.
QLabel* Systemfenster::eingabeFehler() const {
    for (QLabel* l : {m_zuWenige, m_ungueltig, m_zuGross})
        if (!l->isHidden()) return l;
    return nullptr;
}

// Says which rule the input breaks, in the player's language: the three
// hints are captions the language files translate.
void Systemfenster::eingabePruefen() {
    TSystemaufgabe a;
    a.t = m_t->value();
    a.m = m_m->value();
    QLabel* zeigen = nullptr;
    // Caught first because empty text would fail in zahlenLesen() and show the hint for invalid
    // numbers, where too few is meant.
    if (m_zahlenFeld->text().trimmed().isEmpty()) {
        zeigen = m_zuWenige;
    } else if (zahlenLesen(m_zahlenFeld->text(), a.zahlen)) {
        zeigen = m_ungueltig;
    } else if (a.pruefen()) {
        // pruefen() gives a sentence but no code for the reason, so the broken rule is found again
        // here, the numbers first: 3,60 is both out of range and too short, and shows m_ungueltig.
        // The size of the system is what is left at the end, since the spin boxes keep t and m
        // valid.
        const bool bereich = std::all_of(a.zahlen.begin(), a.zahlen.end(), [](int z) { return z >= 1 && z <= 49; });
        // Relies on the sorting in pruefen(), as equal numbers have to be neighbours.
        const bool doppelt = std::adjacent_find(a.zahlen.begin(), a.zahlen.end()) != a.zahlen.end();
        if (!bereich || doppelt) zeigen = m_ungueltig;
        else if (a.v() < TSystemaufgabe::MinZahlen || a.v() > TSystemaufgabe::MaxZahlen || a.v() < a.m) zeigen = m_zuWenige;
        else zeigen = m_zuGross;
    }
    for (QLabel* l : {m_zuWenige, m_ungueltig, m_zuGross}) l->setHidden(l != zeigen);
    knoepfeSetzen();
}

void Systemfenster::knoepfeSetzen() {
    const bool laeuft = this->laeuft();
    const bool hatSystem = m_system.geprueft && !m_system.tipps.empty();
    m_berechnen->setEnabled(!laeuft && eingabeFehler() == nullptr);
    m_stopp->setEnabled(laeuft);
    for (QWidget* w : std::initializer_list<QWidget*>{m_zahlenFeld, m_t, m_m, m_sekunden}) w->setEnabled(!laeuft);
    // These work on m_system, so they stay enabled when the input is edited after a search; the
    // next Berechnen() clears it.
    for (QPushButton* k : {m_reihen, m_dateien, m_csv, m_historie}) k->setEnabled(!laeuft && hatSystem);
}

void Systemfenster::Berechnen() {
    const std::optional<TSystemaufgabe> a = aufgabe();
    if (!a || laeuft()) return;
    // Emptied before the start, so that no verified result of the earlier task is left while the
    // new one runs.
    m_system = {};
    m_liste->clear();
    m_chart->removeAllSeries();
    for (QAbstractAxis* achse : m_chart->axes()) m_chart->removeAxis(achse);
    m_garantieWert->setText(KeineZiehung);
    m_geprueft->hide();
    TSystemsuche::Optionen o;
    o.sekunden = m_sekunden->value();
    m_suche.starten(*a, o);
    // Started before takt(), which may already find the search over and then has to stop the
    // timer. Calling takt() at once fills the display without waiting for the first 100 ms.
    m_takt->start();
    takt();
}

// Goes by the timer and not by m_suche, so it stays true from the end of the last thread until
// takt() turns to the result; a new search can't start in between.
bool Systemfenster::laeuft() const { return m_takt->isActive(); }

// Returns at once; a later takt() sees the end and shows the best system found so far.
void Systemfenster::Stoppen() { m_suche.abbrechen(); }

void Systemfenster::takt() {
    const TSuchstand s = m_suche.stand();
    m_anzahl->setText(s.groesse > 0 ? QString::number(s.groesse) : Leer);
    m_grenze->setText(QString::number(s.untergrenze));
    m_zeit->setText(sekundenText(s.sekunden));
    m_fortschritt->setValue(static_cast<int>(s.anteil * 100));
    if (s.laeuft) {
        knoepfeSetzen();
        return;
    }
    // Stopped before ergebnisZeigen(), whose knoepfeSetzen() would otherwise still see a running
    // search and leave the buttons locked.
    m_takt->stop();
    m_suche.warten();
    ergebnisZeigen();
    emit fertig();
}

void Systemfenster::ergebnisZeigen() {
    // ergebnis() returns no tips unless its own check passed, so without a verified system the
    // list stays empty and the count shows the dash.
    m_system = m_suche.ergebnis();
    QStringList zeilen;
    for (const TSystemtipp& tipp : m_system.tipps) {
        QStringList zahlen;
        for (const int z : tipp) zahlen << QString::number(z);
        zeilen << zahlen.join(QLatin1Char(','));
    }
    m_liste->setPlainText(zeilen.join(QLatin1Char('\n')));
    m_anzahl->setText(m_system.geprueft ? QString::number(m_system.tipps.size()) : Leer);
    m_zeit->setText(sekundenText(m_system.sekunden));
    m_fortschritt->setValue(100);
    m_geprueft->setVisible(m_system.geprueft);
    knoepfeSetzen();
}

void Systemfenster::trefferZeigen(const std::vector<TSystemtreffer>& treffer) {
    m_chart->removeAllSeries();
    for (QAbstractAxis* achse : m_chart->axes()) m_chart->removeAxis(achse);
    auto* satz = new QBarSet(QStringLiteral("Treffer"));
    satz->setColor(QColor(0x1e, 0x88, 0xe5));
    QStringList tage;
    int mitGarantie = 0, eingehalten = 0;
    for (const TSystemtreffer& t : treffer) {
        *satz << t.besteTreffer;
        tage << t.datum.toString(QStringLiteral("dd.MM.yyyy"));
        // Only a draw with at least m numbers among the player's puts the guarantee to the test.
        // For 3/4, a draw with 4 among them and a best tip of 3 raises both counts, one with 4 and
        // 2 raises mitGarantie alone, and one with 3 raises neither.
        if (t.unterDenZahlen >= m_system.m) {
            ++mitGarantie;
            eingehalten += t.besteTreffer >= m_system.t;
        }
    }
    auto* reihe = new QBarSeries;
    reihe->setBarWidth(1.0);
    reihe->append(satz);
    m_chart->addSeries(reihe);
    auto* x = new QBarCategoryAxis;
    x->append(tage);
    // Only a few dates fit under the bars; the bars themselves stay.
    x->setLabelsVisible(tage.size() <= 40);
    x->setGridLineVisible(false);
    auto* y = new QValueAxis;
    y->setRange(0, 7);
    // Eight ticks from 0 to 7 put one on each whole number.
    y->setTickCount(8);
    y->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);
    // A series can be attached to an axis only after both were added to the chart.
    reihe->attachAxis(x);
    reihe->attachAxis(y);
    m_garantieWert->setText(QStringLiteral("%1 / %2").arg(eingehalten).arg(mitGarantie));
}

// Closing by button, Escape or the title bar ends up here, so a search does not go on behind a
// closed window. The wait blocks the window until the threads have ended.
void Systemfenster::done(int ergebnis) {
    m_suche.abbrechen();
    m_suche.warten();
    // After the join no thread is active, so this takt() takes the finished branch: it stops the
    // timer, shows the result and emits fertig() before the dialog closes.
    if (m_takt->isActive()) takt();
    QDialog::done(ergebnis);
}
