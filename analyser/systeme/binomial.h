#pragma once

#include <array>
#include <cstdint>

namespace binomial_detail {

inline constexpr int MaxN = 64;
inline constexpr int MaxK = 8;
using Tabelle = std::array<std::array<std::uint64_t, MaxK + 1>, MaxN>;

constexpr Tabelle berechnen() {
    Tabelle t{};
    for (int n = 0; n < MaxN; ++n) {
        t[n][0] = 1;
        for (int k = 1; k <= MaxK && k <= n; ++k) t[n][k] = t[n - 1][k - 1] + (k <= n - 1 ? t[n - 1][k] : 0);
    }
    return t;
}

inline constexpr Tabelle tabelle = berechnen();

}  // namespace binomial_detail

// Binomial coefficients C(n, k) for n < 64 and k <= 8, the largest any
// reduced system of 7-number tips over at most 35 numbers needs (C(63, 8)
// still fits 64 bits); 0 outside that range.
struct Binomial {
    static constexpr int MaxN = binomial_detail::MaxN;
    static constexpr int MaxK = binomial_detail::MaxK;

    static constexpr std::uint64_t c(int n, int k) {
        if (k < 0 || n < 0 || k > n || k > MaxK || n >= MaxN) return 0;
        return binomial_detail::tabelle[n][k];
    }
};
