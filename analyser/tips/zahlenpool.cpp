/*
 * Keeps the weighted list as a flat vector in which a weight is just the count of equal entries,
 * so counting and searching scan it. Additions are cut to the room left, and removals fill the gap
 * from the end. Showing the list in the dialog and rebuilding it is no round trip: three entries
 * are shown as weight 3 and come back as four.
 */
#include "analyser/tips/zahlenpool.h"

#include <algorithm>
#include <bit>
#include <cstdint>

int Zahlenpool::hinzufuegen(int zahl, int mal) {
    if (zahl < 1 || zahl > TZahlenwahl::Zahlen) return 0;
    // The size never passes Hoechstens, so the upper bound cannot fall below 0; a negative count
    // adds nothing.
    const int platz = std::clamp(mal, 0, Hoechstens - anzahl());
    m_eintraege.insert(m_eintraege.end(), platz, static_cast<quint8>(zahl));
    return platz;
}

void Zahlenpool::lueckeSchliessen(std::size_t index) {
    m_eintraege[index] = m_eintraege.back();
    m_eintraege.pop_back();
}

void Zahlenpool::erstenEntfernen(int zahl) {
    const auto it = std::find(m_eintraege.begin(), m_eintraege.end(), zahl);
    if (it != m_eintraege.end()) lueckeSchliessen(static_cast<std::size_t>(it - m_eintraege.begin()));
}

int Zahlenpool::verschiedene() const {
    std::uint64_t alle = 0;
    // Entries lie between 1 and 49, so each number has its own bit: 7, 7, 12 sets two bits and
    // gives 2.
    for (const quint8 z : m_eintraege) alle |= std::uint64_t{1} << z;
    return std::popcount(alle);
}

int Zahlenpool::gewicht(int zahl) const {
    return static_cast<int>(std::count(m_eintraege.begin(), m_eintraege.end(), zahl));
}

void Zahlenpool::inZahlenwahl(TZahlenwahl& wahl) const {
    for (int n = 1; n <= TZahlenwahl::Zahlen; ++n) {
        const int g = gewicht(n);
        // A number without entries leaves its box as it was.
        if (g == 0) continue;
        wahl.setGeprueft(n, true);
        wahl.setGewicht(n, QString::number(g));
    }
}

Zahlenpool Zahlenpool::ausZahlenwahl(const TZahlenwahl& wahl) {
    Zahlenpool pool;
    for (const int n : wahl.gepruefte()) {
        const int w = std::max(TZahlenwahl::gewichtAlsZahl(wahl.gewicht(n)).value_or(0), 0);
        // Capped before adding 1 so a huge weight cannot overflow; the list
        // has no room for more anyway.
        pool.hinzufuegen(n, std::min(std::max(w, 1), Hoechstens) + 1);
    }
    return pool;
}
