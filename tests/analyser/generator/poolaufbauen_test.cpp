// The weighted number pool built from the statistics over real history
// files, each band bound as the options say.
#include "analyser/generator/poolaufbauen.h"
#include "generatorsitzung.h"

#include <map>

namespace {

using Gewichte = std::map<int, int>;  // number -> entries; unlisted numbers have none

// Fills in Min and Max alone, the two values from which the bands under test are worked out.
TStatistikErgebnis bereich(int min, int max) {
    TStatistikErgebnis e;
    e.Min = min;
    e.Max = max;
    return e;
}

// The width is (Max - Min) * prozent / teiler, taken off Max or added to Min. For 120 to 130 at 35
// percent that is 3.5, and 130 - 3.5 = 126.5 goes down to 126, where rounding halves up would give
// 127. A teiler of 200 gives half the width.
TEST(Band, BoundsRoundHalvesToEven) {
    const struct {
        int min, max, prozent, teiler;
        bool vomMaximum;
        int unten, oben;
    } faelle[] = {
        {100, 140, 30, 100, true, 128, 140},  // 140 - 12
        {100, 140, 30, 200, true, 134, 140},  // 140 - 6
        {120, 130, 35, 100, true, 126, 130},  // 126.5
        {120, 130, 25, 100, true, 128, 130},  // 127.5
        {100, 140, 30, 100, false, 100, 112},
        {0, 5, 30, 100, false, 0, 2},         // 1.5
        {0, 5, 50, 100, false, 0, 2},         // 2.5
        {5, 5, 30, 100, true, 5, 5},
    };
    for (const auto& f : faelle) {
        const TBand b = f.vomMaximum ? TBand::vomMaximum(bereich(f.min, f.max), f.prozent, f.teiler, false)
                                     : TBand::vomMinimum(bereich(f.min, f.max), f.prozent, f.teiler);
        EXPECT_EQ(b.unten, f.unten) << f.min << ".." << f.max << " " << f.prozent;
        EXPECT_EQ(b.oben, f.oben) << f.min << ".." << f.max << " " << f.prozent;
    }
}

// The flag decides about the lower bound alone; the upper bound belongs to the band in both forms.
TEST(Band, AboveOrAtTheLowerBound) {
    const TBand offen{128, 140, true};
    const TBand geschlossen{128, 140, false};
    EXPECT_FALSE(offen.enthaelt(128));
    EXPECT_TRUE(geschlossen.enthaelt(128));
    EXPECT_TRUE(offen.enthaelt(140));
    EXPECT_FALSE(geschlossen.enthaelt(141));
    // All counts equal: nothing lies above Max.
    EXPECT_FALSE(TBand::vomMaximum(bereich(5, 5), 30, 100, true).enthaelt(5));
}

class PoolAufbauen : public Generatorsitzung {
protected:
    Zahlenpool bauen(const TLetzteZiehungen& letzte = {}) {
        TPoolbau bau(sitzung, ansicht, Meldung);
        // The options are read from the session at each call, so a test must set its switches and
        // counters before it calls bauen().
        const auto pool = bau.PoolAufbauen(TGeneratorOptionen::aus(sitzung), letzte);
        // A fatal check cannot be used in a function that returns a value, so a failed build is
        // reported here and the test goes on with pool.value.
        EXPECT_TRUE(pool.ok) << pool.error.toStdString();
        return pool.value;
    }
    // Goes through all 49 numbers, so an entry too many is found as well as a missing one. Numbers
    // not listed in erwartet must have the weight sonst.
    static void pruefen(const Zahlenpool& pool, const Gewichte& erwartet, int sonst, const char* fall) {
        for (int n = 1; n <= 49; ++n) {
            const auto it = erwartet.find(n);
            EXPECT_EQ(pool.gewicht(n), it == erwartet.end() ? sonst : it->second) << fall << ": " << n;
        }
    }
};

TEST_F(PoolAufbauen, OptionsWithoutStatistics) {
    schreiben({});
    // The draws stand in the order last, second-last, third-last. In the neighbours case each
    // number beside one of the last draw rises from 1 entry to 5, and 49 contributes 48 alone,
    // since the pool ends at 49.
    const TLetzteZiehungen letzte = {{{5, 12, 19, 26, 33, 40, 49}, {2, 9, 16, 23, 30, 37, 44}, {1, 3, 8, 10, 20, 35, 47}}};
    const struct {
        const char* fall;
        std::vector<std::pair<int, bool>> schalter;
        std::vector<std::pair<int, int>> zaehler;
        Gewichte erwartet;
        int sonst;
    } faelle[] = {
        {"base list", {}, {}, {{1, 2}}, 1},
        {"only preferred, nothing preferred", {{15, true}}, {}, {}, 0},
        {"neighbours",
         {{19, true}},
         {},
         {{1, 2}, {4, 5}, {6, 5}, {11, 5}, {13, 5}, {18, 5}, {20, 5}, {25, 5}, {27, 5}, {32, 5}, {34, 5}, {39, 5},
          {41, 5}, {48, 5}},
         1},
        {"1-12 avoided", {{29, true}}, {}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}}, 1},
        {"1-31 devalued", {{30, true}}, {}, [] {
             // Devaluing leaves number 1 with one of its two base entries and 2 to 31 with none,
             // whereas avoiding 1 to 12 removes both entries of number 1.
             Gewichte g{{1, 1}};
             for (int n = 2; n <= 31; ++n) g[n] = 0;
             return g;
         }(), 1},
        {"second-last count 0", {{5, true}}, {{5, 0}}, {{1, 2}, {2, 0}, {9, 0}, {16, 0}, {23, 0}, {30, 0}, {37, 0}, {44, 0}}, 1},
        {"second-last count 1 filters instead", {{5, true}}, {{5, 1}}, {{1, 2}}, 1},
        {"third-last count 0", {{23, true}}, {{11, 0}}, {{1, 0}, {3, 0}, {8, 0}, {10, 0}, {20, 0}, {35, 0}, {47, 0}}, 1},
        {"last count 0, box off", {{4, false}}, {{4, 0}}, {{1, 2}}, 1},
    };
    for (const auto& f : faelle) {
        // The switches are reset for each case but the counters are not, so a case that depends on
        // a counter has to set it itself.
        for (int box : {15, 19, 29, 30, 4, 5, 23}) sitzung.setSchalter(box, false);
        for (const auto& [box, an] : f.schalter) sitzung.setSchalter(box, an);
        for (const auto& [updown, wert] : f.zaehler) sitzung.setUpDown(updown, wert);
        pruefen(bauen(letzte), f.erwartet, f.sonst, f.fall);
    }
}

TEST_F(PoolAufbauen, FrequentAndRarestPairsAndTheirStatusTexts) {
    // Pair 4 twice, pairs 5 and 6 once, every other pair never: Min 0, Max 2.
    schreiben({{QDate(2020, 1, 4), {4, 5, 6, 7, 20, 30, 40}}, {QDate(2020, 1, 8), {4, 5, 10, 22, 33, 41, 48}}});
    sitzung.setSchalter(15, true);
    sitzung.setSchalter(1, true);
    sitzung.setSchalter(11, true);
    // The pair 4 and 5 is the frequent one and adds one entry to each of them. The pairs 5 and 6,
    // and 6 and 7, are the rarest that were drawn and add four more, which gives 5 and 6 two
    // entries. Pairs never drawn add nothing.
    pruefen(bauen(), {{4, 1}, {5, 2}, {6, 2}, {7, 1}}, 0, "pairs");
    // The last figure of each text is the size of the pool so far: 2 entries after the frequent
    // pairs, 6 after the rarest.
    EXPECT_EQ(ansicht.texte, QStringList({QStringLiteral("Berechnung der  Paarbildung"), QStringLiteral("Min: 1  Max: 2  2"),
                                          QStringLiteral("Berechnung der  Paarbildung"), QStringLiteral("Min: 0  Max: 1  6")}));
    // Both preferences use the same pair statistic, yet it is shown once, while the chart page is
    // asked for twice.
    EXPECT_EQ(ansicht.statistiken.size(), 1);
    EXPECT_EQ(ansicht.seiten, QStringList({QStringLiteral("Diagramm"), QStringLiteral("Diagramm")}));
}

TEST_F(PoolAufbauen, WithEveryPairDrawnTheRarestAreThoseDrawnLeast) {
    // Every pair once, pair 10 (10 and 11) twice: Min 1, Max 2.
    std::vector<Fixtures::Draw> ziehungen;
    QDate tag(2020, 1, 4);
    const auto ziehen = [&](std::vector<int> zahlen) {
        ziehungen.push_back({tag, zahlen});
        // Steps from Saturday to Wednesday and from Wednesday to Saturday, so that the dates
        // follow the two draw days of a week.
        tag = tag.addDays(tag.dayOfWeek() == Qt::Saturday ? 4 : 3);
    };
    // Seven blocks of seven cover the pairs inside each block. The six pairs across the block
    // edges, from 7 and 8 to 42 and 43, come from the next two draws.
    for (int von = 1; von <= 43; von += 7) ziehen({von, von + 1, von + 2, von + 3, von + 4, von + 5, von + 6});
    ziehen({7, 8, 14, 15, 21, 22, 40});
    ziehen({1, 28, 29, 35, 36, 42, 43});
    ziehen({10, 11, 20, 30, 40, 45, 47});
    Fixtures::writeHistory(historie(), ziehungen);
    sitzung.setSchalter(15, true);
    sitzung.setSchalter(11, true);
    // A number belongs to two pairs and so gets two entries. 1 and 49 sit at the ends and have one
    // pair each, and 10 and 11 lose the pair they share because it was drawn twice.
    pruefen(bauen(), {{1, 1}, {10, 1}, {11, 1}, {49, 1}}, 2, "every pair drawn");
}

TEST_F(PoolAufbauen, RarestQuadruplesWriteOneBlankBeforeMax) {
    schreiben({{QDate(2020, 1, 4), {4, 5, 6, 7, 20, 30, 40}}});
    sitzung.setSchalter(15, true);
    sitzung.setSchalter(13, true);
    // The 0 at the end of the text means an empty pool, and bauen() still expects success: having
    // no entries is not an error at this stage.
    bauen();
    EXPECT_EQ(ansicht.texte.last(), QStringLiteral("Min: 0 Max: 0  0"));
}

TEST_F(PoolAufbauen, FrequentAndRareNumbersTakeTwoBands) {
    // 1 drawn four times, 2 three times, 3 twice, 4 and 10 to 27 once.
    schreiben({{QDate(2020, 1, 4), {1, 2, 3, 4, 10, 11, 12}},
               {QDate(2020, 1, 8), {1, 2, 3, 13, 14, 15, 16}},
               {QDate(2020, 1, 11), {1, 2, 17, 18, 19, 20, 21}},
               {QDate(2020, 1, 15), {1, 22, 23, 24, 25, 26, 27}}});
    // Switch 15 leaves out the base list, so the weights below are made up of band entries alone.
    // Numbers never drawn put Min at 0, which makes the range 4 wide and 75 percent of it 3.
    sitzung.setSchalter(15, true);
    const struct {
        const char* fall;
        int box, updown, prozent;
        Gewichte erwartet;
        int sonst;
    } faelle[] = {
        // [round(4 - 3), 4] twice, [round(4 - 1.5) = 2, 4] once more.
        {"frequent 75", 2, 12, 75, [] {
             Gewichte g{{1, 3}, {2, 3}, {3, 3}, {4, 2}};
             for (int n = 10; n <= 27; ++n) g[n] = 2;
             return g;
         }(), 0},
        // [0, 3] twice, [0, round(1.5) = 2] once more.
        {"rare 75", 14, 14, 75, [] {
             Gewichte g{{1, 0}, {2, 2}, {3, 3}, {4, 3}};
             for (int n = 10; n <= 27; ++n) g[n] = 3;
             return g;
         }(), 3},
        // [round(4 - 0.2) = 4, 4] and [round(4 - 0.1) = 4, 4].
        {"frequent 5", 2, 12, 5, {{1, 3}}, 0},
    };
    for (const auto& f : faelle) {
        for (int box : {2, 14}) sitzung.setSchalter(box, false);
        sitzung.setSchalter(f.box, true);
        sitzung.setUpDown(f.updown, f.prozent);
        // The view collects texts across builds; without clearing it, first() and the count would
        // still refer to the first case.
        ansicht.texte.clear();
        pruefen(bauen(), f.erwartet, f.sonst, f.fall);
        EXPECT_EQ(ansicht.texte.first(), QStringLiteral("Berechnung der  Zahlenverteilung")) << f.fall;
        // One heading and one line for each of the two bands.
        EXPECT_EQ(ansicht.texte.size(), 3) << f.fall;
    }
}

TEST_F(PoolAufbauen, OverdueNumbers) {
    // Counted after the start date: 1 in the last draw (value 1), 8 one draw
    // before (2), every other number never (3).
    schreiben({{QDate(2020, 1, 4), {8, 9, 10, 11, 12, 13, 14}}, {QDate(2020, 1, 8), {1, 2, 3, 4, 5, 6, 7}}});
    sitzung.setSchalter(15, true);
    sitzung.setSchalter(10, true);
    sitzung.setUpDown(13, 30);
    // [round(3 - 0.6) = 2, 3] twice, [round(3 - 0.3) = 3, 3] once more.
    Gewichte g;
    // The numbers of the latest draw have the value 1, which lies below both bands, so they get no
    // entry at all.
    for (int n = 1; n <= 7; ++n) g[n] = 0;
    for (int n = 8; n <= 14; ++n) g[n] = 2;
    // The figures in the texts follow from these weights: 42 numbers with two entries make 84, and
    // the 35 that were never drawn get one more each, 84 + 35 = 119.
    pruefen(bauen(), g, 3, "overdue");
    EXPECT_EQ(ansicht.texte.at(0), QStringLiteral("Berechnung der  aussehenden Zahlen"));
    EXPECT_EQ(ansicht.texte.at(1), QStringLiteral("Min: 2 Max: 3  84"));
    EXPECT_EQ(ansicht.texte.at(2), QStringLiteral("Min: 3  Max: 3  119"));
}

}  // namespace
