#pragma once

#include "analyser/systeme/binomial.h"

#include <bit>
#include <cstdint>

// Numbers every r-subset of the points 0..v-1 (a bit mask) from 0 to
// C(v, r) - 1 in colexicographic order, so one array entry per subset holds
// its state: rank = sum of C(p_i, i) over the points p_1 < ... < p_r.
class TMengenRang {
public:
    TMengenRang(int v, int r);

    int punkte() const { return m_v; }
    int groesse() const { return m_r; }
    std::uint32_t anzahl() const { return m_anzahl; }

    std::uint32_t rang(std::uint64_t menge) const {
        std::uint32_t r = 0;
        const std::uint32_t* zeile = m_c.data();
        for (int i = 1; menge; ++i, menge &= menge - 1) r += zeile[std::countr_zero(menge) * Spalten + i];
        return r;
    }
    std::uint64_t menge(std::uint32_t rang) const;

private:
    static constexpr int Spalten = Binomial::MaxK + 1;
    int m_v;
    int m_r;
    std::uint32_t m_anzahl;
    std::array<std::uint32_t, Binomial::MaxN * Spalten> m_c{};
};

// Calls f(mask) for every r-subset of the points set in `menge`.
template <class F>
void fuerTeilmengen(std::uint64_t menge, int r, F&& f) {
    int punkt[64];
    int n = 0;
    for (std::uint64_t rest = menge; rest; rest &= rest - 1) punkt[n++] = std::countr_zero(rest);
    if (r < 0 || r > n) return;
    if (r == 0) {
        f(std::uint64_t{0});
        return;
    }
    int index[Binomial::MaxK + 1];
    for (int i = 0; i < r; ++i) index[i] = i;
    for (;;) {
        std::uint64_t teil = 0;
        for (int i = 0; i < r; ++i) teil |= std::uint64_t{1} << punkt[index[i]];
        f(teil);
        int i = r - 1;
        while (i >= 0 && index[i] == n - r + i) --i;
        if (i < 0) return;
        ++index[i];
        for (int j = i + 1; j < r; ++j) index[j] = index[j - 1] + 1;
    }
}
