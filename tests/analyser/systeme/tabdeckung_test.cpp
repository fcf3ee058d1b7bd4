/*
 * Checks the running bookkeeping of TAbdeckung against a full recount. Four random tips are added,
 * then sixty random swaps compare the change foretold by aenderung with the real one, and offen
 * with offenGezaehlt. At the end the listed open subsets, verlust, entfernen and gewinn are
 * checked. The vector tipps mirrors what the object holds, so each swap is made in both.
 */
#include "analyser/systeme/tabdeckung.h"

#include "analyser/systeme/systempruefung.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace {

// Open subsets counted the plain way, by popcount over every subset.
std::size_t offenGezaehlt(int v, int m, int t, const std::vector<std::uint64_t>& tipps) {
    std::size_t n = 0;
    fuerTeilmengen((std::uint64_t{1} << v) - 1, m, [&](std::uint64_t s) {
        bool getroffen = false;
        for (const std::uint64_t tipp : tipps) getroffen = getroffen || std::popcount(s & tipp) >= t;
        // A subset is open if no tip shares t points with it: 0b0111 and the tip 0b1011 share two,
        // which is enough for t = 2 but not for t = 3.
        n += !getroffen;
    });
    return n;
}

// The set must not be empty, or the modulo divides by zero. Each round takes the lowest bit and
// clears it: 0b10100 gives the points 2 and 4.
int zufallsPunkt(std::mt19937_64& zufall, std::uint64_t menge) {
    std::vector<int> punkte;
    for (; menge; menge &= menge - 1) punkte.push_back(std::countr_zero(menge));
    return punkte[zufall() % punkte.size()];
}

struct Fall {
    int v, m, t;
};

class Abdeckung : public testing::TestWithParam<Fall> {};

// Random tips and random moves: the predicted change, the open list and its
// subsets agree with a recount after every step.
TEST_P(Abdeckung, StimmtNachJedemZugMitDerNachzaehlungUeberein) {
    const auto [v, m, t] = GetParam();
    // The seed comes from the case, 1033 for {10, 3, 3}, so a failure repeats with the same moves.
    std::mt19937_64 zufall(v * 100 + m * 10 + t);
    TAbdeckung a(v, 7, m, t);
    const std::uint64_t alle = (std::uint64_t{1} << v) - 1;
    std::vector<std::uint64_t> tipps;
    for (int i = 0; i < 4; ++i) {
        std::uint64_t tipp = 0;
        while (std::popcount(tipp) < 7) tipp |= std::uint64_t{1} << zufallsPunkt(zufall, alle & ~tipp);
        a.hinzufuegen(tipp);
        tipps.push_back(tipp);
    }
    ASSERT_EQ(a.offen(), offenGezaehlt(v, m, t, tipps));
    for (int zug = 0; zug < 60; ++zug) {
        std::uint64_t& tipp = tipps[zufall() % tipps.size()];
        const int raus = zufallsPunkt(zufall, tipp);
        const int rein = zufallsPunkt(zufall, alle & ~tipp);
        const std::size_t vorher = a.offen();
        const std::int64_t d = a.aenderung(tipp, raus, rein);
        // On every third move another question comes between the prediction and the swap, so
        // tauschen must not lean on the last aenderung having been its own.
        if (zug % 3 == 0) a.aenderung(tipps[0], std::countr_zero(tipps[0]), std::countr_zero(alle & ~tipps[0]));
        a.tauschen(tipp, raus, rein);
        // raus is in the tip and rein is not, so the one XOR clears the first, sets the second and
        // keeps seven points.
        tipp ^= (std::uint64_t{1} << raus) | (std::uint64_t{1} << rein);
        ASSERT_EQ(static_cast<std::int64_t>(a.offen()) - static_cast<std::int64_t>(vorher), d);
        ASSERT_EQ(a.offen(), offenGezaehlt(v, m, t, tipps));
    }
    for (std::size_t i = 0; i < a.offen(); ++i) {
        const std::uint64_t s = a.offeneMenge(i);
        for (const std::uint64_t tipp : tipps) ASSERT_LT(std::popcount(s & tipp), t);
    }
    const std::vector<std::uint64_t> ohne(tipps.begin(), tipps.end() - 1);
    // The loss is what would open up without the last tip. Once it is removed, gewinn must give
    // the same number from the other side.
    EXPECT_EQ(a.verlust(tipps.back()), offenGezaehlt(v, m, t, ohne) - a.offen());
    a.entfernen(tipps.back());
    EXPECT_EQ(a.offen(), offenGezaehlt(v, m, t, ohne));
    EXPECT_EQ(a.gewinn(tipps.back()), a.offen() - offenGezaehlt(v, m, t, tipps));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Abdeckung,
                         testing::Values(Fall{10, 3, 3}, Fall{12, 4, 3}, Fall{12, 5, 5}, Fall{14, 6, 3}, Fall{9, 7, 5},
                                         Fall{11, 2, 1}));

}  // namespace
