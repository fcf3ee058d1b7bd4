/*
 * Gives integer lower bounds on how many tips a system needs; untergrenze picks which of the two
 * applies.
 */
#include "analyser/systeme/untergrenze.h"

#include "analyser/systeme/binomial.h"

#include <algorithm>

// Works from the innermost ceiling outwards: v=6, k=3, t=2 gives ceil(5/2)=3, then ceil(18/3)=6. k
// must be at least t, or a divisor reaches 0.
std::uint64_t schoenheimSchranke(int v, int k, int t) {
    std::uint64_t l = 1;
    for (int i = t - 1; i >= 0; --i) {
        const std::uint64_t zaehler = static_cast<std::uint64_t>(v - i) * l;
        const std::uint64_t nenner = static_cast<std::uint64_t>(k - i);
        l = (zaehler + nenner - 1) / nenner;
    }
    return l;
}

std::uint64_t erreichteMengen(int v, int k, int m, int t) {
    std::uint64_t n = 0;
    for (int j = t; j <= std::min(k, m); ++j) n += Binomial::c(k, j) * Binomial::c(v - k, m - j);
    return n;
}

std::uint64_t zaehlSchranke(int v, int k, int m, int t) {
    const std::uint64_t je = erreichteMengen(v, k, m, t);
    if (je == 0) return 0;
    return (Binomial::c(v, m) + je - 1) / je;
}

std::uint64_t untergrenze(int v, int k, int m, int t) {
    if (t == m) return schoenheimSchranke(v, k, t);
    return zaehlSchranke(v, k, m, t);
}
