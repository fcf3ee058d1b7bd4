/*
 * Matches the seven text fields of a tip against the seven numbers of a draw and checks the hit
 * count, the marks per position and the bonus flag. Each tip in the table goes through Zettelcheck
 * twice, as raw texts and as a TTipp built by ausTexten, and both ways must agree. A second case
 * repeats one number in the draw to show that hits count pairs of field and drawn number.
 */
#include "analyser/evaluation/zettelcheck.h"

#include <gtest/gtest.h>

namespace {

TZiehung ziehung(std::array<int, 7> zahlen, int superzahl = 0) {
    TZiehung z;
    z.setTag(QDate(2013, 8, 3));
    for (int i = 0; i < 7; ++i) z.Zahlen[i] = static_cast<std::uint8_t>(zahlen[i]);
    z.Superzahl = static_cast<std::uint8_t>(superzahl);
    return z;
}

std::array<bool, 7> marken(std::initializer_list<int> positionen) {
    std::array<bool, 7> m{};
    // Positions count from 1 as on the form, so a position must lie in 1 to 7 to stay inside the
    // array.
    for (int p : positionen) m[p - 1] = true;
    return m;
}

}  // namespace

TEST(Zettelcheck, MatchesTipsAgainstTheDraw) {
    const TZiehung z = ziehung({3, 9, 17, 20, 31, 44, 49}, 3);
    // A field that is not a number ends the matching like an empty one. With "x" in field 7,
    // fields 1 to 6 all hold drawn numbers, yet one hit remains, because the x is reached while
    // the first drawn number, 3, is still being compared.
    const struct {
        const char* was;
        TTippTexte felder;
        int anzahl;
        std::array<bool, 7> markiert;
    } cases[] = {
        {"four hits", {"3", "17", "22", "31", "40", "45", "49"}, 4, marken({1, 2, 4, 7})},
        {"none", {"1", "2", "4", "5", "6", "7", "8"}, 0, marken({})},
        {"unsorted", {"49", "1", "9", "7", "20", "30", "2"}, 3, marken({1, 3, 5})},
        {"all seven", {"3", "9", "17", "20", "31", "44", "49"}, 7, marken({1, 2, 3, 4, 5, 6, 7})},
        {"a drawn number twice counts twice", {"3", "3", "5", "6", "8", "10", "11"}, 2, marken({1, 2})},
        {"the super digit is no hit", {"1", "2", "4", "5", "6", "7", "8"}, 0, marken({})},
        {"first field empty", {"", "3", "9", "17", "20", "31", "44"}, 0, marken({})},
        // Matching ends at the empty third field while the first drawn number
        // is compared, so only position 1 (3) can still be found.
        {"third field empty", {"3", "9", "", "17", "20", "31", "44"}, 1, marken({1})},
        {"third field empty, no first number", {"9", "17", "", "3", "20", "31", "44"}, 0, marken({})},
        {"two fields before the empty one equal the first number", {"3", "3", "", "9", "", "", ""}, 2,
         marken({1, 2})},
        {"last field not a number", {"3", "9", "17", "20", "31", "44", "x"}, 1, marken({1})},
        {"second field letters", {"3", "abc", "17", "20", "31", "44", "49"}, 1, marken({1})},
    };
    for (const auto& c : cases) {
        for (const TTreffer& t : {Zettelcheck(c.felder, z), Zettelcheck(TTipp::ausTexten(c.felder), z)}) {
            EXPECT_EQ(t.Anzahl, c.anzahl) << c.was;
            EXPECT_EQ(t.Markiert, c.markiert) << c.was;
            EXPECT_FALSE(t.Bonus) << c.was;
        }
    }
}

TEST(Zettelcheck, ADrawHoldingANumberTwiceCanGiveMoreThanSeven) {
    const TZiehung z = ziehung({5, 5, 5, 5, 5, 5, 5});
    const TTreffer t = Zettelcheck({"5", "5", "1", "2", "3", "4", "6"}, z);
    // Two fields hold 5 and each meets seven drawn fives: 2 * 7 = 14 hits, but two marks.
    EXPECT_EQ(t.Anzahl, 14);
    EXPECT_EQ(t.Markiert, marken({1, 2}));
}
