#pragma once

#include <QDateTime>
#include <QPoint>
#include <QString>

#include <optional>

// The interpreter's variables and switches. The main window holds the one
// instance for the whole life of the program; values are not reset between
// runs.
struct TScriptZustand {
    // x of Referenzpunkt that makes the next tick take the current mouse
    // position as the reference.
    static constexpr int kReferenzNeu = -10;

    QString TEXT1;
    QString TEXT2;
    // TEXT2 as the command line gave it: the shop password of the hand-off.
    // The status label and the remote control hide TEXT2 while it still
    // holds that value.
    std::optional<QString> TEXT2AmStart;
    // What is shown instead; fixed, so it does not tell the length either.
    static constexpr const char* kText2Maske = "****";
    bool text2Verdeckt() const { return TEXT2AmStart && !TEXT2.isEmpty() && TEXT2 == *TEXT2AmStart; }
    double ZAHL1 = 0;
    double ZAHL2 = 0;

    int Tempo = 100;             // tick interval, ms
    bool Bereit = true;          // READY: navigation pauses until the page is loaded
    bool Entwurf = false;        // ENTWURF: element lists and element outline on every page
    bool Vordergrund = true;     // INFRONT: bring the window to the front before clicks
    bool Testmodus = false;      // TEST: diagnostic message boxes
    bool Fernsteuerung = false;  // remote mode
    QString Rahmen;              // frame that form and index commands address; empty: top
    QString Domain;              // domain of the current document
    QDateTime LetzteAktion;      // start of the run or last click line carried out
    QPoint Referenzpunkt{kReferenzNeu, kReferenzNeu};  // reference of the user-abort test
    bool Beschaeftigt = false;   // a tick runs
    bool AmEndeBeenden = false;  // close the program when the queue runs empty
    QString Abfrageergebnis;     // text of the last INNERTEXT / OUTERTEXT query
    int NetVersion = 5;

    // Switches of the main window that scripts also set; the window shows
    // them on its toggle buttons.
    bool Mausabbruch = true;     // moving the mouse aborts the run
    bool Popupsperre = false;    // block popups and the addresses of the block list
    bool RechteTaste = false;    // click lines click with the right button
};
