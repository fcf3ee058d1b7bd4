/*
 * Tallies checked tips by hit count and bonus mark; a count outside 0 to 7 is dropped before it
 * could index past the table.
 */
#include "analyser/evaluation/trefferzaehler.h"

void Trefferzaehler::zaehlen(int anzahl, bool bonus) {
    if (anzahl < 0 || anzahl > 7) return;
    ++m_zahl[anzahl][bonus ? 1 : 0];
}

bool Trefferzaehler::leer() const {
    for (const auto& paar : m_zahl) {
        if (paar[0] != 0 || paar[1] != 0) return false;
    }
    return true;
}
