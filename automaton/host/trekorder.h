#pragma once

#include "automaton/host/telementaufnahme.h"

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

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
    // Where the window's "Record" ("Stop Rec") and "Go" buttons are, in
    // screen coordinates: a recorded click on them is no part of the script.
    std::function<QRect()> stopKnopf;
    std::function<QRect()> goKnopf;
    // A screen position as a point of the page view; nullopt outside it.
    std::function<std::optional<QPoint>(QPoint)> inAnsicht;
    // One of the window's own popups (a choice list's options) is open.
    std::function<bool()> popupOffen;

    bool laeuft() const { return m_laeuft; }
    Clock& clock() const { return m_clock; }
    // Passes of the loop so far (how often the mouse was sampled).
    int durchgaenge() const { return m_durchgaenge; }
    // "Record" / "Stop Rec": starts the loop, or ends the one that runs.
    void aufnahme();
    // A key went down (256) or up (257) while the pointer was at `maus`.
    void taste(int nachricht, int virtualKey, QPoint maus);
    // "Go" while recording: the recorded click on Go becomes the navigation
    // line; without one the line is added.
    void go(const QString& adresse);
    // Element mode: clicks on the page become "FORM:" / "INDEX:" lines.
    bool elementModus() const { return m_elementModus; }
    void setElementModus(bool an) { m_elementModus = an; }

    // The screen point of a click line that clicks (x not negative).
    static std::optional<QPoint> klickPunkt(const QString& zeile);

private:
    void durchgang();
    void anhaengen(const QString& zeile);
    QString sekunden() const;
    void textauswahl();
    // True when the press at m_probe became element lines.
    bool elementKlick();
    void feldAbschliessen();
    bool letzteZeileKlicktAuf(const std::function<QRect()>& knopf) const;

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
    bool m_elementModus = false;
    bool m_druckAufElement = false;  // the press going on was written as an element line
    TElementAufnahme m_elemente;
};
