/*
 * Takes TSystemsuche through its ways to end: at the lower bound, when the time is up, and by
 * abbrechen. starten sets a search going, warten or polling laeuft waits for its end, and ergebnis
 * hands back the system. garantiert turns that system into bit masks and has garantieErfuellt
 * recompute it. The last test asks threadsFuer alone, without a search.
 */
#include "analyser/systeme/tsystemsuche.h"

#include "analyser/systeme/systempruefung.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TSystemaufgabe aufgabe(std::vector<int> zahlen, int t, int m) {
    TSystemaufgabe a;
    a.zahlen = std::move(zahlen);
    a.t = t;
    a.m = m;
    // pruefen also sorts the numbers, so a task from here is in order whatever list went in.
    EXPECT_FALSE(a.pruefen().has_value());
    return a;
}

std::vector<int> ersteZahlen(int v, int schritt = 3) {
    std::vector<int> z;
    // Steps round a ring of 49: with step 5 the eleventh number is 1 + 50 % 49 = 2. Steps 3, 5 and
    // 1 share no factor with 49, so nothing repeats; a multiple of 7 would soon give duplicates.
    for (int i = 0; i < v; ++i) z.push_back(1 + (i * schritt) % 49);
    return z;
}

// The player's numbers back as bit masks, checked without the search.
bool garantiert(const TVerkuerztesSystem& s) {
    std::vector<std::uint64_t> masken;
    for (const TSystemtipp& tipp : s.tipps) {
        std::uint64_t m = 0;
        for (const int z : tipp) {
            const auto stelle = std::find(s.zahlen.begin(), s.zahlen.end(), z);
            if (stelle == s.zahlen.end()) return false;
            m |= std::uint64_t{1} << (stelle - s.zahlen.begin());
        }
        // A number given twice would vanish in the mask, since it sets the same bit again, so it
        // is looked for here.
        if (std::set<int>(tipp.begin(), tipp.end()).size() != tipp.size()) return false;
        masken.push_back(m);
    }
    return garantieErfuellt(s.v(), s.m, s.t, masken);
}

TSystemsuche::Optionen kurz(double sekunden, int threads = 2) {
    TSystemsuche::Optionen o;
    o.sekunden = sekunden;
    o.threads = threads;
    o.saat = 12345;
    return o;
}

// Where the bound can be met the search ends there, long before its time.
TEST(Systemsuche, EndetBeiDerUntergrenze) {
    struct Fall {
        int v, t, m;
        std::size_t groesse;
    };
    // 7 if 7 over 8 needs all 8C7 = 8 tips. 3 if 6 over 12 needs two: split the numbers into two
    // sixes with a tip over each, and six drawn numbers put at least three into one of them.
    for (const Fall f : {Fall{8, 7, 7, 8}, Fall{8, 2, 2, 3}, Fall{12, 3, 6, 2}}) {
        TSystemsuche suche;
        suche.starten(aufgabe(ersteZahlen(f.v), f.t, f.m), kurz(60));
        suche.warten();
        const TVerkuerztesSystem s = suche.ergebnis();
        EXPECT_TRUE(s.geprueft);
        EXPECT_EQ(s.tipps.size(), f.groesse) << f.t << " if " << f.m << " over " << f.v;
        EXPECT_EQ(s.untergrenze, f.groesse);
        EXPECT_TRUE(garantiert(s));
        EXPECT_LT(s.sekunden, 60);
        EXPECT_FALSE(s.abgebrochen);
    }
}

// Each result holds the guarantee, over the player's numbers, in order, and
// never undercuts its own bound.
TEST(Systemsuche, JedesErgebnisHaeltDieGarantie) {
    struct Fall {
        int v, t, m;
    };
    for (const Fall f : {Fall{12, 3, 4}, Fall{14, 4, 4}, Fall{15, 3, 3}, Fall{11, 4, 5}, Fall{16, 3, 6}, Fall{10, 5, 5}}) {
        TSystemsuche suche;
        // Step 5 gives the larger lists out of order, so the sorted tips checked below do not come
        // from sorted input.
        suche.starten(aufgabe(ersteZahlen(f.v, 5), f.t, f.m), kurz(0.3));
        suche.warten();
        const TVerkuerztesSystem s = suche.ergebnis();
        ASSERT_TRUE(s.geprueft);
        EXPECT_TRUE(garantiert(s)) << f.t << " if " << f.m << " over " << f.v;
        EXPECT_GE(s.tipps.size(), s.untergrenze);
        EXPECT_TRUE(std::is_sorted(s.tipps.begin(), s.tipps.end()));
        for (const TSystemtipp& tipp : s.tipps) EXPECT_TRUE(std::is_sorted(tipp.begin(), tipp.end()));
    }
}

// The time is up: the search stops by itself with its best system.
TEST(Systemsuche, HoertNachDerZeitAuf) {
    TSystemsuche suche;
    suche.starten(aufgabe(ersteZahlen(16), 4, 4), kurz(0.5));
    // warten is left out on purpose here: the search has to end without being asked, and 20
    // seconds only cap the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !suche.laeuft(); }, 20000));
    const TSuchstand stand = suche.stand();
    EXPECT_GE(stand.sekunden, 0.5);
    EXPECT_EQ(stand.anteil, 1.0);
    EXPECT_GT(stand.groesse, 0);
    const TVerkuerztesSystem s = suche.ergebnis();
    EXPECT_TRUE(s.geprueft);
    EXPECT_EQ(static_cast<int>(s.tipps.size()), stand.groesse);
    // Running out of time is a normal end and does not count as an abort.
    EXPECT_FALSE(s.abgebrochen);
}

// Stopped by the player once it has a system: ends at once and keeps it.
TEST(Systemsuche, AbbrechenBehaeltDasBesteBisher) {
    TSystemsuche suche;
    // 600 seconds lie far beyond both waits below, so the time limit cannot be what ends this run.
    suche.starten(aufgabe(ersteZahlen(16), 4, 4), kurz(600));
    // Aborting before the first system exists would leave nothing to keep.
    ASSERT_TRUE(QTest::qWaitFor([&] { return suche.stand().groesse > 0; }, 60000));
    EXPECT_TRUE(suche.laeuft());
    suche.abbrechen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !suche.laeuft(); }, 20000));
    suche.warten();
    const TVerkuerztesSystem s = suche.ergebnis();
    EXPECT_TRUE(s.abgebrochen);
    EXPECT_TRUE(s.geprueft);
    EXPECT_TRUE(garantiert(s));
    EXPECT_LT(s.sekunden, 600);
}

TEST(Systemsuche, NimmtSoVieleThreadsWieKerneUndSpeicherErlauben) {
    const TSystemaufgabe klein = aufgabe(ersteZahlen(15), 3, 4);
    // 0 asks for one thread per core. hardware_concurrency may return 0 when the count is unknown,
    // hence the floor of one.
    EXPECT_EQ(TSystemsuche::threadsFuer(klein, 0), static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    EXPECT_EQ(TSystemsuche::threadsFuer(klein, 3), 3);
    const TSystemaufgabe gross = aufgabe(ersteZahlen(35, 1), 5, 7);
    // 35 numbers have 6724520 subsets of seven, against 1365 subsets of four for the small task.
    // The wish for 64 threads is cut to four at most, yet one must remain.
    EXPECT_LE(TSystemsuche::threadsFuer(gross, 64), 4);
    EXPECT_GE(TSystemsuche::threadsFuer(gross, 64), 1);
}

}  // namespace
