/*
 * Checks a linear congruential generator against hand-worked numbers, its range and its clock
 * seed. The generator works on a quint32 owned by the caller, so the tests read each new state
 * straight from that variable after a call.
 */
#include "analyser/tips/zufallsgenerator.h"

#include <QTimeZone>

#include <gtest/gtest.h>

TEST(Zufallsgenerator, FollowsTheCongruenceFromAGivenState) {
    // Worked from S := S * 134775813 + 1 mod 2^32 and the upper 32 bits of
    // S * n, starting at 0.
    const struct {
        int n;
        quint32 zustand;
        int wert;
    } schritte[] = {
        {49, 1u, 0}, {49, 134775814u, 1}, {49, 3698175007u, 42}, {1000, 870078620u, 202}, {7, 1172187917u, 1},
    };
    quint32 s = 0;
    Zufallsgenerator z(s);
    // The rows form one chain, so their order matters: from state 1 comes 134775814, and 134775814
    // * 49 / 2^32 is about 1.54, giving 1.
    for (const auto& c : schritte) {
        EXPECT_EQ(z.Random(c.n), c.wert) << c.zustand;
        EXPECT_EQ(s, c.zustand);
    }
}

TEST(Zufallsgenerator, StateWrapsAndEnteredNumbersKeepTheirBitPattern) {
    quint32 s = 0;
    Zufallsgenerator z(s);
    z.setZustand(-1);
    EXPECT_EQ(s, 0xFFFFFFFFu);
    EXPECT_EQ(z.Random(49), 47);
    EXPECT_EQ(s, 4160191484u);
    z.setZustand(4711);
    EXPECT_EQ(z.Random(99999), 83088);
    EXPECT_EQ(s, 3568662532u);
}

TEST(Zufallsgenerator, ValuesStayBelowNAndRepeatFromTheSameSeed) {
    quint32 a = 12345, b = 12345;
    Zufallsgenerator za(a), zb(b);
    for (int i = 0; i < 2000; ++i) {
        const int n = 1 + i % 60;
        const int wert = za.Random(n);
        EXPECT_GE(wert, 0);
        EXPECT_LT(wert, n);
        EXPECT_EQ(wert, zb.Random(n));
    }
}

TEST(Zufallsgenerator, ClockSeedIsTheLowWordOfTheMilliseconds) {
    // Eleven hex digits exceed 32 bits; the leading 0x123 is cut off.
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(0x123456789ABLL, QTimeZone::utc());
    EXPECT_EQ(Zufallsgenerator::Uhrsaat(t), 0x456789ABu);
}
