#include "analyser/systeme/systempruefung.h"

#include "analyser/systeme/mengenrang.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

std::uint64_t maske(std::initializer_list<int> punkte) {
    std::uint64_t m = 0;
    for (const int p : punkte) m |= std::uint64_t{1} << p;
    return m;
}

// All seven of eight: every subset of any size is met in full.
std::vector<std::uint64_t> alleSiebenAusAcht() {
    std::vector<std::uint64_t> tipps;
    fuerTeilmengen(0xFF, 7, [&](std::uint64_t s) { tipps.push_back(s); });
    return tipps;
}

TEST(Systempruefung, DieVolleListeErfuelltJedeGarantie) {
    const std::vector<std::uint64_t> tipps = alleSiebenAusAcht();
    for (int m = 1; m <= 7; ++m)
        for (int t = 1; t <= m; ++t) EXPECT_TRUE(garantieErfuellt(8, m, t, tipps)) << t << " if " << m;
}

// Without the tip that leaves out point 0, the seven points 1..7 are met
// in six at most: exactly that subset is the gap for 7 if 7, and 6 if 7 holds.
TEST(Systempruefung, NenntDieLueckeEinesFehlendenTipps) {
    std::vector<std::uint64_t> tipps = alleSiebenAusAcht();
    std::erase(tipps, maske({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ersteLuecke(8, 7, 7, tipps), maske({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(garantieErfuellt(8, 7, 6, tipps));
}

// Three tips that each leave out one of the points 0, 1, 2 meet every pair
// in two points; two such tips leave the pair {0, 1} with only one.
TEST(Systempruefung, DreiTippsDeckenAllePaareVonAcht) {
    const std::vector<std::uint64_t> drei{0xFF & ~maske({0}), 0xFF & ~maske({1}), 0xFF & ~maske({2})};
    EXPECT_TRUE(garantieErfuellt(8, 2, 2, drei));
    const std::vector<std::uint64_t> zwei{drei[0], drei[1]};
    const std::optional<std::uint64_t> luecke = ersteLuecke(8, 2, 2, zwei);
    ASSERT_TRUE(luecke.has_value());
    EXPECT_EQ(*luecke, maske({0, 1}));
}

TEST(Systempruefung, OhneTippsIstNichtsGedeckt) {
    EXPECT_EQ(ersteLuecke(10, 3, 1, {}), maske({0, 1, 2}));
}

}  // namespace
