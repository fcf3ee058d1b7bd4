#include "analyser/tips/zahlenpool.h"

#include <algorithm>

int Zahlenpool::hinzufuegen(int zahl, int mal) {
    if (zahl < 1 || zahl > TZahlenwahl::Zahlen) return 0;
    const int platz = std::clamp(mal, 0, Hoechstens - anzahl());
    m_eintraege.insert(m_eintraege.end(), platz, static_cast<quint8>(zahl));
    return platz;
}

int Zahlenpool::gewicht(int zahl) const {
    return static_cast<int>(std::count(m_eintraege.begin(), m_eintraege.end(), zahl));
}

void Zahlenpool::inZahlenwahl(TZahlenwahl& wahl) const {
    for (int n = 1; n <= TZahlenwahl::Zahlen; ++n) {
        const int g = gewicht(n);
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
        // has room for 500 entries at most anyway.
        pool.hinzufuegen(n, std::min(std::max(w, 1), Hoechstens) + 1);
    }
    return pool;
}
