#pragma once

#include "automaton/host/tadressliste.h"
#include "automaton/host/tkommandozeile.h"
#include "automaton/host/twevrineinstellungen.h"
#include "automaton/script/tbrowseransicht.h"
#include "automaton/script/tscriptzustand.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Clock;
class TBrowserEreignisse;
class TElementInspektor;
class TEingabe;
class TMakroautomat;
class TProtokolldatei;
class TScriptInterpreter;

// Pagorex without its window: the interpreter and its state, the settings,
// the address list, the command line and the rules for the browser's
// events. The window creates it, implements its ports and forwards its
// commands; whatever else drives the program (recorder, remote control,
// macro automaton) talks to this object, not to the window.
class TPagorexKern : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kSkriptFilter = "Valdrups Klick Script|*.vks";
    // The run log of the macro automaton's runs, in the program's folder;
    // at more than kAutomatLogGroesse bytes it moves to NAME.1.
    static constexpr const char* kAutomatLog = "Automat.jsonl";
    static constexpr qint64 kAutomatLogGroesse = 1 << 20;

    // `argumente` is the command line without the program's name;
    // `programmOrdner` ends in '/'. Reads the settings and the address list.
    TPagorexKern(const TBrowserAnsicht& ansicht, TEingabe& eingabe, Clock& clock, const QString& programmOrdner,
                 const QStringList& argumente = {}, QObject* parent = nullptr);
    ~TPagorexKern() override;

    TScriptZustand& zustand() { return m_zustand; }
    TScriptInterpreter& interpreter() { return *m_interpreter; }
    TBrowserEreignisse& ereignisse() { return *m_ereignisse; }
    TMakroautomat& automat() { return *m_automat; }
    TElementInspektor& inspektor() { return *m_inspektor; }
    const TWevrinEinstellungen& einstellungen() const { return m_einstellungen; }
    TWevrinEinstellungen& einstellungen() { return m_einstellungen; }
    const TAdressliste& adressliste() const { return m_adressliste; }
    const TKommandozeile& kommandozeile() const { return m_kommandozeile; }
    const QString& programmOrdner() const { return m_programmOrdner; }
    // The last file chosen in the script file dialog.
    const QString& letzteDatei() const { return m_letzteDatei; }

    // --- what a remote control asks for
    // Starts a script file as "Execute" does; false (after a message box)
    // when it cannot be read.
    bool starteSkript(const QString& pfad);
    // TEST: runs the editor's lines unless a run is active.
    void starteTest();
    // STOPP: ends the active run and brings the tested script back.
    void stoppe();
    // Closes the program through its window.
    void beenden();
    // SCRIPT: loads the file into the editor at once and, unless a run is
    // active, starts it as TEST does; false (after a message box) when the
    // file cannot be read.
    bool skriptFernStarten(const QString& pfad);
    // The text of "TEXT1", "TEXT2", "ZAHL1" or "ZAHL2" (numbers as general
    // decimal text in the user's locale); empty for any other name.
    QString variable(const QString& name) const;

    // --- switches of the window that scripts also set
    bool mausabbruch() const { return m_zustand.Mausabbruch; }
    void setMausabbruch(bool on);
    bool popupsperre() const { return m_zustand.Popupsperre; }
    void setPopupsperre(bool on);
    bool rechteTaste() const { return m_zustand.RechteTaste; }
    // The right button clicks; the setting "RIGHT" keeps the opposite.
    void setRechteTaste(bool on);
    // The recorder writes the user's actions into the editor.
    bool aufnahme() const { return m_aufnahme; }
    void setAufnahme(bool on);

    // --- commands of the window
    void testKnopf();                              // the test button and F4
    void ausfuehren();                             // "Execute": file dialog, then the run
    void skriptLaden();                            // "Laden"
    void skriptSpeichern();                        // "Speichern"
    void go(const QString& adresse);               // "Go"
    bool favoritSpeichern(const QString& adresse);  // "Favorit speichern"; true when added
    bool userAgentAendern();                       // "User Agent"; true when changed
    void fernsteuerungStarten();                   // "Remote"

    // --- start and end
    // Opens the start page unless the command line says otherwise.
    void startseiteOeffnen();
    // When the window is first shown: the switches as at start, then what
    // the command line asks for.
    void beimErstenZeigen();
    // When the window closes: ends the run and remote mode, writes the
    // settings and the address list (a message box names what failed).
    // Only the first call does anything.
    void schliessen();

signals:
    // A script or a command changed "TEXT1", "TEXT2", "ZAHL1" or "ZAHL2".
    void variableGeaendert(const QString& name);
    // Mausabbruch, Popupsperre or RechteTaste changed.
    void schalterGeaendert();
    void aufnahmeGeaendert(bool on);
    // A favourite was added to the address list.
    void adresseHinzugefuegt(const QString& adresse);

private:
    void schalterSetzen(bool& schalter, bool on);
    void automatProtokollieren();
    void kommandozeileAusfuehren();

    TBrowserAnsicht m_ansicht;
    QString m_programmOrdner;
    TScriptZustand m_zustand;
    TWevrinEinstellungen m_einstellungen;
    QString m_einstellungsfehler;  // why the settings could not be read
    TAdressliste m_adressliste;
    TKommandozeile m_kommandozeile;
    QString m_letzteDatei;
    bool m_aufnahme = false;
    bool m_geschlossen = false;
    bool m_automatenlauf = false;  // the running script was started by the automaton
    std::unique_ptr<TProtokolldatei> m_automatLog;
    std::unique_ptr<TScriptInterpreter> m_interpreter;
    std::unique_ptr<TBrowserEreignisse> m_ereignisse;
    std::unique_ptr<TMakroautomat> m_automat;
    std::unique_ptr<TElementInspektor> m_inspektor;
};
