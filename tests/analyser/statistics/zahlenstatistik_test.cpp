/*
 * Checks TZahlenstatistik on small histories whose results can be worked out by hand: number and
 * cross sum distributions, super digit frequencies, and how long numbers and super digits have
 * been overdue. The statistics differ in which draws they count: some include the start day and
 * some leave it out, and the weekday boxes do not affect all of them. The histories therefore
 * place draws on and just outside the limits, with numbers that reveal which draw was wrongly
 * counted. Averages are rounded with halves going to the even neighbour. The last test checks that
 * file errors reach the caller from each statistic.
 */
#include "analyser/statistics/zahlenstatistik.h"
#include "tests/analyser/statistics/statistiktest.h"

#include "common/tdatetime.h"

#include <map>

namespace {

// Saturday 30.12.2023 to Saturday 13.01.2024, around a start on Tuesday 2.1.
// and an end on Tuesday 9.1.
const QDate kVorher(2023, 12, 30), kDi(2024, 1, 2), kMi(2024, 1, 3), kSa(2024, 1, 6),
    kSo(2024, 1, 7), kDi2(2024, 1, 9), kSpaeter(2024, 1, 13);

// Values for groups of positions: {{{1, 2, 3}, 4}, ...}.
std::map<int, int> gruppiert(std::initializer_list<std::pair<std::initializer_list<int>, int>> g) {
    // A position named in two groups keeps the value of the later one.
    std::map<int, int> m;
    for (const auto& [positionen, wert] : g) {
        for (int p : positionen) m[p] = wert;
    }
    return m;
}

// A period with its weekday boxes and the expected result. After the map come four plain integers
// in the order rest, min, max, ziehungen, which are easily mixed up in the tables.
struct Fall {
    const char* name;
    QDate start, ende;
    bool samstag, mittwoch;
    std::map<int, int> werte;  // position -> value; positions not named are checked by rest
    int rest;                  // value of every position not named
    int min, max, ziehungen;
    QString beschriftung;
};

class ZahlenstatistikTest : public StatistikTest {
protected:
    // The first and the last draw lie outside the periods the tests use, and their numbers, 40 to
    // 49, occur in no other draw; a nonzero count for one of them in the distribution gives such a
    // draw away. The 7 is drawn on the start day alone, which separates statistics that count this
    // day from those that do not.
    void SetUp() override {
        schreiben({{kVorher, {40, 41, 42, 43, 44, 45, 46}},
                   {kDi, {1, 2, 3, 4, 5, 6, 7}},          // QS 28, on the start day
                   {kMi, {1, 2, 3, 4, 5, 6, 8}},          // QS 29
                   {kSa, {10, 11, 12, 13, 14, 15, 16}},   // QS 91
                   {kSo, {1, 20, 21, 22, 23, 24, 25}},    // QS 136
                   {kDi2, {30, 31, 32, 33, 34, 35, 36}},  // QS 231
                   {kSpaeter, {49, 48, 47, 46, 45, 44, 43}}});
    }
    // Builds a new statistic for each case over the same archive; period and boxes are all that
    // changes.
    TZahlenstatistik statistik(const Fall& f) const {
        return TZahlenstatistik(archiv, zeitraum(f.start, f.ende, f.samstag, f.mittwoch),
                                deutscheMeldung);
    }
    // Checks all positions from erste to letzte and the summary values. The size is asserted first
    // because the bars are then accessed by index; a wrong size ends this helper, not the test.
    static void pruefen(const Fall& f, const TStatistikErgebnis& e, int erste, int letzte) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(e.balken.size(), letzte - erste + 1);
        for (int p = erste; p <= letzte; ++p) {
            // A position missing from the map is expected to have the value of rest.
            const auto it = f.werte.find(p);
            EXPECT_EQ(e.wert(p), it == f.werte.end() ? f.rest : it->second) << "position " << p;
            // Ties the two ways of access together: the bar for position p has index p - erste.
            EXPECT_EQ(e.balken[p - erste].position, p);
        }
        EXPECT_EQ(e.Min, f.min);
        EXPECT_EQ(e.Max, f.max);
        EXPECT_EQ(e.ziehungen, f.ziehungen);
        EXPECT_EQ(e.beschriftung, f.beschriftung);
    }
};

}  // namespace

TEST_F(ZahlenstatistikTest, NumberDistributionCountsTheStartDayAndEveryWeekday) {
    // (28 + 29 + 91 + 136 + 231) / 5 = 103.
    const QString fuenf = QStringLiteral("Zahlenverteilung     Ziehungen: 5    Quersumme: 103");
    // 1 is in the draws of Tuesday 2.1., Wednesday and Sunday, hence 3. 2 to 6 are in the first
    // two of these, and the remaining numbers occur once.
    const auto alle = gruppiert({{{1}, 3},
                                 {{2, 3, 4, 5, 6}, 2},
                                 {{7, 8, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 30,
                                   31, 32, 33, 34, 35, 36},
                                  1}});
    // Numbers that were not drawn count 0, so the minimum is 0 throughout. For the draws of 7.1.
    // and 9.1. the average is (136 + 231) / 2 = 183.5, where the even neighbour is the higher one,
    // 184.
    const Fall faelle[] = {
        {"both boxes", kDi, kDi2, true, true, alle, 0, 0, 3, 5, fuenf},
        // The weekday boxes do not narrow the distribution.
        {"Saturdays only", kDi, kDi2, true, false, alle, 0, 0, 3, 5, fuenf},
        // 28 and 29 average 28.5, which rounds to the even 28.
        {"half rounds to even", kDi, kMi, true, true,
         gruppiert({{{1, 2, 3, 4, 5, 6}, 2}, {{7, 8}, 1}}), 0, 0, 2, 2,
         QStringLiteral("Zahlenverteilung     Ziehungen: 2    Quersumme: 28")},
        {"the end day counts, later draws not", kSo, kDi2, true, true,
         gruppiert({{{1, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33, 34, 35, 36}, 1}}), 0, 0, 1, 2, QStringLiteral("Zahlenverteilung     Ziehungen: 2    Quersumme: 184")},
        {"a period without draws", QDate(2024, 1, 4), QDate(2024, 1, 5), true, true, {}, 0, 0, 0,
         0, QStringLiteral("Zahlenverteilung     Ziehungen: 0")},
    };
    for (const Fall& f : faelle) {
        const auto r = statistik(f).Zahlenverteilung();
        ASSERT_TRUE(r) << r.error.toStdString();
        pruefen(f, r.value, 1, 49);
        // This statistic leaves the page as it is and fixes the value axis to its own range.
        EXPECT_FALSE(r.value.zeigtDiagrammseite);
        EXPECT_FALSE(r.value.werteachseAutomatisch);
    }
}

TEST_F(ZahlenstatistikTest, NumberBarsArePaintedRedForPrimes) {
    // Only period and boxes matter here; the expected values stay unused.
    const Fall f{"", kDi, kDi2, true, true, {}, 0, 0, 0, 0, {}};
    for (const auto& r : {statistik(f).Zahlenverteilung(), statistik(f).AusstehendeZahlen()}) {
        ASSERT_TRUE(r);
        // The colour depends on the number alone, so one list of primes holds for both statistics
        // whatever the bar heights are.
        for (const TBalken& b : r.value.balken) {
            const bool prim = QList<int>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}
                                  .contains(b.position);
            EXPECT_EQ(b.farbe, prim ? Balkenfarbe::Rot : Balkenfarbe::Gruen) << b.position;
        }
    }
}

TEST_F(ZahlenstatistikTest, OverdueNumbersSkipTheStartDayAndFollowTheWeekdayRule) {
    const QString titel = deutscheMeldung(28);
    // A number drawn in the last counted draw has the value 1, and each later counted draw adds
    // one. A number that was not drawn gets the count of draws plus one: with four draws 7 stands
    // at 5, and in a period without draws all stand at 1. The Tuesday draw counts with both boxes
    // set, but with neither box alone.
    const Fall faelle[] = {
        // Counted: Wed, Sat, Sun, Tue. 7 was drawn on the start day only.
        {"both boxes", kDi, kDi2, true, true,
         gruppiert({{{1}, 2},
                    {{2, 3, 4, 5, 6, 8}, 4},
                    {{10, 11, 12, 13, 14, 15, 16}, 3},
                    {{20, 21, 22, 23, 24, 25}, 2},
                    {{30, 31, 32, 33, 34, 35, 36}, 1}}),
         5, 1, 5, 4, titel},
        // Counted: Sat and Sun (a Sunday draw is a Saturday one).
        {"Saturdays only", kDi, kDi2, true, false,
         gruppiert({{{1, 20, 21, 22, 23, 24, 25}, 1}, {{10, 11, 12, 13, 14, 15, 16}, 2}}), 3, 1, 3,
         2, titel},
        {"Wednesdays only", kDi, kDi2, false, true,
         gruppiert({{{1, 2, 3, 4, 5, 6, 8}, 1}}), 2, 1, 2, 1, titel},
        {"a period without draws", QDate(2024, 1, 4), QDate(2024, 1, 5), true, true, {}, 1, 1, 1,
         0, titel},
    };
    for (const Fall& f : faelle) {
        const auto r = statistik(f).AusstehendeZahlen();
        ASSERT_TRUE(r) << r.error.toStdString();
        pruefen(f, r.value, 1, 49);
        EXPECT_TRUE(r.value.zeigtDiagrammseite);
    }
}

TEST_F(StatistikTest, ANumberNeverDrawnInTenCountedDrawsIsOverdueEleven) {
    // Creates the archive and appends the draws one by one, in ascending order of date.
    ASSERT_TRUE(archiv.Anlegen());
    QDate tag(2024, 1, 6);
    // Ten Saturdays. After the loop tag lies a week past the last draw and serves as the end of
    // the period.
    for (int i = 0; i < 10; ++i, tag = tag.addDays(7)) {
        TZiehung z;
        z.setTag(tag);
        // The seventh number runs from 10 to 19, so each of these occurs in exactly one draw and
        // its value tells which one. The cast is needed because braces do not allow narrowing from
        // int.
        z.Zahlen = {1, 2, 3, 4, 5, 6, static_cast<std::uint8_t>(10 + i)};
        ASSERT_TRUE(archiv.Anhaengen(z));
    }
    // The period starts on a day without a draw, so all ten draws count.
    const auto r = TZahlenstatistik(archiv, zeitraum(QDate(2024, 1, 1), tag), deutscheMeldung)
                       .AusstehendeZahlen();
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value.ziehungen, 10);
    EXPECT_EQ(r.value.wert(1), 1);   // in the last counted draw
    EXPECT_EQ(r.value.wert(19), 1);  // only in the last one
    EXPECT_EQ(r.value.wert(10), 10);  // only in the first one
    // Not drawn in ten counted draws: 10 + 1 = 11.
    EXPECT_EQ(r.value.wert(49), 11);
    EXPECT_EQ(r.value.Min, 1);
    EXPECT_EQ(r.value.Max, 11);
}

TEST_F(StatistikTest, CrossSumsRunFromTheSmallestToTheLargestThatOccurred) {
    // The start day and the Sunday have the same cross sum. If the start day were counted, the bar
    // at 28 would be 2 instead of 1.
    schreiben({{QDate(2024, 1, 6), {1, 2, 3, 4, 5, 6, 7}},            // the start day
               {QDate(2024, 1, 7), {1, 2, 3, 4, 5, 6, 7}},            // Sunday, QS 28
               {QDate(2024, 1, 10), {49, 48, 47, 46, 45, 44, 21}},    // Wednesday, QS 300
               {QDate(2024, 1, 13), {10, 11, 12, 13, 14, 15, 16}}});  // QS 91
    // bis is the largest cross sum that occurred. With both boxes the average is (28 + 300 + 91) /
    // 3 = 139.67, shown as 140. The last case starts on the day of the last draw, which is left
    // out as the start day, so nothing remains.
    const struct {
        const char* name;
        QDate start;
        bool mittwoch;
        int bis, ziehungen;
        QString beschriftung;
    } faelle[] = {
        {"both boxes", QDate(2024, 1, 6), true, 300, 3,
         QStringLiteral("Quersummenverteilung     Ziehungen: 3    Quersumme: 140")},
        // (28 + 91) / 2 = 59.5 rounds to the even 60.
        {"Saturdays only", QDate(2024, 1, 6), false, 91, 2,
         QStringLiteral("Quersummenverteilung     Ziehungen: 2    Quersumme: 60")},
        {"a period without draws", QDate(2024, 1, 13), true, 0, 0,
         QStringLiteral("Quersummenverteilung     Ziehungen: 0")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = TZahlenstatistik(archiv, zeitraum(f.start, QDate(2024, 1, 13), true,
                                                         f.mittwoch),
                                        deutscheMeldung)
                           .Quersummenverteilung();
        ASSERT_TRUE(r) << r.error.toStdString();
        const TStatistikErgebnis& e = r.value;
        EXPECT_EQ(e.beschriftung, f.beschriftung);
        EXPECT_EQ(e.ziehungen, f.ziehungen);
        EXPECT_TRUE(e.werteachseAutomatisch);
        EXPECT_TRUE(e.kategorienAutomatisch);
        EXPECT_FALSE(e.zeigtDiagrammseite);
        // Without draws there are no bars, and first() and last() must not be called on an empty
        // list.
        if (f.ziehungen == 0) {
            EXPECT_TRUE(e.balken.isEmpty());
            continue;
        }
        // One bar for each sum in the span, including those that did not occur: 28 to 300 gives
        // 273 bars, 28 to 91 gives 64.
        ASSERT_EQ(e.balken.size(), f.bis - 28 + 1);
        EXPECT_EQ(e.balken.first().position, 28);
        EXPECT_EQ(e.balken.last().position, f.bis);
        for (const TBalken& b : e.balken) {
            // The same condition fits the shorter span too, because 300 then lies beyond its last
            // bar.
            const bool gezogen = b.position == 28 || b.position == 91 || b.position == 300;
            EXPECT_EQ(b.wert, gezogen ? 1 : 0) << b.position;
            // Cross sums carry the series colour and not the red and green used for numbers.
            EXPECT_EQ(b.farbe, Balkenfarbe::Serie);
        }
    }
}

TEST_F(StatistikTest, SuperDigitFrequencyCountsSaturdaysAndWednesdaysFromTheirFirstDay) {
    // The draws that must not count have super digits of their own: 1 and 3 lie before the first
    // days, 5 and 6 fall on the wrong weekday, and 9 comes after the end. A nonzero bar names the
    // draw that slipped through. A Sunday does not pass as a Saturday here, unlike for the overdue
    // numbers.
    schreiben({{QDate(1991, 11, 30), {1, 2, 3, 4, 5, 6, 7, 1}},   // Saturday before 7.12.1991
               {QDate(1991, 12, 7), {1, 2, 3, 4, 5, 6, 7, 2}},    // first Saturday counted
               {QDate(1995, 11, 29), {1, 2, 3, 4, 5, 6, 7, 3}},   // Wednesday before 1.12.1995
               {QDate(1995, 12, 6), {1, 2, 3, 4, 5, 6, 7, 4}},    // first Wednesday counted
               {QDate(1995, 12, 10), {1, 2, 3, 4, 5, 6, 7, 5}},   // Sunday: never
               {QDate(1995, 12, 12), {1, 2, 3, 4, 5, 6, 7, 6}},   // Tuesday: never
               {QDate(1995, 12, 16), {1, 2, 3, 4, 5, 6, 7, 2}},   // Saturday
               {QDate(1996, 1, 6), {1, 2, 3, 4, 5, 6, 7, 9}}});   // after the end
    // With both boxes, digit 2 comes from the two Saturdays that count and digit 4 from the
    // Wednesday. Start and end day are both included, as the two cases on 6.12.1995 show.
    const struct {
        const char* name;
        QDate start, ende;
        bool samstag, mittwoch;
        std::map<int, int> werte;
        int max;
    } faelle[] = {
        {"both boxes", QDate(1990, 1, 1), QDate(1995, 12, 31), true, true, {{2, 2}, {4, 1}}, 2},
        {"Saturdays only", QDate(1990, 1, 1), QDate(1995, 12, 31), true, false, {{2, 2}}, 2},
        {"Wednesdays only", QDate(1990, 1, 1), QDate(1995, 12, 31), false, true, {{4, 1}}, 1},
        {"a later start counts its own day", QDate(1995, 12, 6), QDate(1995, 12, 31), true, true,
         {{2, 1}, {4, 1}}, 1},
        {"the end day counts", QDate(1990, 1, 1), QDate(1995, 12, 6), true, true,
         {{2, 1}, {4, 1}}, 1},
        {"a period without draws", QDate(1996, 2, 1), QDate(1996, 3, 1), true, true, {}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = TZahlenstatistik(archiv, zeitraum(f.start, f.ende, f.samstag, f.mittwoch),
                                        deutscheMeldung)
                           .SuperzahlHaeufigkeit();
        ASSERT_TRUE(r) << r.error.toStdString();
        ASSERT_EQ(positionen(r.value), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        for (int d = 0; d <= 9; ++d) {
            // Digits not named in the case are expected to be 0.
            const auto it = f.werte.find(d);
            EXPECT_EQ(r.value.wert(d), it == f.werte.end() ? 0 : it->second) << d;
        }
        EXPECT_EQ(r.value.Min, 0);
        EXPECT_EQ(r.value.Max, f.max);
        EXPECT_EQ(r.value.beschriftung, deutscheMeldung(3));
        EXPECT_FALSE(r.value.zeigtDiagrammseite);
    }
}

TEST_F(StatistikTest, SuperDigitOverdueStartsAfterTheFirstOfAugust1995) {
    // Each draw has its own super digit. 1 belongs to the draw before the first day that counts,
    // so it has to look like a digit that was not drawn.
    schreiben({{QDate(1995, 7, 29), {1, 2, 3, 4, 5, 6, 7, 1}},   // before 1.8.1995
               {QDate(1995, 8, 2), {1, 2, 3, 4, 5, 6, 7, 2}},    // Wednesday
               {QDate(1995, 8, 5), {1, 2, 3, 4, 5, 6, 7, 3}},    // Saturday
               {QDate(1995, 8, 8), {1, 2, 3, 4, 5, 6, 7, 4}}});  // Tuesday
    // The last counted draw gives 1, the one before it 2. A digit that was not drawn gets the
    // number of counted draws, not one more as for the numbers. With three draws, 4 stands at 1, 3
    // at 2, and both the undrawn digits and 2, from the oldest draw, at 3. Without counted draws
    // all stand at 0.
    const struct {
        const char* name;
        QDate start;
        bool samstag, mittwoch;
        QList<int> werte;
        int min, max;
    } faelle[] = {
        {"both boxes", QDate(1990, 1, 1), true, true, {3, 3, 3, 2, 1, 3, 3, 3, 3, 3}, 1, 3},
        {"Saturdays only", QDate(1990, 1, 1), true, false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 1},
        {"the start day is left out", QDate(1995, 8, 2), true, true,
         {2, 2, 2, 2, 1, 2, 2, 2, 2, 2}, 1, 2},
        {"a period without draws", QDate(1995, 8, 8), true, true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = TZahlenstatistik(archiv,
                                        zeitraum(f.start, QDate(1995, 12, 31), f.samstag,
                                                 f.mittwoch),
                                        deutscheMeldung)
                           .SuperzahlAusstehend();
        ASSERT_TRUE(r) << r.error.toStdString();
        EXPECT_EQ(positionen(r.value), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(werte(r.value), f.werte);
        EXPECT_EQ(r.value.Min, f.min);
        EXPECT_EQ(r.value.Max, f.max);
        EXPECT_EQ(r.value.beschriftung, deutscheMeldung(38));
        EXPECT_TRUE(r.value.zeigtDiagrammseite);
    }
}

TEST_F(StatistikTest, EverySuperDigitZero) {
    // The same digit in all three draws: its frequency is the number of draws, and it was last
    // seen in the newest one.
    schreiben({{QDate(2024, 1, 6), {1, 2, 3, 4, 5, 6, 7, 0}},
               {QDate(2024, 1, 10), {1, 2, 3, 4, 5, 6, 7, 0}},
               {QDate(2024, 1, 13), {1, 2, 3, 4, 5, 6, 7, 0}}});
    const TZahlenstatistik s(archiv, zeitraum(QDate(2024, 1, 1), QDate(2024, 1, 31)),
                             deutscheMeldung);
    const auto haeufigkeit = s.SuperzahlHaeufigkeit();
    const auto ausstehend = s.SuperzahlAusstehend();
    ASSERT_TRUE(haeufigkeit);
    ASSERT_TRUE(ausstehend);
    EXPECT_EQ(werte(haeufigkeit.value), (QList<int>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // 0 is in the last draw and stands at 1; the others stand at the number of counted draws, 3.
    EXPECT_EQ(werte(ausstehend.value), (QList<int>{1, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
}

TEST_F(StatistikTest, AMissingOrDamagedFileYieldsItsErrorForEveryStatistic) {
    // Constructed before any file exists. The same object is used for both rounds, so each call
    // has to open the file anew and report what it finds.
    const TZahlenstatistik s(archiv, zeitraum(QDate(2024, 1, 1), QDate(2024, 1, 31)),
                             deutscheMeldung);
    // The missing file has to come first, as the second round creates the damaged one.
    for (const bool beschaedigt : {false, true}) {
        if (beschaedigt) Fixtures::writeBytes(datei(), QByteArray(33, '\1'));
        // All five statistics are run before their results are compared; each has to fail and name
        // the file.
        for (const auto& r : {s.Zahlenverteilung(), s.AusstehendeZahlen(),
                              s.Quersummenverteilung(), s.SuperzahlHaeufigkeit(),
                              s.SuperzahlAusstehend()}) {
            EXPECT_FALSE(r);
            EXPECT_TRUE(r.error.contains(QStringLiteral("ZahlenTir7.dat"))) << r.error.toStdString();
        }
    }
}
