/*
 * Builds the objects that run scripts around one shared state, m_zustand, and passes commands on
 * to them. The constructor loads the settings, creates the interpreter and then the helpers that
 * are built on it, and only parses the command line; beimErstenZeigen() carries it out later.
 * Scripts start either from a file handed to the interpreter or from lines put into the editor
 * first. Signals from the interpreter are passed on, so listeners connect to this object.
 * schliessen() halts the run before it saves.
 */
#include "automaton/host/tpagorexkern.h"

#include "automaton/host/tbrowserereignisse.h"
#include "automaton/host/tmakroautomat.h"
#include "automaton/host/telementinspektor.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tprotokolldatei.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/dialogservice.h"
#include "common/textfile.h"

#include <QFileInfo>

namespace {

// Joins without a separator, so the folder has to end in '/': "/opt/p/" gives
// "/opt/p/Adressen.txt". Loading and saving both take the path from here and so use the same file.
QString adressDatei(const QString& programmOrdner) { return programmOrdner + QStringLiteral("Adressen.txt"); }

}  // namespace

TPagorexKern::TPagorexKern(const TBrowserAnsicht& ansicht, TEingabe& eingabe, Clock& clock,
                           const QString& programmOrdner, const QStringList& argumente, QObject* parent)
    : QObject(parent), m_ansicht(ansicht), m_programmOrdner(programmOrdner) {
    // Start-up state: no .NET runtime on this platform, so the probe finds none.
    m_zustand.NetVersion = 5;
    m_zustand.Tempo = 100;
    m_zustand.Bereit = true;
    m_zustand.Vordergrund = true;
    m_zustand.Entwurf = false;
    m_zustand.AmEndeBeenden = false;
    m_zustand.Beschaeftigt = false;
    // A read error is only kept here; beimErstenZeigen() shows it once there is a status panel to
    // read.
    m_einstellungsfehler = m_einstellungen.laden(m_programmOrdner).error;
    // The setting holds the opposite of the switch, so this line needs the loaded settings: right
    // == false gives RechteTaste == true.
    m_zustand.RechteTaste = !m_einstellungen.right;
    m_zustand.Mausabbruch = true;
    m_zustand.Popupsperre = false;

    // The interpreter comes first because the event rules, the inspector and the automaton are all
    // constructed from it.
    m_interpreter = std::make_unique<TScriptInterpreter>(m_zustand, m_ansicht, eingabe, clock);
    m_ereignisse = std::make_unique<TBrowserEreignisse>(m_zustand, *m_interpreter, m_ansicht.status, m_ansicht.seite);
    m_ereignisse->setSperrEintrag(m_einstellungen.sperrEintrag);
    m_interpreter->setFrischeSitzung(m_einstellungen.frischeSitzung);
    m_inspektor = std::make_unique<TElementInspektor>(m_zustand, m_ansicht.seite, m_interpreter->elementAdressierung());
    // Set only after the inspector exists, because the callback dereferences m_inspektor.
    m_ereignisse->elementlistenNeu = [this] { m_inspektor->seiteGeladen(); };
    connect(m_interpreter.get(), &TScriptInterpreter::variableGeaendert, this, &TPagorexKern::variableGeaendert);
    // A change reported by the interpreter has not gone through setRechteTaste(), so the inverse
    // setting is brought into line here. Without this, schliessen() would save the old value.
    connect(m_interpreter.get(), &TScriptInterpreter::schalterGeaendert, this, [this] {
        m_einstellungen.right = !m_zustand.RechteTaste;
        emit schalterGeaendert();
    });

    // The automaton gets a callback for starting files, so its starts also update m_letzteDatei
    // and m_automatenlauf. A start that fails leaves the flag false and nothing is logged for it.
    m_automat = std::make_unique<TMakroautomat>(
        m_einstellungen, *m_interpreter, m_ansicht.status, clock,
        [this](const QString& pfad) {
            m_letzteDatei = pfad;
            m_automatenlauf = m_interpreter->starteDatei(pfad, TScriptInterpreter::StartArt::DateiLaufen);
            return m_automatenlauf;
        },
        m_programmOrdner);
    // Connects to the interpreter and its protocol, so it can run only after m_interpreter is set.
    automatProtokollieren();

    m_kommandozeile = TKommandozeile::auswerten(argumente, m_programmOrdner);
    m_adressliste.laden(adressDatei(m_programmOrdner));
}

void TPagorexKern::automatProtokollieren() {
    connect(&m_interpreter->protokoll(), &TLaufprotokoll::eintragHinzugefuegt, this, [this](const TLaufEintrag& e) {
        if (!m_automatenlauf) return;
        // The file is opened at the first entry of a run. The object stays even when opening
        // fails, so the attempt is not repeated for each further entry; the next run starts with a
        // new object and tries again.
        if (!m_automatLog) {
            m_automatLog = std::make_unique<TProtokolldatei>();
            (void)TProtokolldatei::oeffnen(*m_automatLog, m_programmOrdner + QLatin1String(kAutomatLog), kAutomatLogGroesse);
        }
        // Nobody is there to tell; the runs go on without their log.
        if (m_automatLog->istOffen()) (void)m_automatLog->schreibe(e);
    });
    connect(m_interpreter.get(), &TScriptInterpreter::laufBeendet, this, [this] {
        // Cleared at the end of whatever run was active, so that a script started by hand
        // afterwards does not write into the automaton's log.
        m_automatenlauf = false;
        // Closed between runs, so the file can be read, moved or rotated meanwhile.
        if (m_automatLog) m_automatLog.reset();
    });
}

TPagorexKern::~TPagorexKern() {
    // The automaton, the inspector and the rules reach the interpreter; they go first.
    m_automat.reset();
    m_inspektor.reset();
    m_ereignisse.reset();
    m_interpreter.reset();
}

// --- remote control --------------------------------------------------------------

bool TPagorexKern::starteSkript(const QString& pfad) {
    // Noted before the start, so a file that cannot be started is remembered too;
    // skriptSpeichern() checks that the path is a file before it suggests it.
    m_letzteDatei = pfad;
    return m_interpreter->starteDatei(pfad, TScriptInterpreter::StartArt::Ausfuehren);
}

void TPagorexKern::starteTest() {
    if (!m_interpreter->laeuft()) m_interpreter->starteTest();
}

void TPagorexKern::stoppe() {
    if (!m_interpreter->laeuft()) return;
    m_interpreter->stoppe();
    // A line that waits in a box would otherwise hold the stop until
    // somebody at the screen answers it.
    m_ansicht.fenster.closeRunBoxes();
}

void TPagorexKern::beenden() {
    m_ansicht.fenster.closeRunBoxes();
    m_ansicht.fenster.closeProgram();
}

bool TPagorexKern::skriptFernStarten(const QString& pfad) {
    m_ansicht.editor.setScriptEditorVisible(true);
    // Changed before the file is read: after a read error the editor is visible and the path is
    // remembered, but the editor keeps its former lines.
    m_letzteDatei = pfad;
    const auto zeilen = TextFile::readLines(pfad);
    if (!zeilen) {
        DialogService::current().showError(zeilen.error);
        return false;
    }
    m_ansicht.editor.skriptschlange().setLines(zeilen.value);
    m_interpreter->setSkriptdatei(pfad);
    m_ansicht.status.setStatusPanel(QStringLiteral("Script ") + pfad + QStringLiteral(" gestartet"));
    // "/tmp/a.vks" with the domain "example.org" gives the caption "a.vks +++ example.org".
    m_ansicht.fenster.setWindowCaption(QFileInfo(pfad).fileName() + QStringLiteral(" +++ ") + m_zustand.Domain);
    // A running script goes on with the new lines; only an idle editor starts.
    if (!m_interpreter->laeuft()) m_interpreter->starteTest();
    return true;
}

QString TPagorexKern::variable(const QString& name) const {
    // Names are compared exactly, so "text1" is an unknown name. The caller cannot tell an unknown
    // name from an empty TEXT1.
    if (name == QLatin1String("TEXT1")) return m_zustand.TEXT1;
    if (name == QLatin1String("TEXT2")) return m_zustand.TEXT2;
    if (name == QLatin1String("ZAHL1")) return TScriptInterpreter::zahlText(m_zustand.ZAHL1);
    if (name == QLatin1String("ZAHL2")) return TScriptInterpreter::zahlText(m_zustand.ZAHL2);
    return QString();
}

// --- switches -----------------------------------------------------------------------

void TPagorexKern::schalterSetzen(bool& schalter, bool on) {
    // Setting the present value emits nothing, so a listener that writes the switch back in answer
    // to schalterGeaendert() does not start a loop.
    if (schalter == on) return;
    schalter = on;
    emit schalterGeaendert();
}

void TPagorexKern::setMausabbruch(bool on) { schalterSetzen(m_zustand.Mausabbruch, on); }
void TPagorexKern::setPopupsperre(bool on) { schalterSetzen(m_zustand.Popupsperre, on); }

void TPagorexKern::setRechteTaste(bool on) {
    // Written before the switch is compared and before the signal goes out, so listeners find
    // setting and switch already in step.
    m_einstellungen.right = !on;
    schalterSetzen(m_zustand.RechteTaste, on);
}

void TPagorexKern::setAufnahme(bool on) {
    if (m_aufnahme == on) return;
    m_aufnahme = on;
    emit aufnahmeGeaendert(on);
}

// --- commands -----------------------------------------------------------------------

void TPagorexKern::testKnopf() { m_interpreter->testKnopf(); }

void TPagorexKern::ausfuehren() {
    const QString datei =
        DialogService::current().openFileName(QString::fromLatin1(kSkriptFilter), m_programmOrdner);
    // An empty name means the dialog was cancelled; m_letzteDatei stays as it was.
    if (datei.isEmpty()) return;
    starteSkript(datei);
}

void TPagorexKern::skriptLaden() {
    const QString datei =
        DialogService::current().openFileName(QString::fromLatin1(kSkriptFilter), m_programmOrdner);
    if (datei.isEmpty()) return;
    // Read before anything is changed, so a read error leaves the editor and m_letzteDatei alone.
    // Unlike skriptFernStarten(), a successful load starts nothing.
    const auto zeilen = TextFile::readLines(datei);
    if (!zeilen) {
        DialogService::current().showError(zeilen.error);
        return;
    }
    m_ansicht.editor.skriptschlange().setLines(zeilen.value);
    m_letzteDatei = datei;
    // The caption that "SETTEXT1=" sets names the script chosen last.
    m_interpreter->setSkriptdatei(datei);
}

void TPagorexKern::skriptSpeichern() {
    // With no file chosen yet, or one that has since been deleted, the dialog opens in the
    // program's folder.
    const QString vorschlag = QFileInfo(m_letzteDatei).isFile() ? m_letzteDatei : m_programmOrdner;
    const QString datei = DialogService::current().saveFileName(QString::fromLatin1(kSkriptFilter),
                                                                QStringLiteral("vks"), vorschlag);
    if (datei.isEmpty()) return;
    const IoResult geschrieben = TextFile::writeLines(datei, m_ansicht.editor.skriptschlange().lines());
    if (!geschrieben) DialogService::current().showError(geschrieben.error);
}

void TPagorexKern::go(const QString& adresse) {
    // While recording, the click on Go just recorded becomes a navigation line.
    Skriptschlange& schlange = m_ansicht.editor.skriptschlange();
    // An empty editor has no last line; count() - 1 would be -1. The navigation below happens in
    // either case.
    if (m_aufnahme && !schlange.isEmpty()) schlange.replaceLine(schlange.count() - 1, adresse);
    m_ansicht.seite.navigate(adresse);
}

bool TPagorexKern::favoritSpeichern(const QString& adresse) {
    // No signal without a successful add, so a view that appends a row for each signal stays equal
    // to the list.
    if (!m_adressliste.favoritHinzufuegen(adresse)) return false;
    emit adresseHinzugefuegt(adresse);
    return true;
}

bool TPagorexKern::userAgentAendern() {
    const auto antwort = DialogService::current().inputBox(QStringLiteral("Browser User Agent:"),
                                                           QStringLiteral("User Agent:"), m_einstellungen.userAgent);
    // Only a cancelled box gives no value. An empty answer counts and clears the user agent, and
    // confirming the text unchanged also returns true.
    if (!antwort) return false;
    m_einstellungen.userAgent = *antwort;
    return true;
}

void TPagorexKern::fernsteuerungStarten() {
    if (!m_zustand.Bereit) m_interpreter->anhalten();
    // The result is kept because schliessen() ends remote mode only if it was really started.
    // fortsetzen() follows whether or not the start succeeded.
    m_zustand.Fernsteuerung = m_ansicht.fernmodus.startRemoteMode();
    m_interpreter->fortsetzen();
}

// --- start and end ---------------------------------------------------------------------

void TPagorexKern::startseiteOeffnen() {
    if (m_kommandozeile.startseite) m_ansicht.seite.navigate(m_einstellungen.startseite);
}

void TPagorexKern::beimErstenZeigen() {
    // Said without a box, so a run from the command line is not held up.
    if (!m_einstellungsfehler.isEmpty()) m_ansicht.status.setStatusPanel(m_einstellungsfehler);
    // The same values as in the constructor, set again in case something changed them since. This
    // has to come before the command line, whose script may set these switches itself.
    setPopupsperre(false);
    setMausabbruch(true);
    kommandozeileAusfuehren();
}

void TPagorexKern::kommandozeileAusfuehren() {
    const TKommandozeile& k = m_kommandozeile;
    // The variables are filled before the switch below starts anything, so the script finds them
    // from its first line. An argument that was not given leaves its variable unchanged.
    if (k.text1) m_zustand.TEXT1 = *k.text1;
    if (k.text2) m_zustand.TEXT2 = *k.text2;
    // Takes the optional itself and not its text, so a TEXT2 that was not given stays distinct
    // from an empty one.
    m_zustand.TEXT2AmStart = k.text2;
    if (k.zahl1) m_zustand.ZAHL1 = *k.zahl1;
    if (k.zahl2) m_zustand.ZAHL2 = *k.zahl2;
    switch (k.art) {
    case TKommandozeile::Art::Skript:
        m_interpreter->starteDatei(k.skript, TScriptInterpreter::StartArt::Kommandozeile);
        break;
    case TKommandozeile::Art::Merovant:
        // Only a run that started may end the program; if the file cannot be started, the program
        // stays open.
        if (m_interpreter->starteDatei(k.skript, TScriptInterpreter::StartArt::DateiLaufen)) {
            m_zustand.AmEndeBeenden = true;
        }
        break;
    case TKommandozeile::Art::Automat:
        m_automat->starten();
        break;
    case TKommandozeile::Art::Keine:
        break;
    }
}

void TPagorexKern::schliessen() {
    if (m_geschlossen) return;
    // Set before the work begins, so a second call that arrives while the error box below is open
    // returns at once.
    m_geschlossen = true;
    // Halted before saving, because a running script can change RechteTaste and with it a setting.
    m_interpreter->anhalten();
    if (m_zustand.Fernsteuerung) m_ansicht.fernmodus.endRemoteMode();
    m_zustand.Fernsteuerung = false;
    QStringList fehler;
    // Both files are attempted even if the first fails; two failures appear as two lines in one
    // box.
    if (const IoResult gespeichert = m_einstellungen.speichern(); !gespeichert) fehler << gespeichert.error;
    const IoResult adressen = m_adressliste.speichern(adressDatei(m_programmOrdner));
    if (!adressen) fehler << adressen.error;
    if (!fehler.isEmpty()) DialogService::current().showError(fehler.join(QLatin1Char('\n')));
}
