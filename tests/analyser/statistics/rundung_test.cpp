/*
 * Checks the rounding helpers, where a half goes to the even neighbour, and the prime test over
 * the numbers 1 to 49.
 */
#include "analyser/statistics/rundung.h"

#include <QList>

#include <gtest/gtest.h>

TEST(Rundung, HalvesGoToTheEvenNeighbour) {
    // Values just beside a half, such as 2.4999 and 2.5001, still go to the nearest integer.
    const struct { double wert; int erwartet; } faelle[] = {
        {126.5, 126}, {127.5, 128}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3},
        {-0.5, 0}, {-1.5, -2}, {128.0, 128},
    };
    for (const auto& f : faelle) EXPECT_EQ(rundeHalbGerade(f.wert), f.erwartet) << f.wert;
}

TEST(Rundung, IntegerMeanRoundsHalfToEven) {
    // The mean comes from an integer sum and count: 57/2 = 28.5 goes down to 28, 59/2 = 29.5 up to
    // 30.
    const struct { qint64 summe, anzahl, erwartet; } faelle[] = {
        {57, 2, 28},   // 28.5
        {59, 2, 30},   // 29.5
        {100, 3, 33},  // 33.33
        {101, 3, 34},  // 33.67
        {328, 2, 164},
        {28, 1, 28},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(gerundetesMittel(f.summe, f.anzahl), f.erwartet) << f.summe << "/" << f.anzahl;
    }
}

TEST(Rundung, Primes) {
    QList<int> primzahlen;
    for (int n = 1; n <= 49; ++n) {
        if (istPrimzahl(n)) primzahlen << n;
    }
    EXPECT_EQ(primzahlen, (QList<int>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}));
}
