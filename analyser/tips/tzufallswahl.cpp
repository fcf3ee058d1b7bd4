/*
 * Draws random numbers into the number boxes slot by slot: the starting click draws for the whole
 * range, later clicks move the current slot on, and a tick redraws from that slot to the last
 * while earlier slots keep their numbers.
 */
#include "analyser/tips/tzufallswahl.h"

#include <algorithm>
#include <bitset>

void TZufallswahl::setAnzahl(int anzahl) { m_anzahl = std::clamp(anzahl, 1, Slots); }

TZufallswahl::Ergebnis TZufallswahl::Klick(TZahlenwahl& wahl, Zufallsgenerator& zufall) {
    if (!m_laeuft) {
        wahl.alleLeeren();
        m_slots.fill(0);
        m_slot = 1;
        m_laeuft = true;
        Takt(wahl, zufall);
        return Ergebnis::Gestartet;
    }
    // With 7 picks the first click makes slot 1 current, six more bring it to 7, and the eighth
    // stops.
    if (m_slot >= m_anzahl) {
        Stoppen();
        return Ergebnis::Gestoppt;
    }
    ++m_slot;
    return Ergebnis::Fixiert;
}

void TZufallswahl::Takt(TZahlenwahl& wahl, Zufallsgenerator& zufall) {
    m_beschriftung = QString::number(m_slot) + QStringLiteral(" Stopp");
    wahl.alleLeeren();
    // Taken numbers are tracked apart from the boxes, so a box that does not
    // stay checked can never let a number into two slots.
    std::bitset<TZahlenwahl::Zahlen + 1> vergeben;
    const auto zeigen = [&](int zahl) {
        vergeben.set(zahl);
        wahl.setGeprueft(zahl, true);
        wahl.setGelb(zahl, true);
    };
    for (int s = 1; s < m_slot; ++s) {
        if (m_slots[s - 1] > 0) zeigen(m_slots[s - 1]);
    }
    for (int s = m_slot; s <= m_anzahl; ++s) {
        int zahl = 0;
        // This loop can end because setAnzahl caps the picks at 26, so a free number among the 49
        // remains.
        do {
            zahl = zufall.Random(TZahlenwahl::Zahlen) + 1;
        } while (vergeben.test(zahl) || wahl.geprueft(zahl));
        m_slots[s - 1] = zahl;
        zeigen(zahl);
    }
}

void TZufallswahl::Stoppen() {
    m_laeuft = false;
    m_beschriftung = QStringLiteral("Zufall");
    m_slot = 1;
}
