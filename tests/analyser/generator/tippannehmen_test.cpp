// The acceptance filters on their own: each test switched by its own option,
// the history windows over real history files, and the in-memory history
// held against a plain reading of the file.
#include "analyser/generator/tippannehmen.h"
#include "analyser/generator/ziehungsmasken.h"
#include "analyser/statistics/primzahlen.h"
#include "common/tdatetime.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/tempenvironment.h"
#include "trefferreferenz.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using Zahlen = std::array<int, 7>;

TTipp tipp(const Zahlen& z) {
    TTipp t;
    // The positions of a TTipp can be empty; this helper fills all seven and keeps the given
    // order.
    for (int i = 0; i < 7; ++i) t.zahlen[i] = z[i];
    return t;
}

TZahlenmaske maske(const Zahlen& z) { return TKandidat::aus(z).maske; }

// Every filter off except the cross sum, which always applies.
TFilterOptionen alleAus() {
    // The limits keep values even where their switch is off, because some tests apply a limit
    // without looking at its switch, as the per tip cases show.
    TFilterOptionen o;
    o.maxUebereinstimmungen = {false, 2};
    o.minUebereinstimmungen = {false, 0};
    o.jederMitJedem = false;
    o.keineFolgen = false;
    // Seven different numbers add up to at least 28, so 21 rejects nothing. The upper limit does
    // work, since sums go up to 322, and candidates must stay at or below 279 unless a case
    // changes it.
    o.quersummeMin = 21;
    o.quersummeMax = 279;
    o.vorziehungen = {{false, 0}, {false, 0}, {false, 0}};
    return o;
}

TEST(TippAnnehmen, EachTestFollowsItsOwnOption) {
    // {4, 5, 6, 10, ...} shares three numbers with the first tip and one with the second. The
    // limit A = 2 alone looks at the smallest agreement, 1, and accepts; per tip the 3 is enough
    // to reject. B alone looks at the largest agreement, while per tip each earlier tip must reach
    // it.
    const std::vector<TTipp> frueher = {tipp({1, 2, 3, 4, 5, 6, 7}), tipp({1, 2, 3, 10, 11, 12, 13})};
    // Last, second-last and third-last draw. They have no number in common, so a candidate's hits
    // in one of them can be told from hits in the others.
    const std::array<TZahlenmaske, 3> letzte = {maske({20, 21, 22, 23, 24, 25, 26}),
                                               maske({30, 31, 32, 33, 34, 35, 36}),
                                               maske({40, 41, 42, 43, 44, 45, 46})};
    const struct {
        const char* fall;
        std::function<void(TFilterOptionen&)> setzen;
        Zahlen kandidat;
        bool frueherAn;
        bool angenommen;
    } faelle[] = {
        {"nothing on", [](TFilterOptionen&) {}, {1, 2, 3, 20, 30, 40, 49}, true, true},
        // A = 2 with only its own box: rejected when every earlier tip shares more.
        {"amin 3 > A", [](auto& o) { o.maxUebereinstimmungen.an = true; }, {1, 2, 3, 20, 30, 40, 49}, true, false},
        {"amin 1", [](auto& o) { o.maxUebereinstimmungen.an = true; }, {4, 5, 6, 10, 30, 40, 49}, true, true},
        {"per tip 3 > A", [](auto& o) { o.jederMitJedem = true; }, {4, 5, 6, 10, 30, 40, 49}, true, false},
        {"per tip A with its box off",
         [](auto& o) {
             o.jederMitJedem = true;
             o.maxUebereinstimmungen = {false, 3};
         },
         {4, 5, 6, 10, 30, 40, 49}, true, true},
        {"per tip B with its box off",
         [](auto& o) {
             o.jederMitJedem = true;
             o.maxUebereinstimmungen = {false, 5};
             o.minUebereinstimmungen = {false, 1};
         },
         {4, 5, 6, 20, 30, 40, 49}, true, false},
        {"B = 1, no earlier tip shared",
         [](auto& o) { o.minUebereinstimmungen = {true, 1}; }, {20, 21, 30, 31, 40, 41, 49}, true, false},
        {"B = 1, one shares", [](auto& o) { o.minUebereinstimmungen = {true, 1}; }, {7, 21, 30, 31, 40, 41, 49}, true, true},
        {"no earlier tips", [](auto& o) { o.minUebereinstimmungen = {true, 5}; }, {20, 21, 30, 31, 40, 41, 49}, false, true},
        {"no triple", [](auto& o) { o.keineFolgen = true; }, {3, 4, 5, 17, 22, 30, 41}, false, false},
        {"a pair is no triple", [](auto& o) { o.keineFolgen = true; }, {3, 4, 6, 17, 22, 30, 41}, false, true},
        {"forced pair held", [](auto& o) { o.paarErzwingen = true; }, {3, 4, 6, 17, 22, 30, 41}, false, true},
        {"forced pair missing", [](auto& o) { o.paarErzwingen = true; }, {3, 5, 7, 17, 22, 30, 41}, false, false},
        {"cross sum 50 at Q1", [](auto& o) { o.quersummeMin = 50; }, {1, 2, 4, 6, 9, 12, 16}, false, true},
        {"cross sum 49 below Q1", [](auto& o) { o.quersummeMin = 50; }, {1, 2, 4, 6, 9, 12, 15}, false, false},
        {"cross sum at Q2", [](auto& o) { o.quersummeMax = 50; }, {1, 2, 4, 6, 9, 12, 16}, false, true},
        {"cross sum above Q2", [](auto& o) { o.quersummeMax = 49; }, {1, 2, 4, 6, 9, 12, 16}, false, false},
        {"L1 = 1, two of the last draw", [](auto& o) { o.vorziehungen.letzte = {true, 1}; }, {1, 20, 21, 30, 40, 47, 49}, false, false},
        {"L1 = 1, one of the last draw", [](auto& o) { o.vorziehungen.letzte = {true, 1}; }, {1, 20, 27, 30, 40, 47, 49}, false, true},
        {"L1 box off", [](auto& o) { o.vorziehungen.letzte = {false, 1}; }, {1, 20, 21, 30, 40, 47, 49}, false, true},
        {"L1 = 0 is the pool's", [](auto& o) { o.vorziehungen.letzte = {true, 0}; }, {20, 21, 22, 23, 24, 25, 26}, false, true},
        {"L2 = 2, three", [](auto& o) { o.vorziehungen.vorletzte = {true, 2}; }, {1, 30, 31, 32, 40, 47, 49}, false, false},
        {"L3 = 2, three", [](auto& o) { o.vorziehungen.vorvorletzte = {true, 2}; }, {1, 30, 31, 40, 41, 42, 49}, false, false},
        {"E = 4, three even", [](auto& o) { o.mindestGerade = {true, 4}; }, {2, 4, 6, 7, 9, 11, 13}, false, false},
        {"E = 4, four even", [](auto& o) { o.mindestGerade = {true, 4}; }, {2, 4, 6, 8, 9, 11, 13}, false, true},
        {"O = 4, three odd", [](auto& o) { o.mindestUngerade = {true, 4}; }, {2, 4, 6, 8, 9, 11, 13}, false, false},
        {"O = 3, three odd", [](auto& o) { o.mindestUngerade = {true, 3}; }, {2, 4, 6, 8, 9, 11, 13}, false, true},
        {"P = 2, one prime", [](auto& o) { o.mindestPrimzahlen = {true, 2}; }, {1, 4, 6, 8, 9, 10, 13}, false, false},
        {"P = 2, two primes", [](auto& o) { o.mindestPrimzahlen = {true, 2}; }, {1, 4, 6, 8, 9, 11, 13}, false, true},
        {"P = 2, box off", [](auto& o) { o.mindestPrimzahlen = {false, 2}; }, {1, 4, 6, 8, 9, 10, 12}, false, true},
    };
    // An empty history keeps the filters over past draws out of these cases.
    const TZiehungsmasken leer;
    for (const auto& f : faelle) {
        // Each case starts from fresh options and a fresh filter, so a setting cannot leak into
        // the next case.
        TFilterOptionen o = alleAus();
        f.setzen(o);
        TTippfilter filter(leer);
        filter.einstellen(o, {QDate(2024, 6, 1), QDate(2011, 5, 22), {}});
        filter.setLetzteZiehungen(letzte);
        const auto kandidat = TKandidat::aus(f.kandidat);
        // With no earlier tips the agreement limits must accept even B = 5; otherwise the first
        // tip of a run could not be found.
        EXPECT_EQ(filter.TippAnnehmen(kandidat, f.frueherAn ? frueher : std::vector<TTipp>{}), f.angenommen)
            << f.fall;
    }
}

TEST(TippAnnehmen, CountsPrimes) {
    EXPECT_EQ(primzahlen(Zahlen{2, 3, 5, 7, 11, 13, 17}), 7);
    EXPECT_EQ(primzahlen(Zahlen{1, 4, 6, 8, 9, 10, 12}), 0);
    // The order of the numbers does not matter. 49 is 7 * 7 and 1 is not a prime, so 47, 43, 41
    // and 37 remain.
    EXPECT_EQ(primzahlen(Zahlen{47, 43, 41, 37, 49, 48, 1}), 4);
}

TEST(TippAnnehmen, AgreementCountsRepeatedAndIgnoresEmptyPositions) {
    const auto kandidat = TKandidat::aus({3, 9, 14, 20, 33, 41, 47});
    // The count goes by the positions of the tip: both threes match the candidate's 3 and the 14
    // matches once, which makes 3. Emptying the second position takes one of them away.
    TTipp t = tipp({3, 3, 14, 1, 2, 4, 5});
    EXPECT_EQ(uebereinstimmungen(kandidat, t), 3);
    t.zahlen[1].reset();
    EXPECT_EQ(uebereinstimmungen(kandidat, t), 2);
    EXPECT_EQ(uebereinstimmungen(kandidat, TTipp()), 0);
}

// The window of "the last N draws" before the evaluation date.
class Historienfenster : public ::testing::Test {
protected:
    TempEnvironment env;
    // Initialised from env, so env has to be declared before it.
    QString pfad = env.path(QStringLiteral("ZahlenTir7.dat"));
};

TEST_F(Historienfenster, LastTenDrawsAreThe35DaysBeforeTheEvaluationDate) {
    const QDate samstag(2024, 6, 1);
    ASSERT_EQ(samstag.dayOfWeek(), Qt::Saturday);
    const struct {
        // Two draws a week make 3.5 days per draw, so ten draws reach back 35 days. The beginning
        // is outside the window and the evaluation date inside: a draw 35 days before is ignored,
        // one on the day itself counts, and one a day later does not.
        int tageVorher;
        int richtige;  // of the candidate 1 2 3 4 5 6 7 in that draw
        bool angenommen;
    } faelle[] = {
        {34, 3, false}, {36, 3, true}, {35, 3, true}, {0, 3, false}, {34, 2, true}, {-1, 3, true},
    };
    for (const auto& f : faelle) {
        const QDate tag = samstag.addDays(-f.tageVorher);
        std::vector<int> zahlen = {20, 21, 22, 23, 24, 25, 26};
        // Puts as many of the candidate's numbers as wanted into a draw that shares none with it:
        // three hits give 1, 2, 3, 23, 24, 25, 26.
        for (int i = 0; i < f.richtige; ++i) zahlen[i] = i + 1;
        std::sort(zahlen.begin(), zahlen.end());
        Fixtures::writeHistory(pfad, {{tag, zahlen}});
        const auto historie = TZiehungsmasken::lesen(TZiehungsArchiv(pfad));
        // Fatal, because the filter below works on the value that was read.
        ASSERT_TRUE(historie.ok);
        TFilterOptionen o = alleAus();
        // Switched on, rejecting from 3 hits upwards, over a window of 10 draws; the case with 2
        // hits stays under the limit.
        o.keineTreffer1 = {true, 3, 10};
        TTippfilter filter(historie.value);
        filter.einstellen(o, {samstag, QDate(2011, 5, 22), {}});
        EXPECT_EQ(filter.TippAnnehmen(TKandidat::aus({1, 2, 3, 4, 5, 6, 7}), {}), f.angenommen) << f.tageVorher;
    }
}

TEST_F(Historienfenster, OddDrawCountsEndInsideADay) {
    // 5 draws: 17.5 days; a draw 17 days before is inside, 18 days before is not.
    EXPECT_EQ(TTippfilter::fensterBeginn(QDate(2024, 6, 1), 5), TDateTime::fromDate(QDate(2024, 6, 1)) - 17.5);
    for (const auto& [tage, drin] : {std::pair{17, true}, std::pair{18, false}}) {
        Fixtures::writeHistory(pfad, {{QDate(2024, 6, 1).addDays(-tage), {1, 2, 3, 4, 5, 6, 7}}});
        const auto historie = TZiehungsmasken::lesen(TZiehungsArchiv(pfad));
        TFilterOptionen o = alleAus();
        // keineTreffer2 is the one history filter switched on here, and the argument 1 in the call
        // below reaches it.
        o.keineTreffer2 = {true, 6, 5};
        TTippfilter filter(historie.value);
        filter.einstellen(o, {QDate(2024, 6, 1), QDate(2011, 5, 22), {}});
        // The method answers true when the candidate passes, so a draw inside the window must give
        // false. Draws lie at midnight: 17 days back is after the beginning at 17.5 days, 18 days
        // back is before it.
        EXPECT_EQ(filter.dreierodervierer(TKandidat::aus({1, 2, 3, 4, 5, 6, 7}), 1), !drin) << tage;
    }
}

TEST_F(Historienfenster, EvaluationPeriodStartsAfterTheStartDateAndFollowsTheWeekdays) {
    const QDate start(2024, 1, 6);  // a Saturday
    // The draw on the start date matches all seven numbers, so it would reject every case in the
    // table if the start date belonged to the period.
    Fixtures::writeHistory(pfad, {{start, {1, 2, 3, 4, 5, 6, 7}},
                                  {QDate(2024, 1, 10), {1, 2, 3, 4, 5, 20, 30}},    // Wednesday, 5 hits
                                  {QDate(2024, 1, 16), {1, 2, 3, 4, 5, 6, 30}}});   // Tuesday, 6 hits
    const auto historie = TZiehungsmasken::lesen(TZiehungsArchiv(pfad));
    const struct {
        int x3;
        // The first flag stands for Saturday and the second for Wednesday. With both set the
        // weekday is not looked at, which is why the Tuesday draw counts in the first case but not
        // in the second.
        Wochentagsfilter tage;
        QDate ende;
        bool angenommen;
    } faelle[] = {
        {6, {true, true}, QDate(2024, 2, 1), false},   // both boxes: the Tuesday counts
        {6, {true, false}, QDate(2024, 2, 1), true},   // the start day itself never counts
        {5, {true, false}, QDate(2024, 2, 1), true},
        {5, {false, true}, QDate(2024, 2, 1), false},  // the Wednesday
        {5, {false, true}, QDate(2024, 1, 9), true},   // after the evaluation date
        {4, {true, true}, QDate(2024, 1, 10), false},  // on it
    };
    for (const auto& f : faelle) {
        TFilterOptionen o = alleAus();
        // The number is a lower limit: with 4, the Wednesday draw with its 5 hits rejects the
        // candidate too.
        o.keineZiehungMit = {true, f.x3};
        TTippfilter filter(historie.value);
        filter.einstellen(o, {f.ende, start, f.tage});
        EXPECT_EQ(filter.TippAnnehmen(TKandidat::aus({1, 2, 3, 4, 5, 6, 7}), {}), f.angenommen)
            << f.x3 << " " << f.ende.toString().toStdString();
    }
}

TEST_F(Historienfenster, EmptyHistoryPasses) {
    Fixtures::writeHistory(pfad, {});
    const auto historie = TZiehungsmasken::lesen(TZiehungsArchiv(pfad));
    ASSERT_TRUE(historie.ok);
    TFilterOptionen o = alleAus();
    // With these low limits a few past draws could already reject the candidate, so passing shows
    // that an empty history leaves the filters nothing to find.
    o.keineTreffer1 = {true, 2, 500};
    o.keineTreffer2 = {true, 2, 4};
    o.keineZiehungMit = {true, 4};
    TTippfilter filter(historie.value);
    filter.einstellen(o, {QDate(2024, 6, 1), QDate(2011, 5, 22), {}});
    EXPECT_TRUE(filter.TippAnnehmen(TKandidat::aus({1, 2, 3, 4, 5, 6, 7}), {}));
}

TEST_F(Historienfenster, ANumberDrawnTwiceCountsTwiceAsInZettelcheck) {
    Fixtures::writeHistory(pfad, {{QDate(2024, 5, 25), {1, 1, 2, 20, 21, 22, 23}}});
    const auto historie = TZiehungsmasken::lesen(TZiehungsArchiv(pfad));
    // A beginning of 0 lies long before the draw in the file, so the window is limited by its end
    // alone.
    const auto fenster = historie.value.fenster(0, TDateTime::fromDate(QDate(2024, 6, 1)), {});
    const auto kandidat = TKandidat::aus({1, 2, 3, 4, 5, 6, 7});
    // The draw holds 1 twice and 2 once, which counts as three hits although the candidate shares
    // just two different numbers with it. A mask with one bit per number could not show the second
    // 1 by itself.
    EXPECT_TRUE(fenster.erreicht(kandidat, 3));
    EXPECT_FALSE(fenster.erreicht(kandidat, 4));
    EXPECT_EQ(Trefferreferenz::erreicht(TZiehungsArchiv(pfad), kandidat.zahlen, 3, QDate(2000, 1, 1),
                                        QDate(2024, 6, 1), {}),
              true);
}

TEST_F(Historienfenster, InMemoryAnswersAsTheFileReadingOnRandomCandidatesAndWindows) {
    QDate ende;
    // The end date is handed back so that the damaged records can be added behind the random
    // draws.
    QByteArray daten = Fixtures::randomHistory(QDate(1990, 1, 3), 3000, &ende);
    // A few damaged records: a number twice, a number out of range.
    daten += Fixtures::historyBytes({{ende, {5, 5, 9, 9, 13, 40, 41}}, {ende.addDays(3), {0, 50, 7, 8, 9, 10, 11}}});
    Fixtures::writeBytes(pfad, daten);
    const TZiehungsArchiv archiv(pfad);
    const auto historie = TZiehungsmasken::lesen(archiv);
    ASSERT_TRUE(historie.ok);
    // 3000 random draws and the two damaged records: reading must keep the damaged ones, or both
    // ways of counting would work on different draws.
    ASSERT_EQ(historie.value.anzahl(), 3002);

    // A fixed seed repeats the same cases on each run, so a failing case number can be looked up
    // again.
    std::mt19937 zufall(20240601);
    const Wochentagsfilter filter[] = {{true, true}, {true, false}, {false, true}};
    int abgelehnt = 0;
    for (int fall = 0; fall < 400; ++fall) {
        std::vector<int> kugeln(49);
        // Shuffling 1 to 49 and taking the first seven gives seven different numbers in no
        // particular order.
        std::iota(kugeln.begin(), kugeln.end(), 1);
        std::shuffle(kugeln.begin(), kugeln.end(), zufall);
        Zahlen z;
        std::copy_n(kugeln.begin(), 7, z.begin());
        const auto kandidat = TKandidat::aus(z);
        // At 3.5 days per draw, 3000 draws take about 10500 days, so the evaluation dates spread
        // over the whole history.
        const QDate auswertungstag = QDate(1990, 1, 1).addDays(zufall() % 10600);
        // Gives 2 to 6 hits; the window length further down runs from 4 to 500 draws.
        const int x = 2 + static_cast<int>(zufall() % 5);
        const Wochentagsfilter& tage = filter[zufall() % 3];
        // Every fourth case tests a period with a start date, the other 300 test a window of the
        // last n draws.
        const bool ganzePeriode = fall % 4 == 0;
        const int n = 4 + static_cast<int>(zufall() % 497);
        const QDate start = auswertungstag.addDays(-static_cast<int>(zufall() % 4000));
        const double bis = TDateTime::fromDate(auswertungstag);
        const double von = ganzePeriode ? TDateTime::fromDate(start) : TTippfilter::fensterBeginn(auswertungstag, n);
        // An odd n puts the beginning at half a day, which a QDate cannot hold, so the reference
        // works out its first day with a function of its own.
        const QDate referenzVon = ganzePeriode ? start : Trefferreferenz::fensterVon(auswertungstag, n);
        const bool schnell = historie.value.fenster(von, bis, tage).erreicht(kandidat, x);
        const bool langsam = Trefferreferenz::erreicht(archiv, kandidat.zahlen, x, referenzVon, auswertungstag, tage);
        ASSERT_EQ(schnell, langsam) << fall;
        // A draw that reaches x hits is what makes a filter reject, so true is counted as a
        // rejection.
        abgelehnt += schnell ? 1 : 0;
    }
    // Both answers occurred often enough to mean something.
    EXPECT_GT(abgelehnt, 40);
    // Between 10 and 90 percent of the 400 cases must be rejections; if nearly all answers were
    // the same, a method returning a constant could almost pass.
    EXPECT_LT(abgelehnt, 360);
}

}  // namespace
