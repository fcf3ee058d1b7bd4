#pragma once

#include "automaton/script/befehlstabelle.h"
#include "automaton/script/tbrowseransicht.h"
#include "automaton/script/telementadressierung.h"
#include "automaton/script/tlaufdialoge.h"
#include "automaton/script/tlaufprotokoll.h"
#include "automaton/script/tplatzhalterzeile.h"
#include "automaton/script/tseitensuche.h"
#include "automaton/script/twebbefehle.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class Clock;
class Skriptschlange;
class TEingabe;
struct TScriptZustand;

// The click-script interpreter. Timer driven: every tick looks at the first
// line of the script editor (the `Skriptschlange`), carries it out or waits,
// and removes the line when it is done. It reaches the window and the page
// only through the ports of TBrowserAnsicht and the input devices only
// through TEingabe.
class TScriptInterpreter : public QObject {
    Q_OBJECT

public:
    // How a run ended.
    enum class Ende {
        Fertig,    // the queue ran empty
        Beendet,   // "QUIT" closes the program
        Fehler,    // "ERROR:", or (unattended) a line failed or was not recognised
        Abbruch,   // the user moved the mouse
        Gestoppt,  // "STOPP"
    };
    Q_ENUM(Ende)

    // Who starts a run from a file; they differ in status text, caption and
    // the delay of the first tick.
    enum class StartArt {
        Ausfuehren,     // "Execute" with its file dialog
        Kommandozeile,  // a script named on the command line
        DateiLaufen,    // the run-file operation (automaton, start path)
    };

    static constexpr int kErsterTickNachStart = 1000;  // ms

    TScriptInterpreter(TScriptZustand& zustand, const TBrowserAnsicht& ansicht, TEingabe& eingabe,
                       Clock& clock, QObject* parent = nullptr);
    ~TScriptInterpreter() override;

    // Loads the file into the editor and starts the run; false (after a
    // message box naming the error) when the file cannot be read.
    bool starteDatei(const QString& pfad, StartArt art);
    // "TEST": saves the editor to "Test.vks" and runs the editor's lines;
    // false (after a message box) when "Test.vks" cannot be written, since a
    // later STOPP would otherwise bring back an older script.
    bool starteTest();
    // "STOPP": ends the run and loads "Test.vks" back into the editor.
    void stoppe();
    // The test button and F4: TEST while idle, STOPP while running.
    void testKnopf();

    void Tick();
    void Laufende();

    // Browser events resume a paused run: the timer runs if a run is
    // active, else it is stopped.
    void fortsetzen();
    // Stops the tick timer (page still loading); fortsetzen() resumes.
    void anhalten();
    // The inspector's "element at the mouse position": served by the next
    // tick, 2000 ms from now, also outside a run.
    void elementAnMausAnfordern();

    // A run is active ("Execute" disabled, test button "STOPP").
    bool laeuft() const { return m_laeuft; }
    bool timerAktiv() const { return m_timer.isActive(); }
    int timerIntervall() const { return m_timer.interval(); }

    // "Test.vks" lives in the current folder unless a folder is set here.
    void setTestOrdner(const QString& ordner) { m_testOrdner = ordner; }
    QString testDatei() const;
    // The last script file started (what the host's script dialog holds).
    QString letzteSkriptdatei() const { return m_letzteSkriptdatei; }
    // The host's script dialog chose a file without starting it ("Laden", a
    // macro slot): "SETTEXT1=" and the text readers name it in the caption.
    void setSkriptdatei(const QString& pfad) { m_letzteSkriptdatei = pfad; }
    // Why the last failing line failed (the window only says "Fehler in
    // Timerfunktion!"); empty until a line fails.
    QString letzterFehler() const { return m_letzterFehler; }

    // Every line the runs carry out, with its place in the started script.
    TLaufprotokoll& protokoll() { return m_protokoll; }
    // The boxes the runs open.
    TLaufdialoge& dialoge() { return m_dialoge; }
    // Nobody watches the run: its boxes are not shown (they go to the log),
    // and the first line that fails or is not recognised, or that needs a
    // page when the run has asked for none, ends the run with Ende::Fehler
    // instead of being tried again at every tick.
    void setUnbeaufsichtigt(bool an);
    bool unbeaufsichtigt() const { return m_dialoge.unbeaufsichtigt(); }
    // The script file whose lines the queue holds ("Test.vks" for a TEST
    // run, the chained file after chaining); empty before the first run.
    QString laufDatei() const { return m_laufDatei; }
    // An entry for the line at the head of the queue as it stands (no
    // outcome yet): where a run waits, for a timeout's report.
    TLaufEintrag kopfzeile();
    // Why the run waits at its head line (no page loaded, a line it does
    // not know); empty when it is not known to wait.
    QString wartegrund() const { return m_wartegrund; }

    TElementAdressierung& elementAdressierung() { return m_elementAdressierung; }
    // Every run starts with a fresh session (the setting "FRISCHESITZUNG").
    void setFrischeSitzung(bool an) { m_frischeSitzung = an; }
    TSeitensuche& seitensuche() { return m_seitensuche; }

    // --- for the commands
    TScriptZustand& zustand() { return m_zustand; }
    const TBrowserAnsicht& ansicht() const { return m_ansicht; }
    Skriptschlange& schlange();
    // Removes line 0 of the queue: the current line is done. Does nothing
    // when the run was stopped or restarted while the line's command waited
    // in a modal window, so a script restored by STOPP keeps its first line.
    void entferneKopf();
    // The page the lines work on: the external browser's in remote mode.
    TSeitenAnsicht& seite();
    // False once the run that the current tick belongs to was stopped or
    // replaced (a command that waited in a modal window checks this before
    // it changes the queue).
    bool laufUnveraendert() const { return m_laufNummer == m_laufNummerDesTicks; }
    // A diagnostic message box, shown only in test mode.
    void testmeldung(const QString& text);
    // Reports a changed variable ("TEXT1", "TEXT2", "ZAHL1", "ZAHL2").
    void meldeVariable(const QString& name) { emit variableGeaendert(name); }

    // The text of a number variable as placeholders and data files write it.
    static QString zahlText(double value);

signals:
    // A script changed "TEXT1", "TEXT2", "ZAHL1" or "ZAHL2".
    void variableGeaendert(const QString& name);
    // A script switched Mausabbruch, Popupsperre or RechteTaste.
    void schalterGeaendert();
    // A run ended; for Fehler the run log's last entry says where and why.
    void laufBeendet(TScriptInterpreter::Ende wie);

private:
    struct Regel {
        const TBefehl* befehl;
        std::function<void(const QString& zeile)> ausfuehren;
    };
    // The head line of the current tick as it was before the tick.
    struct Kopf {
        bool betrachtet = false;
        QString zeile;
        int herkunft = 0;
        int generation = 0;
        QStringList variablen;
        bool unbekannt = false;
        QString errorText;  // "ERROR:" ended the run with this text
    };

    void baueRegeln();
    bool passt(const Regel& regel, const QString& zeile) const;
    bool versuche(const std::vector<Regel>& gruppe, const QString& zeile);
    // Steps 2 to 13 of a tick; false when the timer must stay stopped.
    bool tickSchritte();
    // Whether the current line, as the script wrote it, is a navigation line.
    bool istNavigation() const;
    // Also keeps the substituted line in m_zeile for the file-name checks.
    QString platzhalterErsetzen(const QString& original);
    // Throws TickFehler when a placeholder value chose the folder of the
    // file name at `anfang` of the current line.
    // Names the file that failed and its cause, then fails the line.
    [[noreturn]] void dateiFehler(const QString& text);
    void pruefeDateiname(const QString& datei, qsizetype anfang, qsizetype laenge = -1) const;

    void setzeSchalter(bool& schalter, bool an);
    void setzeIntervall(int intervall);
    void starteTimer(int intervall);
    void timerfehlerLoeschen();
    void laufBeginnt(const QString& datei);
    void laufEndet(Ende wie);
    QStringList variablenStand() const;
    // TEXT2 now, as the command line gave it, and before the current line.
    void geheimnisseAktualisieren();
    // After a tick: the run log's entry for its head line, if it was done
    // with, failed or is unknown; ends an unattended run that failed.
    void protokolliere(const QString& fehler);

    // group A
    void wartezeit(const QString& zeile);
    void praesentation(bool an);
    void remoteModeAn();
    void remoteModeAus();
    // group B
    void scrollen(const QString& zeile, bool horizontal);
    void panelBreite(const QString& zeile, bool skriptPanel);
    void timerTempo(const QString& zeile);
    void rahmen(const QString& zeile);
    void meldung(const QString& zeile);
    void fehler(const QString& zeile);
    void saveDaten(const QString& zeile);
    void saveDatenZeile(const QString& zeile, bool anhaengen);
    void beenden();
    // group C
    void navigation(const QString& zeile);
    // group D
    void execFunc(const QString& zeile);
    void eingabe(const QString& zeile);
    void einfuegen(const QString& zeile);
    void verketten(const QString& zeile);
    // step 13
    void klickzeile(const QString& zeile);

    TScriptZustand& m_zustand;
    TBrowserAnsicht m_ansicht;
    TEingabe& m_eingabe;
    Clock& m_clock;
    TElementAdressierung m_elementAdressierung;
    TSeitensuche m_seitensuche;
    TWebBefehle m_webBefehle;
    bool m_frischeSitzung = false;

    QTimer m_timer;
    bool m_laeuft = false;
    int m_laufNummer = 0;          // counts starts and stops
    int m_laufNummerDesTicks = 0;  // m_laufNummer when the current tick began
    bool m_elementAnfrage = false;
    bool m_angehaltenImTick = false;  // anhalten() came while the tick ran
    bool m_timerfehlerGezeigt = false;
    QString m_testOrdner;
    QString m_letzteSkriptdatei;
    QString m_letzterFehler;
    QString m_laufDatei;
    int m_laeufe = 0;  // runs started, for the log
    Ende m_endeGrund = Ende::Fertig;
    Kopf m_kopf;
    struct {
        int generation = -1;
        QString zeile;
    } m_kopfUrsprung;  // the head line as it came to the head
    QString m_letzteWiederholung;  // a failure logged once, not at every retry
    QString m_wartegrund;
    bool m_seiteAngefordert = false;  // the run has navigated
    TLaufprotokoll m_protokoll;
    TLaufdialoge m_dialoge;
    TPlatzhalterZeile m_zeile;  // the current tick's line after its placeholders

    std::vector<Regel> m_gruppeA;
    std::vector<Regel> m_gruppeB;
    std::vector<Regel> m_gruppeD;
};
