/*
 * Builds the table of coefficients that both directions read, and turns a rank back into its
 * subset.
 */
#include "analyser/systeme/mengenrang.h"

TMengenRang::TMengenRang(int v, int r)
    : m_v(v), m_r(r), m_anzahl(static_cast<std::uint32_t>(Binomial::c(v, r))) {
    for (int n = 0; n < Binomial::MaxN; ++n)
        for (int k = 0; k < Spalten; ++k) m_c[n * Spalten + k] = static_cast<std::uint32_t>(Binomial::c(n, k));
}

std::uint64_t TMengenRang::menge(std::uint32_t rang) const {
    std::uint64_t ergebnis = 0;
    int p = m_v - 1;
    // Takes the largest fitting point first: for v = 5, r = 2, rank 4 gives point 3 (4 - 3 = 1),
    // then point 1.
    for (int i = m_r; i >= 1; --i) {
        while (m_c[p * Spalten + i] > rang) --p;
        rang -= m_c[p * Spalten + i];
        ergebnis |= std::uint64_t{1} << p;
        --p;
    }
    return ergebnis;
}
