/*
 * Checks the comparison of tip rows and ticket numbers with a draw, without a window or a file.
 * Komplettcheck leaves the tip set alone and returns one result per row along with a tally and the
 * highest hit count; uebernehmen then writes that result into a set. The tests follow these two
 * steps separately, so a change to either shows on its own. Losnummernvergleich works apart from
 * the rows and compares the digits of a ticket with the two extra games of the draw.
 */
#include "analyser/evaluation/komplettcheck.h"

#include <gtest/gtest.h>

namespace {

// The numbers are not checked on the way in, which lets a test build a draw with the same number
// seven times.
TZiehung ziehung(std::array<int, 7> zahlen) {
    TZiehung z;
    z.setTag(QDate(2013, 8, 3));
    for (int i = 0; i < 7; ++i) z.Zahlen[i] = static_cast<std::uint8_t>(zahlen[i]);
    return z;
}

const TZiehung kZiehung = ziehung({3, 9, 17, 20, 31, 44, 49});

// Each call builds a new set, so a test can change one and compare it with an untouched one. Rows
// 9 to 12 stay empty.
TTippSatz beispielSatz() {
    TTippSatz satz;
    satz.zeile(1).felder = {"3", "17", "22", "31", "40", "45", "49"};  // 4 hits
    satz.zeile(2).felder = {"49", "1", "23", "7", "12", "30", "2"};    // unsorted, 1 hit
    satz.zeile(3).felder = {"1", "2", "4", "5", "6", "7", ""};         // incomplete
    satz.zeile(4).felder = {"3", "9", "17", "20", "31", "44", "49"};   // 7 hits
    satz.zeile(5).felder = {"4", "5", "6", "7", "8", "10", "11"};      // 0 hits
    satz.zeile(6).treffer = QStringLiteral("alt");                     // empty row, old result
    satz.zeile(6).quersumme = QStringLiteral("99");
    satz.zeile(7).felder = {"9", "3", "1", "2", "4", "5", "6"};        // 2 hits: the last count not shown red
    satz.zeile(8).felder = {"17", "3", "9", "1", "2", "4", "5"};       // 3 hits: the first count shown red
    return satz;
}

}  // namespace

TEST(Komplettcheck, ChecksSortsAndTalliesEveryCompleteRow) {
    const TKomplettergebnis e = Komplettcheck(beispielSatz(), kZiehung, true, {});
    ASSERT_TRUE(e.ausgefuehrt);

    // The marks belong to the sorted fields, not to the typed order. In row 2 the only hit, 49,
    // was typed first; after sorting to 1 2 7 12 23 30 49 its mark is the seventh. The sum of that
    // row is 124.
    const struct {
        int zeile;
        bool geprueft;
        TTippTexte felder;
        const char* treffer;
        bool rot;
        const char* quersumme;
        std::array<bool, 7> markiert;
    } cases[] = {
        {1, true, {"3", "17", "22", "31", "40", "45", "49"}, "4", true, "207",
         {true, true, false, true, false, false, true}},
        {2, true, {"1", "2", "7", "12", "23", "30", "49"}, "1", false, "124",
         {false, false, false, false, false, false, true}},
        {3, false, {}, "", false, "", {}},
        {4, true, {"3", "9", "17", "20", "31", "44", "49"}, "7", true, "173",
         {true, true, true, true, true, true, true}},
        {5, true, {"4", "5", "6", "7", "8", "10", "11"}, "0", false, "51", {}},
        {6, false, {}, "", false, "", {}},
        {7, true, {"1", "2", "3", "4", "5", "6", "9"}, "2", false, "30",
         {false, false, true, false, false, false, true}},
        {8, true, {"1", "2", "3", "4", "5", "9", "17"}, "3", true, "41",
         {false, false, true, false, false, true, true}},
    };
    for (const auto& c : cases) {
        const TZeilenpruefung& z = e.zeilen[c.zeile - 1];
        EXPECT_EQ(z.geprueft, c.geprueft) << c.zeile;
        // An unchecked row has no sorted fields to compare, and its table entry is left empty.
        if (c.geprueft) {
            EXPECT_EQ(z.felder, c.felder) << c.zeile;
        }
        EXPECT_EQ(z.trefferText, QString::fromLatin1(c.treffer)) << c.zeile;
        EXPECT_EQ(z.rot, c.rot) << c.zeile;
        // Sound and red share one threshold, three hits, so the same column serves for both.
        EXPECT_EQ(z.klang, c.rot) << c.zeile;
        EXPECT_EQ(z.quersumme, QString::fromLatin1(c.quersumme)) << c.zeile;
        EXPECT_EQ(z.markiert, c.markiert) << c.zeile;
    }
    EXPECT_EQ(e.hoechste, 7);
    // Rows 1, 4 and 8 reach the threshold with 4, 7 and 3 hits.
    EXPECT_EQ(e.klaenge(), 3);
    for (int n = 0; n <= 7; ++n) {
        // The six complete rows have 4, 1, 7, 0, 2 and 3 hits, one row for each count, which
        // leaves 5 and 6 without any. The 0 counts once, for row 5 alone: were incomplete or empty
        // rows tallied, it would be higher.
        const std::uint32_t erwartet = (n == 5 || n == 6) ? 0 : 1;
        EXPECT_EQ(e.zaehler.ohneBonus(n), erwartet) << n;
        EXPECT_EQ(e.zaehler.mitBonus(n), 0u) << n;
    }

    TTippSatz satz = beispielSatz();
    // Taking the result over replaces the fields of checked rows only. Row 3 keeps its six numbers
    // as typed, while row 6 loses the old result "alt" and the old sum 99 although it was not
    // checked.
    uebernehmen(satz, e);
    EXPECT_EQ(satz.zeile(2).felder, e.zeilen[1].felder);
    EXPECT_EQ(satz.zeile(2).quersumme, QStringLiteral("124"));
    EXPECT_EQ(satz.zeile(3).felder, TTippTexte({"1", "2", "4", "5", "6", "7", ""}));
    EXPECT_EQ(satz.zeile(6).treffer, QString());
    EXPECT_EQ(satz.zeile(6).quersumme, QString());
}

TEST(Komplettcheck, DoesNothingButResetWhileChecksAreOff) {
    const TKomplettergebnis e = Komplettcheck(beispielSatz(), kZiehung, false, {});
    EXPECT_FALSE(e.ausgefuehrt);
    EXPECT_TRUE(e.zaehler.leer());
    EXPECT_EQ(e.hoechste, 0);
    EXPECT_EQ(e.klaenge(), 0);
    TTippSatz satz = beispielSatz();
    // A check that did not run must not touch the set: even the old texts of row 6 survive, which
    // a check that ran would have cleared.
    uebernehmen(satz, e);
    EXPECT_EQ(satz, beispielSatz());
}

TEST(Komplettcheck, NoCompleteRowGivesZero) {
    const TKomplettergebnis e = Komplettcheck(TTippSatz{}, kZiehung, true, {});
    EXPECT_TRUE(e.ausgefuehrt);
    // A highest count of 0 also arises from complete rows without a hit; the empty tally tells the
    // two cases apart.
    EXPECT_EQ(e.hoechste, 0);
    EXPECT_TRUE(e.zaehler.leer());
}

TEST(Komplettcheck, CountsAboveSevenAreNotTallied) {
    TTippSatz satz;
    // Both fives of the row meet all seven fives of the draw, 2 x 7 = 14 hits. The text and the
    // highest count carry the 14, but the tally leaves it out.
    satz.zeile(1).felder = {"5", "5", "1", "2", "3", "4", "6"};
    const TKomplettergebnis e = Komplettcheck(satz, ziehung({5, 5, 5, 5, 5, 5, 5}), true, {});
    EXPECT_EQ(e.zeilen[0].trefferText, QStringLiteral("14"));
    EXPECT_EQ(e.hoechste, 14);
    EXPECT_TRUE(e.zaehler.leer());
}

TEST(Komplettcheck, BonusMarkIsShownAndTalliedApart) {
    TTreffer t;
    t.Anzahl = 5;
    t.Bonus = true;
    EXPECT_EQ(trefferText(t), QStringLiteral("5 + B"));
    Trefferzaehler z;
    // One count of five with the bonus and two without must land in separate counters.
    z.zaehlen(5, true);
    z.zaehlen(5, false);
    z.zaehlen(5, false);
    EXPECT_EQ(z.mitBonus(5), 1u);
    EXPECT_EQ(z.ohneBonus(5), 2u);
}

TEST(Losnummernvergleich, ShowsTheMatchingEndDigits) {
    TZiehung z = kZiehung;
    z.Spiel77 = {1, 2, 3, 4, 5, 6, 7};
    z.Super6 = {9, 3, 4, 5, 6, 7};
    TZiehung ohne = kZiehung;  // no Spiel 77 number: digits all 0
    TZiehung nurSpiel77 = z;
    nurSpiel77.Super6 = {1, 1, 1, 1, 1, 1};
    // Digits are compared place by place from the end and a differing one becomes a dash: 0204567
    // against 1234567 gives -2-4567. Without a matching last digit there is no win, so 1234560
    // stays a plain number although its first six digits agree. Super 6 looks at the last six
    // digits of the ticket, 234567 against 934567, which gives -34567.
    const struct {
        const char* was;
        TZiehung ziehung;
        TSchein schein;
        std::optional<TLosnummernAnzeige> anzeige;
    } cases[] = {
        {"no ticket number", z, {"", true, true}, std::nullopt},
        {"draw without Spiel 77", ohne, {"1234567", true, true}, std::nullopt},
        {"games not played", z, {"1234567", false, false}, TLosnummernAnzeige{"Schein Nr : 1234567", false}},
        {"Spiel 77 won", z, {"0204567", true, false}, TLosnummernAnzeige{"Spiel77: -2-4567", true}},
        {"Spiel 77 last digit differs", z, {"1234560", true, false},
         TLosnummernAnzeige{"Schein Nr : 1234560", false}},
        {"Super 6 takes precedence", z, {"1234567", true, true}, TLosnummernAnzeige{"Super6: -34567", true}},
        {"Super 6 lost, Spiel 77 stays", nurSpiel77, {"1234567", true, true},
         TLosnummernAnzeige{"Spiel77: 1234567", true}},
        {"short ticket number", z, {"12345", true, true}, TLosnummernAnzeige{"Schein Nr : 12345", false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Losnummernvergleich(c.schein, c.ziehung), c.anzeige) << c.was;
    }
    EXPECT_EQ(spiel77Text(z), QStringLiteral("1234567"));
    EXPECT_EQ(super6Text(ohne), QString());
}
