/*
 * Runs the searches for pairs, triples and quadruples over small history files and checks the
 * bars, totals and caption they return. A search also writes into the draw passed to it: the
 * numbers of the last counted draw go in, the rest stays. The tests therefore start from a known
 * draw, gezeigt, and compare it afterwards with pruefeAktuelle. Damaged records and an unreadable
 * file cover the edges.
 */
#include "analyser/statistics/gruppensuche.h"
#include "tests/analyser/statistics/statistiktest.h"

#include <map>

namespace {

// A Saturday, Sunday, Tuesday, Wednesday and Saturday, so that the weekday boxes have something to
// separate.
const QDate kStart(2024, 1, 6), kSo(2024, 1, 7), kDi(2024, 1, 9), kMi(2024, 1, 10),
    kSa(2024, 1, 13);
using Zahlen = std::array<std::uint8_t, 7>;
// Seven equal numbers match none of the stored draws, so a search that wrote its numbers here is
// noticed.
const Zahlen kVorher{9, 9, 9, 9, 9, 9, 9};
const Zahlen kSonntag{4, 5, 6, 7, 20, 30, 40};
// The bonus number 11 forms a pair with 10, which shows that the seventh number takes part in the
// search.
const Zahlen kMittwoch{47, 48, 49, 1, 10, 20, 11};
// Here too the bonus number completes a pair: 44 with 45.
const Zahlen kSamstag{4, 5, 15, 25, 35, 45, 44};

// The draw the window shows before a search: 1.2.2024, super digit 3,
// position 17, with numbers a search replaces.
TAktuelleZiehung gezeigt() {
    TAktuelleZiehung a;
    a.ziehung.setTag(QDate(2024, 2, 1));
    a.ziehung.Zahlen = kVorher;
    a.ziehung.Superzahl = 3;
    a.position = 17;
    return a;
}

// Only the numbers change.
void pruefeAktuelle(const TAktuelleZiehung& a, const Zahlen& zahlen) {
    // The whole draw is compared, so a changed date, super digit or position fails as well.
    TAktuelleZiehung soll = gezeigt();
    soll.ziehung.Zahlen = zahlen;
    EXPECT_EQ(a.ziehung, soll.ziehung);
    EXPECT_EQ(a.position, soll.position);
}

std::vector<int> alsListe(const Zahlen& z) { return {z.begin(), z.end()}; }

// One period with its weekday boxes and the results expected of all three searches. The maps list
// just the bars that are not 0, and danach holds the numbers left in the current draw.
struct Fall {
    const char* name;
    QDate start, ende;
    bool samstag, mittwoch;
    int ziehungen;
    std::map<int, int> paare, dreier, vierer;  // start -> count; others 0
    Zahlen danach;
};

int summe(const std::map<int, int>& m) {
    int s = 0;
    for (const auto& [start, anzahl] : m) s += anzahl;
    return s;
}

class GruppensucheTest : public StatistikTest {
protected:
    void SetUp() override {
        schreiben({{kStart, {1, 2, 3, 4, 5, 6, 7}},  // the start day: never counted
                   {kSo, alsListe(kSonntag)},
                   {kDi, {30, 31, 32, 33, 34, 35, 36}},
                   {kMi, alsListe(kMittwoch)},  // 11 is the bonus number
                   {kSa, alsListe(kSamstag)}});
    }
};

void pruefen(const TStatistikErgebnis& e, const std::map<int, int>& erwartet, int balken,
             const QString& name, int ziehungen, bool automatisch) {
    // The name of the search is added to the failure messages, since one case runs this check
    // three times.
    SCOPED_TRACE(name.toStdString());
    // Asserted, not expected, because the loop indexes the bars up to this count.
    ASSERT_EQ(e.balken.size(), balken);
    int max = 0;
    for (int s = 1; s <= balken; ++s) {
        const auto it = erwartet.find(s);
        // A start missing from the map must have a bar of height 0, not a missing bar.
        const int soll = it == erwartet.end() ? 0 : it->second;
        max = std::max(max, soll);
        EXPECT_EQ(e.balken[s - 1].position, s);
        EXPECT_EQ(e.balken[s - 1].wert, soll) << "start " << s;
        EXPECT_EQ(e.balken[s - 1].farbe, Balkenfarbe::Serie);
    }
    EXPECT_EQ(e.Min, 0);
    EXPECT_EQ(e.Max, max);
    EXPECT_EQ(e.werteachseAutomatisch, automatisch);
    EXPECT_EQ(e.ziehungen, ziehungen);
    EXPECT_EQ(e.gruppen, summe(erwartet));
    // For both boxes and pairs this gives "Ziehungen: 4     Paare gefunden : 14".
    EXPECT_EQ(e.beschriftung, QStringLiteral("Ziehungen: %1     %2 gefunden : %3")
                                  .arg(ziehungen)
                                  .arg(name)
                                  .arg(summe(erwartet)));
    EXPECT_TRUE(e.zeigtDiagrammseite);
}

}  // namespace

TEST_F(GruppensucheTest, CountsRunsOfConsecutiveNumbersInTheCountedDraws) {
    // The Tuesday draw counts with both boxes set but with neither box alone: four draws together,
    // against two for Saturday and one for Wednesday. In the last case the period starts and ends
    // on the same day, and as the start day is left out, nothing is counted and the current draw
    // keeps its numbers.
    const Fall faelle[] = {
        {"the draw 4 5 6 7 20 30 40", kStart, kSo, true, true, 1,
         {{4, 1}, {5, 1}, {6, 1}}, {{4, 1}, {5, 1}}, {{4, 1}}, kSonntag},
        {"both boxes", kStart, kSa, true, true, 4,
         {{4, 2}, {5, 1}, {6, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 1},
          {10, 1}, {47, 1}, {48, 1}, {44, 1}},
         {{4, 1}, {5, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {47, 1}},
         {{4, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}},
         kSamstag},
        {"Saturdays and Sundays only", kStart, kSa, true, false, 2,
         {{4, 2}, {5, 1}, {6, 1}, {44, 1}}, {{4, 1}, {5, 1}}, {{4, 1}}, kSamstag},
        {"Wednesdays only", kStart, kSa, false, true, 1,
         {{10, 1}, {47, 1}, {48, 1}}, {{47, 1}}, {}, kMittwoch},
        {"a period without draws", kSa, kSa, true, true, 0, {}, {}, {}, kVorher},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TGruppensuche suche(archiv, zeitraum(f.start, f.ende, f.samstag, f.mittwoch),
                                  deutscheMeldung);
        TAktuelleZiehung aktuell = gezeigt();
        const auto paare = suche.Paare(aktuell);
        ASSERT_TRUE(paare) << paare.error.toStdString();
        pruefen(paare.value, f.paare, 48, QStringLiteral("Paare"), f.ziehungen, false);
        pruefeAktuelle(aktuell, f.danach);

        // Reset before the next search, since the one before has written its numbers into it.
        aktuell = gezeigt();
        const auto dreier = suche.Dreier(aktuell);
        ASSERT_TRUE(dreier);
        pruefen(dreier.value, f.dreier, 47, QStringLiteral("Dreier"), f.ziehungen, false);
        pruefeAktuelle(aktuell, f.danach);

        aktuell = gezeigt();
        const auto vierer = suche.Vierer(aktuell);
        ASSERT_TRUE(vierer);
        // Quadruples get 49 bars and an automatic value axis, unlike pairs and triples with 48 and
        // 47 bars and a fixed one.
        pruefen(vierer.value, f.vierer, 49, QStringLiteral("Vierer"), f.ziehungen, true);
        pruefeAktuelle(aktuell, f.danach);
    }
}

TEST_F(GruppensucheTest, TheHighestQuadrupleStartsNeverCount) {
    const struct {
        const char* name;
        std::vector<int> zahlen;
        QList<int> ab43;  // the bars 43 to 49
        int gruppen;
    } faelle[] = {
        {"the highest numbers", {43, 44, 45, 46, 47, 48, 49}, {1, 1, 1, 1, 0, 0, 0}, 4},
        // A damaged record holding 50 completes 47-48-49-50, which is no
        // quadruple of the game.
        {"a damaged record with 50", {46, 47, 48, 49, 50, 1, 2}, {0, 0, 0, 1, 0, 0, 0}, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Fixtures::writeHistory(datei(), {{kSo, f.zahlen}});
        TAktuelleZiehung aktuell;
        const auto r =
            TGruppensuche(archiv, zeitraum(kStart, kSa), deutscheMeldung).Vierer(aktuell);
        ASSERT_TRUE(r);
        // Bars are stored from position 1, so index 42 is the bar for 43. Of the seven bars left,
        // those for 47 to 49 have to stay 0.
        EXPECT_EQ(werte(r.value).mid(42), f.ab43);
        EXPECT_EQ(r.value.gruppen, f.gruppen);
    }
}

TEST_F(GruppensucheTest, ADrawHoldingANumberTwiceDoesNotFormTheRun) {
    // A damaged record: 4 twice hits the pair 4 three times, more than the
    // pair has numbers, so the tip check's count does not match its size;
    // the pair 3 gets its two hits from the two 4s.
    schreiben({{kSo, {4, 4, 5, 20, 30, 40, 41}}});
    TAktuelleZiehung aktuell;
    const auto r = TGruppensuche(archiv, zeitraum(kStart, kSa), deutscheMeldung).Paare(aktuell);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value.wert(4), 0);
    EXPECT_EQ(r.value.wert(3), 1);
    EXPECT_EQ(r.value.wert(40), 1);
    // The pairs starting at 3 and at 40; the latter again needs the bonus number, 41.
    EXPECT_EQ(r.value.gruppen, 2);
}

TEST_F(GruppensucheTest, AReadErrorLeavesTheCurrentDrawAlone) {
    Fixtures::writeBytes(datei(), QByteArray(40, '\1'));
    const TGruppensuche suche(archiv, zeitraum(kStart, kSa), deutscheMeldung);
    TAktuelleZiehung aktuell = gezeigt();
    // All three searches get the same current draw and run before the loop body, so the check
    // after the loop covers them together.
    for (const auto& r : {suche.Paare(aktuell), suche.Dreier(aktuell), suche.Vierer(aktuell)}) {
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error.isEmpty());
    }
    pruefeAktuelle(aktuell, kVorher);
}
