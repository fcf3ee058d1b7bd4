#include "analyser/systeme/untergrenze.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    int v, m, t;
    std::uint64_t erwartet;
};

class Untergrenze : public testing::TestWithParam<Fall> {};

// Worked by hand: Schönheim for C(15,7,4) is ceil(15/7 ceil(14/6 ceil(13/5
// ceil(12/4)))) = ceil(15/7 ceil(14/6 ceil(13*3/5))) = ceil(15/7 ceil(14*8/6))
// = ceil(15*19/7) = 41; the counting bound for 3 if 4 over 15 numbers is
// ceil(1365 / (C(7,3)*8 + C(7,4))) = ceil(1365/315) = 5; for 4 if 5 over 20
// it is ceil(15504 / (C(7,4)*13 + C(7,5))) = ceil(15504/476) = 33.
TEST_P(Untergrenze, WieVonHandGerechnet) {
    const Fall f = GetParam();
    EXPECT_EQ(untergrenze(f.v, 7, f.m, f.t), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Untergrenze,
                         testing::Values(Fall{15, 4, 4, 41}, Fall{15, 3, 3, 15}, Fall{8, 7, 7, 8}, Fall{8, 2, 2, 3},
                                         Fall{15, 4, 3, 5}, Fall{10, 3, 3, 5}, Fall{12, 6, 3, 2},
                                         Fall{20, 5, 4, 33}));

TEST(Untergrenze, SchoenheimIstDieGrenzeFuerTGleichM) {
    for (int v = 8; v <= 24; ++v)
        for (int t = 1; t <= 7; ++t) EXPECT_EQ(untergrenze(v, 7, t, t), schoenheimSchranke(v, 7, t));
    EXPECT_LE(zaehlSchranke(15, 7, 4, 4), schoenheimSchranke(15, 7, 4));
}

}  // namespace
