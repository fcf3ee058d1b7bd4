#pragma once

#include <QDateTime>
#include <QPoint>
#include <QString>

#include <functional>

class Clock;
class Skriptschlange;
class TMausZustand;
class TSeitenAnsicht;

// "Record": turns the user's clicks and key strokes into click and key
// lines in the script editor, and a text selected on the page into a
// search. It runs its own loop that keeps the window working until
// "Record" is pressed again.
class TRekorder {
public:
    static constexpr int kTasteRunter = 256;
    static constexpr int kTasteHoch = 257;

    TRekorder(TSeitenAnsicht& seite, Skriptschlange& schlange, TMausZustand& maus, Clock& clock);

    // The recording flag changed (the window shows "Stop Rec" or "Record").
    std::function<void(bool)> aufnahmeGeaendert;

    bool laeuft() const { return m_laeuft; }
    Clock& clock() const { return m_clock; }
    // Passes of the loop so far (how often the mouse was sampled).
    int durchgaenge() const { return m_durchgaenge; }
    // "Record" / "Stop Rec": starts the loop, or ends the one that runs.
    void aufnahme();
    // A key went down (256) or up (257) while the pointer was at `maus`.
    void taste(int nachricht, int virtualKey, QPoint maus);

private:
    void durchgang();
    void anhaengen(const QString& zeile);
    QString sekunden() const;
    void textauswahl();

    TSeitenAnsicht& m_seite;
    Skriptschlange& m_schlange;
    TMausZustand& m_maus;
    Clock& m_clock;
    bool m_laeuft = false;
    int m_durchgaenge = 0;
    QDateTime m_letzteAufnahme;
    QPoint m_probe;
    QPoint m_vorher;
    bool m_pressVerbraucht = false;
};
