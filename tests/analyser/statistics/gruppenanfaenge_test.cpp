/*
 * Checks three ways of finding the numbers at which a run of consecutive numbers starts in a draw;
 * the result is a mask with one bit per start. Random draws compare the general function and the
 * mask version with plain counting, and a table of fixed draws pins down the edge cases.
 */
#include "analyser/statistics/gruppenanfaenge.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The last possible start is 50 minus the group size: a pair can start at 48 at the latest, a
// quadruple at 46.
constexpr struct {
    int groesse;
    int starts;
} kGruppen[] = {{2, 48}, {3, 47}, {4, 46}};

TZiehung ziehung(std::array<std::uint8_t, 7> zahlen) {
    TZiehung z;
    z.Zahlen = zahlen;
    return z;
}

}  // namespace

TEST(Gruppenanfaenge, MasksAndCountingAgreeOnRandomDraws) {
    // The fixed seed repeats the same draws in every run with the same library, so the index
    // printed on a failure leads back to the draw.
    std::mt19937 zufall(1414);
    int gleich = 0;
    int doppelt = 0;
    for (int i = 0; i < 50000; ++i) {
        TZiehung z;
        // Numbers close together, so that runs occur, now and then a
        // damaged one or a repeat.
        const int basis = std::uniform_int_distribution<int>(0, 40)(zufall);
        for (auto& n : z.Zahlen) {
            const int wurf = std::uniform_int_distribution<int>(0, 40)(zufall);
            // One throw in 41 gives a value from 250 to 255. The others lie within ten numbers
            // from basis on, between 0 and 49.
            n = static_cast<std::uint8_t>(wurf == 0 ? 250 + basis % 6 : basis + wurf % 10);
        }
        const TMaskenziehung maske(z);
        for (const auto& g : kGruppen) {
            const TZahlenmaske gezaehlt = GruppenanfaengeGezaehlt(z, g.groesse, g.starts);
            ASSERT_EQ(Gruppenanfaenge(z, g.groesse, g.starts), gezaehlt) << i;
            // A mask holds one bit per number and loses repeats, so such draws are compared
            // through the general function alone.
            if (!maske.eindeutig) {
                doppelt += gezaehlt != 0;
                continue;
            }
            ASSERT_EQ(GruppenanfaengeMaske(maske.maske, g.groesse, g.starts), gezaehlt) << i;
            gleich += gezaehlt != 0;
        }
    }
    // Both ways met many draws with runs.
    EXPECT_GT(gleich, 5000);
    // Both counters go up per draw and group size, so one draw can add up to three.
    EXPECT_GT(doppelt, 5000);
}

TEST(Gruppenanfaenge, RepeatedNumbersStandInForTheirNeighbours) {
    const struct {
        const char* was;
        TZiehung ziehung;
        int groesse;
        TZahlenmaske anfaenge;
    } cases[] = {
        {"a pair", ziehung({4, 5, 20, 30, 40, 10, 1}), 2, zahlBit(4)},
        {"a run of four holds three pairs", ziehung({4, 5, 6, 7, 20, 30, 40}), 2, zahlBit(4) | zahlBit(5) | zahlBit(6)},
        {"the last start is 48", ziehung({48, 49, 1, 10, 20, 30, 40}), 2, zahlBit(48)},
        {"a number twice is a pair", ziehung({5, 5, 20, 30, 40, 10, 1}), 2, zahlBit(4) | zahlBit(5)},
        {"a triple from a number drawn three times", ziehung({9, 9, 9, 20, 30, 40, 1}), 3,
         zahlBit(7) | zahlBit(8) | zahlBit(9)},
        {"numbers above 49 are in no run", ziehung({255, 254, 49, 1, 10, 20, 30}), 2, 0},
        {"quadruples start at 46 at the latest", ziehung({46, 47, 48, 49, 1, 10, 20}), 4, zahlBit(46)},
    };
    // A start counts when its window gets exactly as many hits as the group has numbers. With 5
    // drawn twice, the windows 4-5 and 5-6 both get two hits, so 4 and 5 are starts.
    for (const auto& c : cases) {
        const int starts = 50 - c.groesse;
        EXPECT_EQ(Gruppenanfaenge(c.ziehung, c.groesse, starts), c.anfaenge) << c.was;
    }
}
