/*
 * Works through a queue of script lines, driven by a timer: a tick looks at the head line and
 * hands it to the first rule that matches. A handler is done with its line when it removes the
 * head or replaces the queue; a line left standing is tried again at the next tick. After the
 * handler, protokolliere compares the queue and the variables with the snapshot in m_kopf and
 * derives the log entry from the difference. Handlers may run the event loop, so a run can be
 * stopped in the middle of one; m_laufNummer, raised at each start and stop, is how the rest of
 * the handler notices.
 */
#include "automaton/script/tscriptinterpreter.h"

#include "automaton/script/textschnitt.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tbrowseransicht.h"
#include "automaton/script/teingabe.h"
#include "automaton/script/tickfehler.h"
#include "automaton/script/tscriptzustand.h"
#include "automaton/script/virtualkeys.h"
#include "automaton/script/zahltext.h"
#include "automaton/script/zeilenpruefung.h"
#include "common/clock.h"
#include "common/clipboard.h"
#include "common/dialogservice.h"
#include "common/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <limits>
#include <stdexcept>

namespace {

const QString kTestDatei = QStringLiteral("Test.vks");
const QString kFehlerInTimerfunktion = QStringLiteral("Fehler in Timerfunktion!");

// Only the first occurrence divides, later ones stay in the argument: "MELDUNG:a:b" with ':' gives
// "a:b". Without the character the result is a null string.
QString nachErstem(const QString& zeile, QChar zeichen) {
    const qsizetype p = zeile.indexOf(zeichen);
    return p < 0 ? QString() : zeile.mid(p + 1);
}

QString ersetzeErstes(const QString& text, const QString& platzhalter, const QString& wert) {
    const qsizetype p = text.indexOf(platzhalter);
    if (p < 0) return text;
    return text.left(p) + wert + text.mid(p + platzhalter.size());
}

}  // namespace

TScriptInterpreter::TScriptInterpreter(TScriptZustand& zustand, const TBrowserAnsicht& ansicht,
                                       TEingabe& eingabe, Clock& clock, QObject* parent)
    : QObject(parent),
      m_zustand(zustand),
      m_ansicht(ansicht),
      m_eingabe(eingabe),
      m_clock(clock),
      m_elementAdressierung(zustand, ansicht.seite, ansicht.fernmodus, ansicht.editor, ansicht.status),
      m_seitensuche(zustand, ansicht, [this](const QString& name) { emit variableGeaendert(name); }),
      m_webBefehle(zustand, ansicht, m_elementAdressierung, clock, [this] { entferneKopf(); },
                   [this] { return m_laufNummer; }),
      m_dialoge(m_ansicht.fenster) {
    // The timer repeats, yet Tick stops it on entry and starts it again on its way out, so the
    // pause between two lines counts from the end of the first one's work.
    m_timer.setSingleShot(false);
    setzeIntervall(m_zustand.Tempo);
    connect(&m_timer, &QTimer::timeout, this, &TScriptInterpreter::Tick);
    m_seitensuche.setSkriptdateiQuelle([this] { return m_letzteSkriptdatei; });
    m_seitensuche.setLaufPruefung([this] { return laufUnveraendert(); });
    m_elementAdressierung.setLaufPruefung([this] { return laufUnveraendert(); });
    m_seitensuche.setDialoge(&m_dialoge);
    m_elementAdressierung.setDialoge(&m_dialoge);
    // The check reads m_zeile at the moment of the call, that is the line being carried out. The
    // position it gets must count in the text after the placeholders were put in.
    m_elementAdressierung.setDateinamenPruefung(
        [this](qsizetype anfang) { return m_zeile.dateinameAusSkript(anfang); });
    baueRegeln();
}

TScriptInterpreter::~TScriptInterpreter() = default;

QString TScriptInterpreter::zahlText(double value) { return ZahlText::format(value); }

// With no test folder set, the current directory counts, and it is asked anew at each call.
QString TScriptInterpreter::testDatei() const {
    const QDir ordner(m_testOrdner.isEmpty() ? QDir::currentPath() : m_testOrdner);
    return ordner.filePath(kTestDatei);
}

Skriptschlange& TScriptInterpreter::schlange() { return m_ansicht.editor.skriptschlange(); }

// Chosen at each call from Fernsteuerung, so a reference kept across REMOTEMODEON or REMOTEMODEOFF
// would point at the wrong page.
TSeitenAnsicht& TScriptInterpreter::seite() {
    return aktiveSeite(m_zustand.Fernsteuerung, m_ansicht.seite, m_ansicht.fernmodus);
}

// Handlers call this when they are done with their line. If the run was stopped while a handler
// showed a box or ran the event loop, stoppe may have filled the queue anew, and removing its
// first line would damage that script; hence the check.
void TScriptInterpreter::entferneKopf() {
    if (laufUnveraendert()) schlange().removeLine(0);
}

void TScriptInterpreter::setzeIntervall(int intervall) {
    // 0 ms (or less) is the fastest pace: a tick whenever the event loop has
    // nothing else to do, so the window still answers between lines.
    m_timer.setInterval(qMax(0, intervall));
}

void TScriptInterpreter::starteTimer(int intervall) {
    setzeIntervall(intervall);
    m_timer.start();
}

// The signal goes out only on a real change, so a script that repeats a switch line does not make
// listeners update for nothing.
void TScriptInterpreter::setzeSchalter(bool& schalter, bool an) {
    if (schalter == an) return;
    schalter = an;
    emit schalterGeaendert();
}

void TScriptInterpreter::testmeldung(const QString& text) {
    if (m_zustand.Testmodus) m_dialoge.meldung(text);
}

void TScriptInterpreter::setUnbeaufsichtigt(bool an) { m_dialoge.setUnbeaufsichtigt(an); }

// --- the run log ---------------------------------------------------------------

void TScriptInterpreter::laufBeginnt(const QString& datei) {
    // Resets what belongs to a single run. The end reason starts as Fertig, so a run that simply
    // empties its queue ends as finished unless an abort or a failure sets another reason on the
    // way.
    ++m_laeufe;
    m_laufDatei = datei;
    m_endeGrund = Ende::Fertig;
    m_letzteWiederholung.clear();
    m_wartegrund.clear();
    m_kopfUrsprung = {};
    m_seiteAngefordert = false;
    // The result is dropped on purpose: boxes opened before this run must not turn up in its first
    // log entry.
    m_dialoge.nimmMeldungen();
    // Cookies of an earlier run would land a login script on the page
    // after the login.
    if (m_frischeSitzung) seite().clearSession();
}


// The order is fixed. protokolliere pairs these positions with its list of names, and
// geheimnisseAktualisieren takes index 1 as TEXT2; a new variable belongs at the end, and in that
// list of names with its count.
QStringList TScriptInterpreter::variablenStand() const {
    return {m_zustand.TEXT1, m_zustand.TEXT2, zahlText(m_zustand.ZAHL1), zahlText(m_zustand.ZAHL2)};
}

void TScriptInterpreter::geheimnisseAktualisieren() {
    // Three values of TEXT2 are masked: the present one, the one at the start and the one from
    // before the current line ran. Without the last, a line that changes TEXT2 could show the old
    // value in its own entry. Before the first line the snapshot is empty and value(1) gives an
    // empty string, which the log ignores.
    m_protokoll.setGeheimnisse({m_zustand.TEXT2, m_zustand.TEXT2AmStart.value_or(QString()),
                                m_kopf.variablen.value(1)});
}

// Describes the line now at the head, with the reason it waits, without adding anything to the
// log. As this entry does not pass through hinzufuegen, each text is masked here.
TLaufEintrag TScriptInterpreter::kopfzeile() {
    geheimnisseAktualisieren();
    TLaufEintrag e;
    e.zeit = m_clock.now();
    e.lauf = m_laeufe;
    e.datei = m_protokoll.maskiere(m_laufDatei);
    auto& schlange = m_ansicht.editor.skriptschlange();
    e.zeile = schlange.origin(0);
    // The remembered first form counts only while the same head is still there. For a countdown
    // that began as "WARTEZEIT:30" and now reads "WARTEZEIT:12", the entry shows "WARTEZEIT:30".
    const bool gezaehlt = m_kopfUrsprung.generation == schlange.headGeneration() && !m_kopfUrsprung.zeile.isNull();
    e.befehl = m_protokoll.maskiere(gezaehlt ? m_kopfUrsprung.zeile : skriptTrim(schlange.line(0)));
    e.grund = m_protokoll.maskiere(m_wartegrund);
    return e;
}

// Works out the outcome from the traces the handler left, and the order of the tests matters. An
// exception comes first, then ERROR:, which empties the queue and could otherwise pass for a line
// that was done, then a changed head, then the unknown line. If none applies, the line is still
// waiting and gets no entry.
void TScriptInterpreter::protokolliere(const QString& fehler) {
    if (!laufUnveraendert()) return;  // the run it belonged to was stopped meanwhile
    TLaufEintrag e;
    if (!fehler.isEmpty()) {
        e.ergebnis = TLaufEintrag::Ergebnis::Fehler;
        e.grund = fehler;
    } else if (!m_kopf.errorText.isNull()) {
        e.ergebnis = TLaufEintrag::Ergebnis::Fehler;
        e.grund = QStringLiteral("ERROR: ") + m_kopf.errorText;
    } else if (schlange().headGeneration() != m_kopf.generation) {
        // The generation is compared and not the text, so two equal lines in a row are still told
        // apart when the first one is removed.
        e.ergebnis = TLaufEintrag::Ergebnis::Ok;
    } else if (m_kopf.unbekannt) {
        e.ergebnis = TLaufEintrag::Ergebnis::Unbekannt;
        // The line check is asked for a precise reason first; the general sentence below stands in
        // when it has none.
        e.grund = Zeilenpruefung::pruefeZeile({skriptTrim(schlange().line(0))}, 0);
        if (e.grund.isEmpty()) e.grund = QStringLiteral("not a command, a web address or a click line");
    } else {
        return;  // the line waits (its time, a page, a countdown)
    }

    e.zeit = m_clock.now();
    e.lauf = m_laeufe;
    e.datei = m_laufDatei;
    // Number and text come from the snapshot, because by now the head of the queue may already be
    // the next line.
    e.zeile = m_kopf.herkunft;
    e.befehl = m_kopf.zeile;
    static const char* const kNamen[] = {"TEXT1", "TEXT2", "ZAHL1", "ZAHL2"};
    const QStringList jetzt = variablenStand();
    // Numbers are compared as their text, so a change too small to show in zahlText is not listed.
    for (int i = 0; i < 4; ++i) {
        if (jetzt.at(i) != m_kopf.variablen.at(i)) e.geaendert.append({QString::fromLatin1(kNamen[i]), jetzt.at(i)});
    }

    const bool gescheitert = e.ergebnis != TLaufEintrag::Ergebnis::Ok;
    if (gescheitert) {
        // Set before the repeat check below, so that kopfzeile can give the reason even at the
        // ticks that write no entry.
        m_wartegrund = e.grund;
        // A window tries the line again at every tick; the log says it once.
        const QString wiederholung = QStringLiteral("%1|%2|%3|%4|%5")
                                         .arg(m_laeufe).arg(m_kopf.generation).arg(m_kopf.herkunft)
                                         .arg(m_kopf.zeile, e.grund);
        // Unattended, the method must not leave here, because the end of the run further down
        // still has to happen.
        if (wiederholung == m_letzteWiederholung && !unbeaufsichtigt()) return;
        m_letzteWiederholung = wiederholung;
    } else {
        m_letzteWiederholung.clear();
    }
    // Fetched only once an entry is certain. The boxes of a line that waited for several ticks are
    // thus kept for the entry that finally reports it.
    e.meldungen = m_dialoge.nimmMeldungen();
    // Once more right before the entry goes in, since the line may just have given TEXT2 a new
    // value, which geaendert now holds.
    geheimnisseAktualisieren();
    m_protokoll.hinzufuegen(std::move(e));

    // Nobody is there to repair the line, so the first failure ends the run. The entry is already
    // in the log when laufBeendet goes out. m_laeuft is asked because a listener of the log may
    // have stopped the run, and its end must not be announced twice.
    if (gescheitert && unbeaufsichtigt() && m_laeuft) {
        m_endeGrund = Ende::Fehler;
        Laufende();
    }
}

// --- starting and stopping ---------------------------------------------------

bool TScriptInterpreter::starteDatei(const QString& pfad, StartArt art) {
    // Read before anything is changed: a file that cannot be read leaves the queue and a run in
    // progress as they were.
    const auto zeilen = TextFile::readLines(pfad);
    if (!zeilen) {
        DialogService::current().showError(zeilen.error);
        return false;
    }
    schlange().setLines(zeilen.value);
    m_ansicht.editor.setScriptEditorVisible(true);
    m_zustand.LetzteAktion = m_clock.now();
    // kReferenzNeu makes the first tick take the cursor position of that moment as the reference.
    // In the other case the position of now counts, so moving the mouse between the start and the
    // first tick already aborts the run.
    if (art == StartArt::Kommandozeile) {
        m_zustand.Referenzpunkt.setX(TScriptZustand::kReferenzNeu);
    } else {
        m_zustand.Referenzpunkt = m_eingabe.cursorPosition();
    }
    m_letzteSkriptdatei = pfad;
    laufBeginnt(pfad);
    timerfehlerLoeschen();
    // A new number tells a handler of an earlier run that is still waiting in the event loop that
    // its run is over.
    ++m_laufNummer;
    m_laeuft = true;
    m_ansicht.status.setExecuteEnabled(false);

    const QFileInfo datei(pfad);
    // DateiLaufen starts with the interval the timer already has. The other ways use
    // kErsterTickNachStart for the first tick only, since Tick sets the interval back to Tempo.
    if (art == StartArt::DateiLaufen) {
        m_ansicht.fenster.setWindowCaption(datei.completeBaseName() + QStringLiteral(" +++ ") + m_zustand.Domain);
        m_ansicht.status.setTestButtonCaption(QStringLiteral("STOPP"));
        m_timer.start();
    } else {
        m_ansicht.status.setStatusPanel(QStringLiteral("Script ") + datei.absoluteFilePath() +
                                 QStringLiteral(" gestartet"));
        m_ansicht.fenster.setWindowCaption(datei.fileName() + QStringLiteral(" +++ ") + m_zustand.Domain);
        starteTimer(kErsterTickNachStart);
    }
    return true;
}

bool TScriptInterpreter::starteTest() {
    // The queue is used up as the run goes on, and stoppe brings the script back from this file.
    // If it cannot be written, no test starts, as the lines would be lost.
    const IoResult gespeichert = TextFile::writeLines(testDatei(), schlange().lines());
    if (!gespeichert) {
        DialogService::current().showError(gespeichert.error);
        return false;
    }
    m_ansicht.status.setStatusPanel(QStringLiteral("Script nach Test.vks gespeichert"));
    m_ansicht.status.setStatusPanel(QStringLiteral("Test gestartet"));
    m_zustand.LetzteAktion = m_clock.now();
    m_zustand.Referenzpunkt.setX(TScriptZustand::kReferenzNeu);
    laufBeginnt(testDatei());
    timerfehlerLoeschen();
    ++m_laufNummer;
    m_laeuft = true;
    m_ansicht.status.setExecuteEnabled(false);
    m_ansicht.status.setTestButtonCaption(QStringLiteral("STOPP"));
    starteTimer(m_zustand.Tempo);
    return true;
}

// Can be called in the middle of a tick, from a handler that runs the event loop. The raised
// number then keeps that handler from touching the restored queue, and the cleared m_laeuft keeps
// Tick from starting the timer again.
void TScriptInterpreter::stoppe() {
    m_timer.stop();
    timerfehlerLoeschen();
    ++m_laufNummer;
    const bool lief = m_laeuft;
    m_laeuft = false;
    m_ansicht.status.setTestButtonCaption(QStringLiteral("TEST"));
    m_ansicht.status.setExecuteEnabled(true);
    const QString datei = testDatei();
    // The test file refills the queue however the run was started; without one the queue keeps the
    // lines that are left.
    if (QFileInfo::exists(datei)) {
        const auto zeilen = TextFile::readLines(datei);
        if (zeilen) schlange().setLines(zeilen.value);
        else DialogService::current().showError(zeilen.error);
    }
    // Sent last, so listeners find the queue restored and the buttons reset. Stopping while no run
    // is on resets those too, but announces no end.
    if (lief) emit laufBeendet(Ende::Gestoppt);
}

void TScriptInterpreter::timerfehlerLoeschen() {
    // The error belongs to the run it happened in.
    if (!m_timerfehlerGezeigt) return;
    m_timerfehlerGezeigt = false;
    m_ansicht.status.setStatusBarError(QString());
}

void TScriptInterpreter::testKnopf() {
    // m_laeuft decides and not the timer, which also stands still during a tick and while a page
    // loads.
    if (m_laeuft) stoppe();
    else starteTest();
}

// Takes the run up again, for instance after a page load. A timer that is already active is left
// alone, since starting it again would begin the pause anew. With no run on, the timer is stopped.
void TScriptInterpreter::fortsetzen() {
    m_angehaltenImTick = false;
    if (!m_laeuft) {
        m_timer.stop();
    } else if (!m_timer.isActive()) {
        m_timer.start();
    }
}

void TScriptInterpreter::anhalten() {
    // Between ticks this alone holds the run. Inside a tick the timer is already stopped and Tick
    // would start it again at its end, which the flag below prevents.
    m_timer.stop();
    // A page that starts loading while a line waits for it (a submit, a
    // page script) holds the run past the end of this tick.
    if (m_zustand.Beschaeftigt) m_angehaltenImTick = true;
}

// Borrows the timer: the tick after 2000 ms serves the request before it looks at the queue. It
// works without a run too, and then the timer stays off afterwards. During a run the next line is
// put off by that tick.
void TScriptInterpreter::elementAnMausAnfordern() {
    m_elementAnfrage = true;
    starteTimer(2000);
}

// --- the tick ----------------------------------------------------------------

void TScriptInterpreter::Tick() {
    // Handlers open boxes and call processEvents, so the timer can fire while a tick is still at
    // work. Such a nested call must change nothing, not even the timer.
    if (m_zustand.Beschaeftigt) return;
    m_zustand.Beschaeftigt = true;
    m_laufNummerDesTicks = m_laufNummer;
    m_angehaltenImTick = false;
    m_timer.stop();
    // Brings back the normal pace after a start or a mouse request used an interval of its own.
    setzeIntervall(m_zustand.Tempo);
    // With an empty snapshot betrachtet is false, so a tick that never gets to a line logs
    // nothing.
    m_kopf = Kopf{};

    bool weiter = true;
    QString fehler;
    try {
        weiter = tickSchritte();
    } catch (const std::exception& e) {
        m_letzterFehler = QString::fromStdString(e.what());
        fehler = m_letzterFehler;
        m_ansicht.status.setStatusBarError(kFehlerInTimerfunktion);
        m_timerfehlerGezeigt = true;
        weiter = true;
    } catch (...) {
        m_letzterFehler = QStringLiteral("unbekannter Fehler");
        fehler = m_letzterFehler;
        m_ansicht.status.setStatusBarError(kFehlerInTimerfunktion);
        m_timerfehlerGezeigt = true;
        weiter = true;
    }

    // Logged while Beschaeftigt is still set, so a listener that runs the event loop cannot set
    // off the next tick in between.
    if (m_kopf.betrachtet) protokolliere(fehler);

    m_zustand.Beschaeftigt = false;
    // Each of the three can keep the timer off: the tick asked for a pause (queue empty, page
    // loading), the run has ended, or anhalten was called meanwhile.
    if (weiter && m_laeuft && !m_angehaltenImTick) m_timer.start();
    m_angehaltenImTick = false;
}

bool TScriptInterpreter::tickSchritte() {
    if (m_elementAnfrage) {
        m_elementAnfrage = false;
        m_ansicht.fenster.showElementAtMouse();
        return true;
    }

    // The user moving the mouse aborts the run.
    const QPoint maus = m_eingabe.cursorPosition();
    // The marker sits in x alone; the first tick after such a start replaces it with the real
    // position.
    if (m_zustand.Referenzpunkt.x() == TScriptZustand::kReferenzNeu) m_zustand.Referenzpunkt = maus;
    if (maus != m_zustand.Referenzpunkt && m_zustand.Mausabbruch) {
        // With an empty queue the script was already through, so a move at that point still ends
        // the run as Fertig. Otherwise clearing the queue leads straight into Laufende further
        // down, in this same tick, with the reason Abbruch.
        if (m_laeuft && !schlange().isEmpty()) m_endeGrund = Ende::Abbruch;
        schlange().clear();
        m_ansicht.status.setStatusPanel(QStringLiteral("Abbruch durch Benutzer"));
    }

    m_ansicht.status.setTestButtonCaption(QStringLiteral("STOPP"));

    if (schlange().isEmpty()) {
        Laufende();
        return false;
    }

    QString zeile = skriptTrim(schlange().line(0));
    m_kopf.betrachtet = true;
    m_wartegrund.clear();
    // A line that counts itself down (WARTEZEIT:) is logged as the script has it.
    if (m_kopfUrsprung.generation != schlange().headGeneration() || m_kopfUrsprung.zeile.isNull()) {
        m_kopfUrsprung = {schlange().headGeneration(), zeile};
    }
    m_kopf.zeile = m_kopfUrsprung.zeile;
    // Everything protokolliere compares later has to be taken here, before a handler runs and
    // changes the queue or the variables.
    m_kopf.herkunft = schlange().origin(0);
    m_kopf.generation = schlange().headGeneration();
    m_kopf.variablen = variablenStand();
    // Group A sees the line as written, with placeholders still in it. m_zeile has to be set
    // first, because passt asks it which characters are the script's own.
    m_zeile = TPlatzhalterZeile(zeile);
    if (versuche(m_gruppeA, zeile)) return true;

    // From here on zeile and m_zeile hold the same text, so positions found in one are valid in
    // the other.
    zeile = platzhalterErsetzen(zeile);
    if (versuche(m_gruppeB, zeile)) return true;

    if (istNavigation()) {
        navigation(zeile);
        // With Bereit set, the run pauses until fortsetzen is called; without it, the next line
        // follows at the normal pace while the page may still be loading.
        return !m_zustand.Bereit;
    }

    // In remote mode the page the script works on is the external one,
    // whatever the embedded browser shows meanwhile.
    if (!seite().hasDocument()) {
        m_wartegrund = QStringLiteral("Laden Sie zuerst ein Seite oder verwenden Sie ein anderes Script");
        m_ansicht.status.setStatusPanel(m_wartegrund);
        // Nobody will load one: without a page asked for, the run would wait for ever.
        if (unbeaufsichtigt() && !m_seiteAngefordert) throw TickFehler(m_wartegrund);
    } else {
        if (auto dokument = seite().document()) m_zustand.Domain = dokument->domain();
        if (versuche(m_gruppeD, zeile)) return true;
    }

    // A line with a semicolon is a click line; anything else is not
    // recognised and waits at the head of the queue.
    if (m_zeile.findeImSkript(u";") >= 0) klickzeile(zeile);
    else if (seite().hasDocument()) m_kopf.unbekannt = true;
    return true;
}

// m_laeuft is cleared before the signal, so listeners see a run that is over, and a second call
// announces nothing. Closing the program comes last, after they have heard how the run ended.
void TScriptInterpreter::Laufende() {
    m_timer.stop();
    const bool lief = m_laeuft;
    m_laeuft = false;
    m_ansicht.status.setExecuteEnabled(true);
    m_ansicht.status.setTestButtonCaption(QStringLiteral("TEST"));
    m_ansicht.fenster.setWindowCaption(m_zustand.Domain);
    if (lief) emit laufBeendet(m_endeGrund);
    if (m_zustand.AmEndeBeenden) m_ansicht.fenster.closeProgram();
}

bool TScriptInterpreter::passt(const Regel& regel, const QString& zeile) const {
    // The command is the one the script wrote: a keyword that a placeholder
    // value brought in does not count.
    const TBefehl& befehl = *regel.befehl;
    // As the keyword stands at the start of the line, its length tells which characters to check.
    // A line "[TEXT1]" whose value spells a command reads just like it after the replacement, but
    // its characters carry the mark of a value and the rule does not match.
    const qsizetype laenge = befehl.wort.size();
    switch (befehl.vergleich) {
    case TVergleich::BeginntMit: return befehl.passt(zeile) && m_zeile.ausSkript(0, laenge);
    case TVergleich::Enthaelt: return m_zeile.findeImSkript(befehl.wort) >= 0;
    case TVergleich::GanzeZeile: return befehl.passt(zeile) && m_zeile.ausSkript(0, laenge);
    // A chained script may be named by a value (within the folder rule).
    case TVergleich::EnthaeltGross: return befehl.passt(zeile);
    }
    return false;
}

// The first match wins, so the order of the table decides where several keywords fit one line.
// True means that a handler took the line, not that it finished: one that waits also returns
// through here and leaves the head standing.
bool TScriptInterpreter::versuche(const std::vector<Regel>& gruppe, const QString& zeile) {
    for (const Regel& regel : gruppe) {
        if (passt(regel, zeile)) {
            regel.ausfuehren(zeile);
            return true;
        }
    }
    return false;
}

bool TScriptInterpreter::istNavigation() const {
    // The address marks must be the script's own text, as keywords are.
    for (const char* kennung : {"TPS:/", "TP:/", "WWW."}) {
        const qsizetype p = m_zeile.findeImSkript(QString::fromLatin1(kennung), 0, Qt::CaseInsensitive);
        // In "https:/" the mark "TPS:/" stands at 2, in "ftp:/" the mark "TP:/" at 1. From
        // position 6 on it belongs to other text, such as an address inside the argument of a
        // command.
        if (p >= 0 && p < 6) return true;
    }
    return false;
}

// Goes through the placeholders in a fixed order and replaces the first occurrence of each.
// Inserted text is marked and not searched again: if TEXT1 holds "[TEXT2]", those characters stay
// as they are. A line that waits is worked out anew at each tick, with the values of that moment.
QString TScriptInterpreter::platzhalterErsetzen(const QString& original) {
    TPlatzhalterZeile& zeile = m_zeile;
    zeile = TPlatzhalterZeile(original);
    zeile.ersetzeErstes(QStringLiteral("[NETVERSION]"), QString::number(m_zustand.NetVersion));
    zeile.ersetzeErstes(QStringLiteral("[TEXT1]"), m_zustand.TEXT1);
    zeile.ersetzeErstes(QStringLiteral("[TEXT2]"), m_zustand.TEXT2);
    zeile.ersetzeErstes(QStringLiteral("[ZAHL1]"), zahlText(m_zustand.ZAHL1));
    zeile.ersetzeErstes(QStringLiteral("[ZAHL2]"), zahlText(m_zustand.ZAHL2));

    // Bracketed placeholders with an argument up to the next ']'.
    auto mitArgument = [&zeile](const QString& kennung, const std::function<QString(const QString&)>& wert) {
        const QString& text = zeile.text();
        const qsizetype anfang = zeile.findeImSkript(kennung);
        if (anfang < 0) return;
        const qsizetype ende = zeile.findeImSkript(u"]", anfang + kennung.size());
        if (ende < 0) return;
        // For "[INNERTEXT3]" at position 0 the name takes 10 characters and the bracket stands at
        // 11, so the argument is "3" and 12 characters are replaced. The variables went in before,
        // so "[INNERTEXT[ZAHL1]]" arrives here in that same form when ZAHL1 reads 3.
        const QString argument = text.mid(anfang + kennung.size(), ende - anfang - kennung.size());
        zeile.ersetze(anfang, ende + 1 - anfang, wert(argument));
    };
    mitArgument(QStringLiteral("[INDEX"), [this](const QString& text) {
        try {
            return QString::number(m_elementAdressierung.SucheIndex(text));
        } catch (const std::exception&) {
            return QString();  // a failed search leaves nothing behind
        }
    });
    mitArgument(QStringLiteral("[INNERTEXT"), [this](const QString& n) {
        // ControlSetzen leaves its result in Abfrageergebnis, which is therefore read straight
        // afterwards. Unlike with [INDEX, an exception is not caught here and makes the line fail.
        m_elementAdressierung.ControlSetzen(QStringLiteral("INDEX"), n, QStringLiteral("INNERTEXT"));
        return m_zustand.Abfrageergebnis;
    });
    mitArgument(QStringLiteral("[OUTERTEXT"), [this](const QString& n) {
        m_elementAdressierung.ControlSetzen(QStringLiteral("INDEX"), n, QStringLiteral("OUTERTEXT"));
        return m_zustand.Abfrageergebnis;
    });

    // The size is that of the embedded view, in remote mode too.
    const QSize ansicht = m_ansicht.seite.viewSize();
    zeile.ersetzeErstes(QStringLiteral("[BrowserHeight]"), QString::number(ansicht.height()));
    zeile.ersetzeErstes(QStringLiteral("[BrowserWidth]"), QString::number(ansicht.width()));
    zeile.ersetzeErstes(QStringLiteral("[ScriptWidth]"), QString::number(m_ansicht.status.scriptPanelWidth()));
    zeile.ersetzeErstes(QStringLiteral("[ElementWidth]"), QString::number(m_ansicht.status.elementPanelWidth()));
    return zeile.text();
}

// Never returns. Callers rely on that and use the value they read, or remove the line, right after
// the call without another check.
void TScriptInterpreter::dateiFehler(const QString& text) {
    // Which file failed and why: the error panel has room for no more than
    // "Fehler in Timerfunktion!".
    m_ansicht.status.setStatusPanel(text);
    throw TickFehler(text);
}

// Called before a handler touches the file, so a refused name has no effect on the disk. The
// position counts in the line after the placeholders were put in, and datei serves only for the
// message.
void TScriptInterpreter::pruefeDateiname(const QString& datei, qsizetype anfang, qsizetype laenge) const {
    if (!m_zeile.dateinameAusSkript(anfang, laenge)) throw TickFehler(TPlatzhalterZeile::ordnerFehler(datei));
}

// --- command tables ----------------------------------------------------------

void TScriptInterpreter::baueRegeln() {
    // A switch line: set the switch, remove the line.
    auto schalter = [this](std::function<void()> setzen) {
        return [this, setzen](const QString&) {
            setzen();
            entferneKopf();
        };
    };
    TScriptZustand& z = m_zustand;
    const TBrowserAnsicht& a = m_ansicht;

    using Ausfuehren = std::function<void(const QString&)>;
    // The keys must be spelled exactly as in the command table, which the loop at the end looks
    // up. A handler outside schalter has to see to its line itself: remove it, replace the queue
    // or leave it waiting.
    QHash<QString, Ausfuehren> handler = {
        // group A
        {QStringLiteral("//"), [this](const QString&) { entferneKopf(); }},
        {QStringLiteral("WARTEZEIT:"), [this](const QString& zeile) { wartezeit(zeile); }},
        {QStringLiteral("KEINABBRUCH"), schalter([this] { setzeSchalter(m_zustand.Mausabbruch, false); })},
        {QStringLiteral("MAUSABBRUCH"), schalter([this] { setzeSchalter(m_zustand.Mausabbruch, true); })},
        {QStringLiteral("WA_MINIMIZE"), schalter([&a, &z] {
             a.fenster.minimizeApplication();
             if (z.Fernsteuerung) a.fernmodus.minimizeRemoteWindow();
         })},
        {QStringLiteral("READYON"), schalter([&z] { z.Bereit = true; })},
        {QStringLiteral("READYOFF"), schalter([&z] { z.Bereit = false; })},
        {QStringLiteral("PRAESENTATIONON"), schalter([this] { praesentation(true); })},
        {QStringLiteral("PRAESENTATIONOFF"), schalter([this] { praesentation(false); })},
        {QStringLiteral("ENTWURFON"), schalter([&z] { z.Entwurf = true; })},
        {QStringLiteral("ENTWURFOFF"), schalter([&z] { z.Entwurf = false; })},
        {QStringLiteral("INFRONTON"), schalter([&z] { z.Vordergrund = true; })},
        {QStringLiteral("INFRONTOFF"), schalter([&z] { z.Vordergrund = false; })},
        {QStringLiteral("TESTON"), schalter([&z] { z.Testmodus = true; })},
        {QStringLiteral("TESTOFF"), schalter([&z] { z.Testmodus = false; })},
        {QStringLiteral("MEMOON"), schalter([&a] { a.editor.setScriptEditorVisible(true); })},
        {QStringLiteral("REMOTEMODEON"), [this](const QString&) { remoteModeAn(); }},
        {QStringLiteral("REMOTEMODEOFF"), [this](const QString&) { remoteModeAus(); }},
        {QStringLiteral("MEMOOFF"), schalter([&a] { a.editor.setScriptEditorVisible(false); })},
        {QStringLiteral("MEMO2ON"), schalter([&a] { a.editor.setDataViewVisible(true); })},
        {QStringLiteral("POPUPON"), schalter([this] { setzeSchalter(m_zustand.Popupsperre, true); })},
        {QStringLiteral("POPUPOFF"), schalter([this] { setzeSchalter(m_zustand.Popupsperre, false); })},
        {QStringLiteral("MEMO2OFF"), schalter([&a] { a.editor.setDataViewVisible(false); })},
        {QStringLiteral("RIGHTBUTTONON"), schalter([this] { setzeSchalter(m_zustand.RechteTaste, true); })},
        {QStringLiteral("RIGHTBUTTONOFF"), schalter([this] { setzeSchalter(m_zustand.RechteTaste, false); })},
    };
    TSeitensuche& s = m_seitensuche;
    TWebBefehle& w = m_webBefehle;
    handler.insert(QHash<QString, Ausfuehren>{
        {QStringLiteral("NEUESITZUNG"), [&w](const QString&) { w.neueSitzung(); }},
        {QStringLiteral("SCROLLH:"), [this](const QString& zeile) { scrollen(zeile, true); }},
        {QStringLiteral("SCROLLV:"), [this](const QString& zeile) { scrollen(zeile, false); }},
        {QStringLiteral("SETSCRIPTW="), [this](const QString& zeile) { panelBreite(zeile, true); }},
        {QStringLiteral("SETELEMENTW="), [this](const QString& zeile) { panelBreite(zeile, false); }},
        {QStringLiteral("TIMERTEMPO:"), [this](const QString& zeile) { timerTempo(zeile); }},
        {QStringLiteral("FRAME:"), [this](const QString& zeile) { rahmen(zeile); }},
        {QStringLiteral("MELDUNG:"), [this](const QString& zeile) { meldung(zeile); }},
        {QStringLiteral("ERROR:"), [this](const QString& zeile) { fehler(zeile); }},
        {QStringLiteral("SAVEDATEN:"), [this](const QString& zeile) { saveDaten(zeile); }},
        {QStringLiteral("SAVEDATENZEILE:"), [this](const QString& zeile) { saveDatenZeile(zeile, false); }},
        {QStringLiteral("ADDDATENZEILE:"), [this](const QString& zeile) { saveDatenZeile(zeile, true); }},
        {QStringLiteral("REPLTEXT1,"), [&s](const QString& zeile) { s.replText(zeile, 1); }},
        {QStringLiteral("REPLTEXT2,"), [&s](const QString& zeile) { s.replText(zeile, 2); }},
        {QStringLiteral("SETTEXT1="), [&s](const QString& zeile) { s.setText(zeile, 1); }},
        {QStringLiteral("SETTEXT2="), [&s](const QString& zeile) { s.setText(zeile, 2); }},
        {QStringLiteral("SETZAHL1="), [&s](const QString& zeile) { s.setZahl(zeile, 1); }},
        {QStringLiteral("SETZAHL2="), [&s](const QString& zeile) { s.setZahl(zeile, 2); }},
        {QStringLiteral("QUIT"), [this](const QString&) { beenden(); }},
        {QStringLiteral("BEDINGUNG:"), [&s](const QString& zeile) { s.bedingung(zeile, false); }},
        {QStringLiteral("BEDINGUNGTEXT:"), [&s](const QString& zeile) { s.bedingung(zeile, true); }},
    });
    TElementAdressierung& e = m_elementAdressierung;
    handler.insert(QHash<QString, Ausfuehren>{
        {QStringLiteral("WARTEAUFTEXT:"), [&w](const QString& zeile) { w.warteAufText(zeile); }},
        {QStringLiteral("WARTEAUFELEMENT:"), [&w](const QString& zeile) { w.warteAufElement(zeile); }},
        {QStringLiteral("SELEKTOR:"), [&w](const QString& zeile) { w.selektor(zeile); }},
        {QStringLiteral("BESCHRIFTUNG:"), [&w](const QString& zeile) { w.beschriftung(zeile); }},
        {QStringLiteral("EXECFUNC:"), [this](const QString& zeile) { execFunc(zeile); }},
        {QStringLiteral("INDEX:"), [&e](const QString& zeile) { e.befehlFormular(zeile); }},
        {QStringLiteral("INPUTBOX_T1:"), [&s](const QString& zeile) { s.inputBox(zeile, QStringLiteral("T1")); }},
        {QStringLiteral("INPUTBOX_T2:"), [&s](const QString& zeile) { s.inputBox(zeile, QStringLiteral("T2")); }},
        {QStringLiteral("INPUTBOX_Z1:"), [&s](const QString& zeile) { s.inputBox(zeile, QStringLiteral("Z1")); }},
        {QStringLiteral("INPUTBOX_Z2:"), [&s](const QString& zeile) { s.inputBox(zeile, QStringLiteral("Z2")); }},
        {QStringLiteral("EINGABE:"), [this](const QString& zeile) { eingabe(zeile); }},
        {QStringLiteral("EINFUEGEN:"), [this](const QString& zeile) { einfuegen(zeile); }},
        {QStringLiteral("FORM:"), [&e](const QString& zeile) { e.befehlFormular(zeile); }},
        {QStringLiteral("SUCHE:"), [&s](const QString& zeile) { s.suche(zeile); }},
        {QStringLiteral("SUCHEZAHL1:"), [&s](const QString& zeile) { s.sucheZahl(zeile, 1); }},
        {QStringLiteral("SUCHEZAHL2:"), [&s](const QString& zeile) { s.sucheZahl(zeile, 2); }},
        {QStringLiteral("SUCHETEXT1:"), [&s](const QString& zeile) { s.sucheText(zeile, 1); }},
        {QStringLiteral("SUCHETEXT2:"), [&s](const QString& zeile) { s.sucheText(zeile, 2); }},
        {QStringLiteral(".VKS"), [this](const QString& zeile) { verketten(zeile); }},
    });

    // The table gives the order and the way each keyword matches.
    for (const TBefehl& befehl : Befehlstabelle::alle()) {
        const auto h = handler.find(befehl.wort);
        // Thrown from the constructor, so a table entry without a handler shows at the first start
        // and not only when a script uses the command.
        if (h == handler.end()) {
            throw std::logic_error("no handler for the command " + befehl.wort.toStdString());
        }
        auto& gruppe = befehl.gruppe == TBefehlsgruppe::A   ? m_gruppeA
                       : befehl.gruppe == TBefehlsgruppe::B ? m_gruppeB
                                                            : m_gruppeD;
        // The rule keeps the address of the table entry, so the table has to stay in place as long
        // as the interpreter lives.
        gruppe.push_back({&befehl, h.value()});
    }
}

// --- group A -----------------------------------------------------------------

void TScriptInterpreter::wartezeit(const QString& zeile) {
    // Counts ticks, not seconds: "WARTEZEIT:3" becomes 2, then 1, and the third tick removes it,
    // so its length depends on Tempo. Zero and negative numbers go at once. The subtraction is
    // done in 64 bits because the smallest int minus 1 would overflow.
    const qint64 rest = qint64{ZahlText::requireInt(nachErstem(zeile, QLatin1Char(':')))} - 1;
    if (rest > 0) schlange().replaceLine(0, QStringLiteral("WARTEZEIT:") + QString::number(rest));
    else entferneKopf();
}

void TScriptInterpreter::praesentation(bool an) {
    const int breite = an ? 5 : 200;
    m_ansicht.status.setScriptPanelWidth(breite);
    m_ansicht.status.setElementPanelWidth(breite);
    if (an) m_ansicht.status.setBottomBarCollapsed(true);
    else if (m_ansicht.status.isBottomBarCollapsed()) m_ansicht.status.setBottomBarCollapsed(false);
    // Holds for both directions: after PRAESENTATIONOFF the mouse abort is off as well, and a
    // script that wants it has to say MAUSABBRUCH.
    setzeSchalter(m_zustand.Mausabbruch, false);
}

void TScriptInterpreter::remoteModeAn() {
    // The line goes before the start, so a start that does not succeed is not repeated at the next
    // tick. Fernsteuerung takes the result, and with it seite() picks the page for the following
    // lines.
    entferneKopf();
    if (!m_zustand.Bereit) m_timer.stop();
    m_zustand.Fernsteuerung = m_ansicht.fernmodus.startRemoteMode();
}

void TScriptInterpreter::remoteModeAus() {
    // Without remote mode there is nothing to end, and the line is just removed.
    if (m_zustand.Fernsteuerung) {
        m_ansicht.fernmodus.endRemoteMode();
        m_zustand.Fernsteuerung = false;
    }
    entferneKopf();
}

// --- group B -----------------------------------------------------------------

void TScriptInterpreter::scrollen(const QString& zeile, bool horizontal) {
    // n - 1 of the smallest number does not fit; it scrolls as far as n does.
    const int n = ZahlText::requireInt(nachErstem(zeile, QLatin1Char(':')));
    // "SCROLLV:101" scrolls by 100, and "SCROLLV:0" by -1, the other way.
    const int wert = n == std::numeric_limits<int>::min() ? n : n - 1;
    bool ok = false;
    if (m_zustand.Fernsteuerung) {
        if (auto dokument = m_ansicht.fernmodus.remoteBrowser().document()) {
            const QString code = horizontal ? QStringLiteral("scrollBy(%1,0)").arg(wert)
                                            : QStringLiteral("scrollBy(0,%1)").arg(wert);
            ok = dokument->execScript(code, QStringLiteral("JavaScript"));
        }
    } else if (auto dokument = m_ansicht.seite.document()) {
        ok = horizontal ? dokument->scrollBy(wert, 0) : dokument->scrollBy(0, wert);
    }
    // A scroll that fails, also for want of a document, is only shown in the error panel. The line
    // still counts as done and the script goes on.
    if (!ok) m_ansicht.status.setStatusBarError(QStringLiteral("Fehler beim scrollen"));
    entferneKopf();
}

void TScriptInterpreter::panelBreite(const QString& zeile, bool skriptPanel) {
    const int breite = ZahlText::requireInt(nachErstem(zeile, QLatin1Char('=')));
    if (skriptPanel) m_ansicht.status.setScriptPanelWidth(breite);
    else m_ansicht.status.setElementPanelWidth(breite);
    entferneKopf();
}

void TScriptInterpreter::timerTempo(const QString& zeile) {
    int tempo = 100;
    // A value that is no number does not fail the line but gives 100. It is assigned again so that
    // the result does not depend on what parseInt leaves in the variable.
    if (!ZahlText::parseInt(nachErstem(zeile, QLatin1Char(':')), &tempo)) tempo = 100;
    m_zustand.Tempo = tempo;
    // Tick has already set the old pace for this round; setting the interval here makes the new
    // one count from the very next pause.
    setzeIntervall(tempo);
    entferneKopf();
}

void TScriptInterpreter::rahmen(const QString& zeile) {
    const QString name = nachErstem(zeile, QLatin1Char(':'));
    // An empty name keeps the frame that was set before.
    if (!name.isEmpty()) m_zustand.Rahmen = name;
    entferneKopf();
}

void TScriptInterpreter::meldung(const QString& zeile) {
    const QString text = nachErstem(zeile, QLatin1Char(':'));
    if (!text.isEmpty()) {
        // The argument is tried as a file name first, relative names from the current directory.
        // If there is such a file its content is shown, otherwise the argument itself.
        const QFileInfo datei(text);
        // A name whose folder a placeholder chose is shown as the text it is.
        if (datei.isFile() && m_zeile.dateinameAusSkript(zeile.indexOf(QLatin1Char(':')) + 1)) {
            const auto inhalt = TextFile::readText(datei.filePath());
            if (!inhalt) dateiFehler(inhalt.error);
            m_dialoge.meldungsfenster(inhalt.value);
        } else {
            m_dialoge.meldungsfenster(text);
        }
    }
    entferneKopf();
}

void TScriptInterpreter::fehler(const QString& zeile) {
    const QString text = nachErstem(zeile, QLatin1Char(':'));
    if (!text.isEmpty()) m_dialoge.meldung(text);
    // The box may have been open for a while. If the run was stopped meanwhile, the queue already
    // holds the restored script and must not be cleared below.
    if (!laufUnveraendert()) return;
    // The script says the run failed.
    m_kopf.errorText = text.isNull() ? QStringLiteral("") : text;
    m_endeGrund = Ende::Fehler;
    // The empty queue ends the run at the next tick with the reason set above; unattended,
    // protokolliere ends it within this one.
    schlange().clear();
}

void TScriptInterpreter::saveDaten(const QString& zeile) {
    // "SAVEDATEN:" has 10 characters, so the file name begins at position 10, for the cut and for
    // the check alike.
    const QString datei = zeile.mid(10);
    pruefeDateiname(datei, 10);
    // Four lines in the order TEXT1, ZAHL1, TEXT2, ZAHL2, which is not the order of
    // variablenStand. Whatever reads the file depends on it.
    const IoResult ergebnis = TextFile::writeLines(
        datei, {m_zustand.TEXT1, zahlText(m_zustand.ZAHL1), m_zustand.TEXT2, zahlText(m_zustand.ZAHL2)});
    m_ansicht.editor.setDataViewText(QString());
    if (!ergebnis) dateiFehler(ergebnis.error);
    m_ansicht.status.setStatusLabel(QStringLiteral("Daten gespeichert :") + datei);
    entferneKopf();
}

void TScriptInterpreter::saveDatenZeile(const QString& zeile, bool anhaengen) {
    const qsizetype doppelpunkt = zeile.indexOf(QLatin1Char(':'));
    const QString rest = zeile.mid(doppelpunkt + 1);
    const qsizetype trenner = rest.indexOf(QLatin1Char(';'));
    if (trenner < 0) throw TickFehler(QStringLiteral("kein Dateiname: ") + zeile);
    const QString datei = rest.left(trenner);
    // In "ADDDATENZEILE:a.txt;x;y" the colon stands at 13 and the first semicolon of the rest at
    // 5, so 5 characters from 14 on are checked as the name. Later semicolons belong to the text,
    // here "x;y".
    pruefeDateiname(datei, doppelpunkt + 1, trenner);
    const QString text = rest.mid(trenner + 1);

    QStringList zeilen;
    // Appending means reading all the lines and writing them back with the new one. If the old
    // file cannot be read, dateiFehler throws before anything is written, so its content is not
    // replaced by a single line. A file that does not exist yet begins with this line.
    if (anhaengen && QFileInfo::exists(datei)) {
        const auto alt = TextFile::readLines(datei);
        if (!alt) dateiFehler(alt.error);
        zeilen = alt.value;
    }
    zeilen.append(text);
    const IoResult ergebnis = TextFile::writeLines(datei, zeilen);
    m_ansicht.editor.setDataViewText(QString());
    if (!ergebnis) dateiFehler(ergebnis.error);
    m_ansicht.status.setStatusLabel(QStringLiteral("Daten gespeichert :") + datei);
    entferneKopf();
}

void TScriptInterpreter::beenden() {
    // Removed first, so that the log counts QUIT as done.
    entferneKopf();
    // The window closes through the event loop; until then the run stands as it is.
    if (m_laeuft && laufUnveraendert()) emit laufBeendet(Ende::Beendet);
    m_ansicht.fenster.closeProgram();
}

// --- group C -----------------------------------------------------------------

void TScriptInterpreter::navigation(const QString& zeile) {
    // The line goes before the load begins, so that the run finds the next line at the head when
    // it is taken up again.
    entferneKopf();
    QString adresse = zeile;
    // An address copied from page source may hold "a=1&amp;b=2"; what is opened is "a=1&b=2".
    adresse.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // The head is already the next line, so the reason has to name the address itself. Without
    // Bereit the run does not wait for the page, and no reason is set.
    if (m_zustand.Bereit) m_wartegrund = QStringLiteral("waiting for ") + adresse + QStringLiteral(" to load");
    // Keeps an unattended run from failing in tickSchritte while the page has no document yet.
    m_seiteAngefordert = true;
    m_ansicht.seite.navigate(adresse);
}

// --- group D -----------------------------------------------------------------

void TScriptInterpreter::execFunc(const QString& zeile) {
    // Script code commonly contains commas; a language name never does.
    const QString rest = nachErstem(zeile, QLatin1Char(':'));
    // "EXECFUNC:f(1,2),JavaScript" gives the code "f(1,2)" and the language "JavaScript". Code
    // with a comma therefore has to name its language, as "f(1,2)" alone would be cut at its own
    // comma.
    const qsizetype komma = rest.lastIndexOf(QLatin1Char(','));
    const QString code = komma < 0 ? rest : rest.left(komma);
    const QString sprache = komma < 0 ? QString() : rest.mid(komma + 1);
    testmeldung(QStringLiteral("EXECFUNC:") + code + QStringLiteral("=>") + sprache);
    // Fetched after the test box, since the page may change while that is open.
    auto dokument = seite().document();
    if (!dokument || !dokument->execScript(code, sprache)) {
        throw TickFehler(QStringLiteral("Scriptfehler: ") + code);
    }
    entferneKopf();
}

void TScriptInterpreter::eingabe(const QString& zeile) {
    const QStringList felder = nachErstem(zeile, QLatin1Char(':')).split(QLatin1Char(','));
    const int nachricht = ZahlText::requireInt(felder.value(0));
    const QString taste = felder.value(1);
    int virtualKey = 0;
    // A number is taken as a key code, so "5" means code 5 and not the key with that digit.
    // Anything else goes by its first character. A comma cannot be given as a character because it
    // divides the fields; it needs its code.
    if (!ZahlText::parseInt(taste, &virtualKey)) {
        const auto ausZeichen =
            taste.isEmpty() ? std::nullopt : VirtualKeys::virtualKeyForCharacter(taste.at(0));
        if (!ausZeichen) throw TickFehler(QStringLiteral("keine Taste: ") + taste);
        virtualKey = *ausZeichen;
    }
    m_ansicht.editor.keepKeysOffEditor();
    m_eingabe.key(virtualKey, nachricht != 256);
    if (m_zustand.Bereit) seite().settleInput();
    entferneKopf();
}

void TScriptInterpreter::einfuegen(const QString& zeile) {
    const QString text = nachErstem(zeile, QLatin1Char(':'));
    // The text travels through the clipboard, so whatever was there before is replaced and not put
    // back.
    Clipboard::current().setText(text);
    seite().pasteClipboard();
    entferneKopf();
}

void TScriptInterpreter::verketten(const QString& zeile) {
    pruefeDateiname(zeile, 0);
    // A missing file is not an error here: the head stays, no entry is written, and each tick
    // looks again.
    if (!QFileInfo(zeile).isFile()) return;  // waits until the file is there
    const auto zeilen = TextFile::readLines(zeile);
    if (!zeilen) dateiFehler(zeilen.error);
    // Replaces the whole queue, so lines after the chaining line are not carried out.
    schlange().setLines(zeilen.value);
    // From here on the lines are those of the chained file.
    m_laufDatei = zeile;
}

// --- click lines -------------------------------------------------------------

void TScriptInterpreter::klickzeile(const QString& zeile) {
    double sekunden = 0;
    // The caller has found a semicolon, so the part before the first one is the number of seconds.
    if (!ZahlText::parse(zeile.left(zeile.indexOf(QLatin1Char(';'))), &sekunden)) {
        throw TickFehler(QStringLiteral("keine Zeit: ") + zeile);
    }
    const QDateTime jetzt = m_clock.now();
    // Counts from the last action, which a start also sets: with "1.5;10;20" as the first line,
    // the click is due 1500 ms after the start. Without a valid last action there is no wait.
    if (m_zustand.LetzteAktion.isValid() &&
        static_cast<double>(m_zustand.LetzteAktion.msecsTo(jetzt)) < sekunden * 1000.0) {
        return;  // not yet; the next tick looks again
    }

    // The coordinates come from the line as it stands in the queue, with
    // only the number variables put in.
    QString rest = skriptTrim(schlange().line(0));
    rest = rest.mid(rest.indexOf(QLatin1Char(';')) + 1);
    rest = ersetzeErstes(rest, QStringLiteral("[ZAHL1]"), zahlText(m_zustand.ZAHL1));
    rest = ersetzeErstes(rest, QStringLiteral("[ZAHL2]"), zahlText(m_zustand.ZAHL2));
    const qsizetype trennerX = rest.indexOf(QLatin1Char(';'));
    const QString ausdruckX = trennerX < 0 ? rest : rest.left(trennerX);
    const QString nachX = trennerX < 0 ? QString() : rest.mid(trennerX + 1);
    // "2;10;20;x" gives x from "10" and y from "20". Without a further semicolon indexOf gives -1,
    // and left(-1) returns the whole rest, so "2;10;20" works the same way.
    const QString ausdruckY = nachX.left(nachX.indexOf(QLatin1Char(';')));

    const int x = m_seitensuche.Berechnen(ausdruckX).toInt();
    // The time from the check above is stored and not a fresh one, so the next line's wait does
    // not grow by what this click takes.
    m_zustand.LetzteAktion = jetzt;
    // A negative x means no click: the line then only waits its seconds and is removed.
    if (x >= 0) {
        if (m_zustand.Vordergrund) {
            m_ansicht.fenster.restoreAndRaiseApplication();
            if (m_zustand.Fernsteuerung) m_ansicht.fernmodus.placeRemoteWindow();
        }
        const int y = m_seitensuche.Berechnen(ausdruckY).toInt();
        const QPoint punkt(x, y);
        m_eingabe.moveCursor(punkt);
        // Without this the next tick would take the program's own move of the cursor for one by
        // the user and abort the run.
        m_zustand.Referenzpunkt = punkt;
        // Read once, because the event loop runs between press and release and the switch could
        // change there; both have to use the same button.
        const bool rechts = m_zustand.RechteTaste;
        m_eingabe.mouseButton(rechts, true);
        // Lets the press be handled before the release is sent. The run may be stopped in here;
        // the release still follows, so the button does not stay down, and entferneKopf then
        // leaves the queue alone.
        QCoreApplication::processEvents();
        m_eingabe.mouseButton(rechts, false);
        QCoreApplication::processEvents();
        // A click on a link starts a load that the page announces only once
        // it has handled the click; the next line must not run before.
        if (m_zustand.Bereit) seite().settleInput();
    }
    entferneKopf();
}
