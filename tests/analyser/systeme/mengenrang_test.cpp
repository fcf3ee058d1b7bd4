/*
 * Checks that numbering the r-element subsets of v points is a bijection, and that the enumeration
 * feeding this check visits the right subsets. Subsets are bit masks in 64-bit words, one bit per
 * point.
 */
#include "analyser/systeme/mengenrang.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>

namespace {

struct Fall {
    int v;
    int r;
};

class MengenRang : public testing::TestWithParam<Fall> {};

// Every subset gets its own rank below C(v, r), and the rank leads back to it.
TEST_P(MengenRang, RangUndMengeSindUmkehrungen) {
    const auto [v, r] = GetParam();
    const TMengenRang rang(v, r);
    ASSERT_EQ(rang.anzahl(), Binomial::c(v, r));
    std::set<std::uint32_t> gesehen;
    // The 64-bit one matters, as v goes up to 35 here.
    fuerTeilmengen((std::uint64_t{1} << v) - 1, r, [&](std::uint64_t s) {
        const std::uint32_t n = rang.rang(s);
        ASSERT_LT(n, rang.anzahl());
        ASSERT_EQ(rang.menge(n), s);
        gesehen.insert(n);
    });
    // Distinct ranks, all below the count and as many as the count, leave no gap.
    EXPECT_EQ(gesehen.size(), rang.anzahl());
}

INSTANTIATE_TEST_SUITE_P(Faelle, MengenRang,
                         testing::Values(Fall{8, 1}, Fall{10, 4}, Fall{15, 7}, Fall{20, 3}, Fall{35, 2}, Fall{9, 7}, Fall{30, 5}));

TEST(Teilmengen, ZaehltJedeTeilmengeDerGesetztenPunkteEinmal) {
    const std::uint64_t menge = 0b1011'0110'0001;
    std::set<std::uint64_t> teile;
    fuerTeilmengen(menge, 3, [&](std::uint64_t s) {
        EXPECT_EQ(std::popcount(s), 3);
        EXPECT_EQ(s & ~menge, 0u);
        teile.insert(s);
    });
    // The mask has six set bits, so C(6, 3) = 20 subsets.
    EXPECT_EQ(teile.size(), Binomial::c(6, 3));
    int leer = 0, zuViele = 0;
    fuerTeilmengen(menge, 0, [&](std::uint64_t s) { leer += s == 0; });
    fuerTeilmengen(menge, 7, [&](std::uint64_t) { ++zuViele; });
    // Size 0 yields the empty set once; size 7 exceeds the six points and yields no call.
    EXPECT_EQ(leer, 1);
    EXPECT_EQ(zuViele, 0);
}

}  // namespace
