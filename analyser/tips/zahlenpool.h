#pragma once

#include "analyser/tips/tzahlenwahl.h"

#include <QtGlobal>

#include <vector>

// The generator's weighted number list: every number from 1 to 49 occurs as
// often as its weight; the order of the entries means nothing.
class Zahlenpool {
public:
    // No rule of the game limits the list (the statistics alone can add
    // well over a thousand entries); the bound only keeps a huge weight
    // typed into a list file from taking the machine's memory.
    static constexpr int Hoechstens = 1 << 20;

    // Adds the number `mal` times, as far as the list has room; how many
    // were added.
    int hinzufuegen(int zahl, int mal = 1);
    // Removes every entry for which the test holds, and the first entry
    // equal to the number; the last entry moves into each freed place.
    template <typename Test>
    void entfernen(Test test) {
        for (std::size_t i = 0; i < m_eintraege.size();) {
            if (test(m_eintraege[i])) {
                lueckeSchliessen(i);
            } else {
                ++i;
            }
        }
    }
    void erstenEntfernen(int zahl);
    // How many different numbers the list holds.
    int verschiedene() const;
    // The number of entries equal to the number.
    int gewicht(int zahl) const;
    int anzahl() const { return static_cast<int>(m_eintraege.size()); }
    int eintrag(int index) const { return m_eintraege.at(index); }
    const std::vector<quint8>& eintraege() const { return m_eintraege; }

    // The list as the number selection dialog shows it: box n checked when
    // n has an entry, its weight the number of entries.
    void inZahlenwahl(TZahlenwahl& wahl) const;
    // The list rebuilt from the dialog ("&Rechnen"): each checked number n
    // with weight w added w + 1 times, a weight of 0 counting as 1. A weight
    // that is no integer (from an edited list file) or below 0 counts as 0.
    static Zahlenpool ausZahlenwahl(const TZahlenwahl& wahl);

    bool operator==(const Zahlenpool&) const = default;

private:
    void lueckeSchliessen(std::size_t index);

    std::vector<quint8> m_eintraege;
};
