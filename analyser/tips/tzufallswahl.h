#pragma once

#include "analyser/tips/tzahlenwahl.h"
#include "analyser/tips/zufallsgenerator.h"

#include <QString>

#include <array>

// The random pick of the number selection dialog ("&Zufall"), without its
// timer: the window calls Klick for each click on the command and Takt on
// every tick while the pick runs. The first click starts the pick, each
// further one fixes the current slot, and the click after the last slot
// was reached stops it; the boxes keep what the last tick drew.
class TZufallswahl {
public:
    static constexpr int Slots = 26;

    enum class Ergebnis { Gestartet, Fixiert, Gestoppt };

    // The number of picks, 1 to 26.
    void setAnzahl(int anzahl);
    int anzahl() const { return m_anzahl; }
    bool laeuft() const { return m_laeuft; }
    int slot() const { return m_slot; }
    int slotZahl(int slot) const { return m_slots.at(slot - 1); }

    // The start also draws at once: a slot fixed before the first tick
    // would otherwise hold no number.
    Ergebnis Klick(TZahlenwahl& wahl, Zufallsgenerator& zufall);
    // Shows the fixed slots and draws every slot from the current one on
    // with Random(49) + 1, never a number already shown.
    void Takt(TZahlenwahl& wahl, Zufallsgenerator& zufall);
    // Timer off, the caption back to "Zufall", the current slot 1.
    void Stoppen();

    // The caption the command shows after the last call: "n Stopp" while
    // running, "Zufall" after a stop; empty while the design caption stands.
    QString beschriftung() const { return m_beschriftung; }

private:
    int m_anzahl = 7;
    bool m_laeuft = false;
    int m_slot = 1;
    std::array<int, Slots> m_slots{};
    QString m_beschriftung;
};
