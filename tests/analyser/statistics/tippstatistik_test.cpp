/*
 * Checks the tip statistics: how many primes, odd or even numbers the counted draws hold, and how
 * often each number stands on the player's tip. The first test writes a fresh history for each
 * table row, runs one of three operations through a member pointer and compares bars, caption and
 * the changed current draw. The second needs no archive: it passes a grid of 12 rows of 7 optional
 * fields straight to the static Tippverteilung(). Both keep their expectations in tables, so a new
 * case is usually one more row.
 */
#include "analyser/statistics/tippstatistik.h"
#include "tests/analyser/statistics/statistiktest.h"

#include <functional>

namespace {

// Saturday, Sunday, Wednesday, Saturday and Wednesday in this order. The weekday cases depend on
// it.
const QDate kStart(2024, 1, 6), kSo(2024, 1, 7), kMi(2024, 1, 10), kSa(2024, 1, 13), kMi2(2024, 1, 17);

using Zahlen = std::array<std::uint8_t, 7>;
using Operation = IoValue<TStatistikErgebnis> (TTippstatistik::*)(TAktuelleZiehung&) const;

// The braces select the iterator range constructor, because the array's iterators cannot convert
// to int; each byte is widened to int on the way.
std::vector<int> alsListe(const Zahlen& z) { return {z.begin(), z.end()}; }

// One history with the expected result of one operation. The bar at k holds the number of draws in
// which exactly k of the seven numbers qualify, so the bars add up to the counted draws.
struct Fall {
    const char* name;
    std::vector<Fixtures::Draw> ziehungen;  // after the start day's draw, which never counts
    // Passed on to the period. A Sunday draw goes with the Saturdays, as the weekday rule case
    // shows.
    bool samstag, mittwoch;
    // A member pointer lets a single loop run all three operations.
    Operation operation;
    QList<int> werte;  // k = 0 to 7
    int min, max;
    QString beschriftung;
    Zahlen danach;  // the current draw's numbers afterwards
};

// Adds nothing to the base; it gives these tests a suite name of their own.
class TippstatistikTest : public StatistikTest {};

}  // namespace

TEST_F(TippstatistikTest, CountsDrawsByPrimesOddAndEvenNumbers) {
    // The names give the count of primes, but the sets serve the other operations too: dreiprim
    // has the primes 2, 3 and 5, the odd numbers 3, 5 and 9 and the even numbers 2, 8, 10 and 12.
    // The 1 in keineprim must not count as a prime.
    const Zahlen alleprim{2, 3, 5, 7, 11, 13, 17}, keineprim{1, 4, 6, 8, 9, 10, 12}, dreiprim{2, 3, 5, 8, 9, 10, 12},
        vierprim{2, 3, 5, 7, 9, 10, 12}, ungerade{1, 3, 9, 15, 21, 25, 27},
        gerade{2, 4, 6, 8, 10, 12, 14};
    const auto P = &TTippstatistik::Primzahlen, U = &TTippstatistik::Ungerade, G = &TTippstatistik::Gerade;
    // Captions are compared literally, including the two spaces before the share of odd and even
    // numbers and the single one before that of primes. In the even case 4 and 0 of 14 numbers
    // qualify, 28.57 %, which is shown as 29%.
    const Fall faelle[] = {
        {"all seven prime", {{kSo, alsListe(alleprim)}}, true, true, P, {0, 0, 0, 0, 0, 0, 0, 1}, 0, 1,
         QStringLiteral("Anzahl der Primzahlen pro Tipp bei 1 Ziehungen. 100% waren Primzahlen."), alleprim},
        {"none prime", {{kSo, alsListe(keineprim)}}, true, true, P, {1, 0, 0, 0, 0, 0, 0, 0}, 0, 1,
         QStringLiteral("Anzahl der Primzahlen pro Tipp bei 1 Ziehungen. 0% waren Primzahlen."), keineprim},
        // 7 primes of 14 numbers.
        {"share of three and four", {{kSo, alsListe(dreiprim)}, {kMi, alsListe(vierprim)}}, true, true, P,
         {0, 0, 0, 1, 1, 0, 0, 0}, 0, 1,
         QStringLiteral("Anzahl der Primzahlen pro Tipp bei 2 Ziehungen. 50% waren Primzahlen."), vierprim},
        // 3 of 7 are 42.857 %, 4 of 7 57.143 %.
        {"odd", {{kSo, alsListe(dreiprim)}}, true, true, U, {0, 0, 0, 1, 0, 0, 0, 0}, 0, 1,
         QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei 1 Ziehungen.  43% waren Ungerade."), dreiprim},
        {"even", {{kSo, alsListe(dreiprim)}, {kMi, alsListe(ungerade)}}, true, true, G,
         {1, 0, 0, 0, 1, 0, 0, 0}, 0, 1,
         QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei 2 Ziehungen.  29% waren Gerade."), ungerade},
        // 7 odd numbers of 56 are 12.5 %.
        {"half rounds to even",
         {{kSo, alsListe(ungerade)}, {kMi, alsListe(gerade)}, {kSa, alsListe(gerade)}, {kMi2, alsListe(gerade)},
          {QDate(2024, 1, 20), alsListe(gerade)}, {QDate(2024, 1, 24), alsListe(gerade)},
          {QDate(2024, 1, 27), alsListe(gerade)}, {QDate(2024, 1, 31), alsListe(gerade)}},
         true, true, U, {7, 0, 0, 0, 0, 0, 0, 1}, 0, 7,
         QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei 8 Ziehungen.  12% waren Ungerade."), gerade},
        // Only the Wednesday draw passes the weekday rule.
        {"weekday rule", {{kSo, alsListe(alleprim)}, {kMi, alsListe(keineprim)}, {kSa, alsListe(alleprim)}}, false,
         true, P, {1, 0, 0, 0, 0, 0, 0, 0}, 0, 1,
         QStringLiteral("Anzahl der Primzahlen pro Tipp bei 1 Ziehungen. 0% waren Primzahlen."), keineprim},
        // No draw, no share; the current draw keeps its numbers.
        {"no draw", {}, true, true, G, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0,
         QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei 0 Ziehungen."), {9, 9, 9, 9, 9, 9, 9}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The start day's draw comes first in every history. Being all prime, it would raise the
        // bar at 7 in a prime case if it were counted.
        std::vector<Fixtures::Draw> alle{{kStart, alsListe(alleprim)}};
        alle.insert(alle.end(), f.ziehungen.begin(), f.ziehungen.end());
        Fixtures::writeHistory(datei(), alle);
        const TTippstatistik statistik(archiv, zeitraum(kStart, QDate(2024, 2, 28), f.samstag, f.mittwoch), deutscheMeldung);
        TAktuelleZiehung aktuell;
        // Recognisable values that no draw in the table has. The operation may replace the numbers
        // but has to leave day and position alone.
        aktuell.ziehung.setTag(QDate(2024, 2, 1));
        aktuell.ziehung.Zahlen = {9, 9, 9, 9, 9, 9, 9};
        aktuell.position = 4;
        const auto r = (statistik.*f.operation)(aktuell);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(werte(r.value), f.werte);
        EXPECT_EQ(positionen(r.value), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(r.value.Min, f.min);
        EXPECT_EQ(r.value.Max, f.max);
        EXPECT_EQ(r.value.beschriftung, f.beschriftung);
        EXPECT_TRUE(r.value.zeigtDiagrammseite);
        // These are the numbers of the last counted draw, not of the last one in the file: under
        // the weekday rule the Wednesday draw wins although a Saturday draw follows it.
        EXPECT_EQ(aktuell.ziehung.Zahlen, f.danach);
        EXPECT_EQ(aktuell.ziehung.tag(), QDate(2024, 2, 1));
        EXPECT_EQ(aktuell.position, 4);
    }
}

namespace {

// Row r holds the seven numbers after those of row r - 1, so rows 1 to 7
// hold 1 to 49 once each and rows 8 to 12 start over with 1 to 35.
std::vector<std::optional<int>> reihen(std::initializer_list<int> gefuellt) {
    // Twelve rows of seven fields in one flat list, all without a number at first.
    std::vector<std::optional<int>> felder(12 * 7);
    for (const int r : gefuellt) {
        // Row 7 ends at index 48, which gives 49; row 8 starts at index 49, where the remainder is
        // 0 and the numbers begin again at 1.
        for (int p = 0; p < 7; ++p) felder[(r - 1) * 7 + p] = ((r - 1) * 7 + p) % 49 + 1;
    }
    return felder;
}

// Expected counts as two nested ranges. With bisEins 49 and bisZwei 35, the numbers 1 to 35 count
// twice and 36 to 49 once, 84 in all.
struct Verteilung {
    const char* name;
    std::vector<std::optional<int>> felder;
    int bisEins;    // numbers 1 to bisEins count once
    int bisZwei;    // numbers 1 to bisZwei count twice (0: none)
    int summe;      // numbers counted
    std::optional<int> ohne;  // a number inside 1..bisEins that does not count
};

}  // namespace

TEST_F(TippstatistikTest, TipDistributionCountsUpToTheFirstFieldWithoutANumber) {
    auto zeile2Luecke = reihen({1, 2, 3});
    // Empties the fourth field of row 2. Ten fields lie before it, and row 3 is no longer reached
    // although it is full.
    zeile2Luecke[7 + 3].reset();
    auto ausserhalb = reihen({1, 2});
    // Puts 0 in place of the 2. Unlike an empty field, this is skipped without ending the count,
    // so 13 of the 14 fields remain.
    ausserhalb[1] = 0;
    const Verteilung faelle[] = {
        {"six rows", reihen({1, 2, 3, 4, 5, 6}), 42, 0, 42, {}},
        {"row 3 empty", reihen({1, 2, 4}), 14, 0, 14, {}},
        // Row 7's seventh number is 49.
        {"all rows", reihen({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 49, 35, 84, {}},
        {"a gap in row 2", zeile2Luecke, 10, 0, 10, {}},
        {"a number outside the game", ausserhalb, 14, 0, 13, 2},
        {"no tip", reihen({}), 0, 0, 0, {}},
    };
    for (const Verteilung& f : faelle) {
        SCOPED_TRACE(f.name);
        const TStatistikErgebnis e = TTippstatistik::Tippverteilung(f.felder, deutscheMeldung);
        ASSERT_EQ(e.balken.size(), 49);
        int summe = 0;
        for (int n = 1; n <= 49; ++n) {
            // An empty ohne never equals n. The range counted twice is tested first, because it
            // lies inside the one counted once.
            const int soll = n == f.ohne ? 0 : (n <= f.bisZwei ? 2 : (n <= f.bisEins ? 1 : 0));
            EXPECT_EQ(e.wert(n), soll) << "number " << n;
            summe += e.wert(n);
        }
        EXPECT_EQ(summe, f.summe);
        // The minimum leaves 0 only when all 49 numbers occur.
        EXPECT_EQ(e.Min, f.bisEins == 49 ? 1 : 0);
        EXPECT_EQ(e.Max, f.bisZwei > 0 ? 2 : (f.summe > 0 ? 1 : 0));
        EXPECT_EQ(e.beschriftung, QStringLiteral("Zahlenverteilung des Tippes"));
        EXPECT_TRUE(e.zeigtDiagrammseite);
    }
    // Bar index is number minus one. The colour follows the number and not its count: 47 is red
    // although row 1 does not contain it.
    const TStatistikErgebnis e = TTippstatistik::Tippverteilung(reihen({1}), deutscheMeldung);
    EXPECT_EQ(e.balken[1].farbe, Balkenfarbe::Rot);   // 2
    EXPECT_EQ(e.balken[3].farbe, Balkenfarbe::Gruen); // 4
    EXPECT_EQ(e.balken[46].farbe, Balkenfarbe::Rot);  // 47
}
