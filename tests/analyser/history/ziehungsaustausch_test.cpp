/*
 * Checks the import and export of draws as text tables. Lines go through lesen, which returns the
 * draws sorted by date and a list of skipped lines with their reasons. The result is then either
 * compared with an archive by ImportAbgleichen, which counts the changes, or merged into it by
 * Zusammenfuehren. The last test closes the circle: export, import and merge must give back the
 * same bytes.
 */
#include "analyser/history/importbilanz.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/history/ziehungsaustausch.h"
#include "common/textfile.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/tempenvironment.h"

#include <gtest/gtest.h>

namespace {

// Widens the bytes to int, so that a failed comparison prints numbers instead of characters.
std::vector<int> zahlen(const TZiehung& z) { return {z.Zahlen.begin(), z.Zahlen.end()}; }

TEST(ZiehungsAustausch, ReadsEveryLineFormAndNamesWhatItSkips) {
    const QStringList zeilen{
        QStringLiteral("Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Zusatzzahl"),  // 1 header
        QStringLiteral("06.01.2024,1,2,3,4,5,6,7"),                                   // 2 commas
        QStringLiteral("10.01.2024;8;9;10;11;12;13;14;5"),                            // 3 semicolons, Superzahl
        QStringLiteral("2024-01-13\t15\t16\t17\t18\t19\t20\t21\t3\t1234567\t654321"), // 4 tabs, both games
        QStringLiteral("17.01.24 22 23 24 25 26 27 28 0 ; 123456"),                   // 5 blanks, two-digit year, Super 6
        QStringLiteral(""),                                                           // 6 blank: left out
        QStringLiteral("20.01.2024;1;2;3;4;5;6"),                                     // 7 six numbers
        QStringLiteral("24.01.2024;1;2;3;4;5;6;50"),                                  // 8 a 50
        QStringLiteral("10.01.2024;1;2;3;4;5;6;7"),                                   // 9 date again
        QStringLiteral("31.02.2024;1;2;3;4;5;6;7"),                                   // 10 no such day
        QStringLiteral("27.01.2024;1;2;3;4;5;6;6"),                                   // 11 twice the 6
        QStringLiteral("31.01.2024;1;2;3;4;5;6;7;x"),                                 // 12 unknown field
        QStringLiteral("03.02.2024;1;2;3;4;5;6;7;12"),                                // 13 no Superzahl digit
        QStringLiteral("07.02.20x4;1;2;3;4;5;6;7"),                                   // 14 a letter in the year
    };
    const TImportErgebnis e = ZiehungsAustausch::lesen(zeilen);

    ASSERT_EQ(e.ziehungen.size(), 4);
    EXPECT_EQ(e.ziehungen[0].tag(), QDate(2024, 1, 6));
    EXPECT_EQ(zahlen(e.ziehungen[0]), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(e.ziehungen[1].Superzahl, 5);
    EXPECT_EQ(e.ziehungen[2].tag(), QDate(2024, 1, 13));
    EXPECT_EQ(e.ziehungen[2].Spiel77, (std::array<std::uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    // The digits keep the order in which they are written, so 654321 starts with the 6.
    EXPECT_EQ(e.ziehungen[2].Super6, (std::array<std::uint8_t, 6>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(e.ziehungen[3].tag(), QDate(2024, 1, 17));
    // A single field of six digits after the Superzahl is taken as Super 6, and Spiel 77 stays
    // unset.
    EXPECT_FALSE(e.ziehungen[3].hatSpiel77());
    EXPECT_EQ(e.ziehungen[3].Super6, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));

    QStringList uebersprungen;
    for (const auto& u : e.uebersprungen) uebersprungen << QStringLiteral("%1: %2").arg(u.zeile).arg(u.grund);
    EXPECT_EQ(uebersprungen, (QStringList{
                                 "7: 6 statt sieben Zahlen",
                                 "8: die Zahl 50 liegt nicht zwischen 1 und 49",
                                 "9: das Datum 10.01.2024 stand schon in Zeile 3",
                                 "10: kein Datum: „31.02.2024“",
                                 "11: die Zahl 6 kommt zweimal vor",
                                 "12: unbekanntes Feld: „x“",
                                 "13: unbekanntes Feld: „12“",
                                 "14: kein Datum: „07.02.20x4“",
                             }));
}

// Two-digit years of lottery tables run from 1955 to 2054.
TEST(ZiehungsAustausch, TwoDigitYearsRunFrom1955To2054) {
    const struct {
        const char* datum;
        QDate tag;
    } faelle[] = {
        {"17.01.54", QDate(2054, 1, 17)}, {"17.01.55", QDate(1955, 1, 17)},
        {"17.01.99", QDate(1999, 1, 17)}, {"17.01.00", QDate(2000, 1, 17)},
    };
    for (const auto& f : faelle) {
        const TImportErgebnis e =
            ZiehungsAustausch::lesen({QString::fromLatin1(f.datum) + QStringLiteral(";1;2;3;4;5;6;7")});
        ASSERT_EQ(e.ziehungen.size(), 1) << f.datum;
        EXPECT_EQ(e.ziehungen[0].tag(), f.tag) << f.datum;
    }
}

// The later date comes first in the input, so the order of the result can only come from sorting.
TEST(ZiehungsAustausch, DrawsComeOutInDateOrderWhateverTheFileOrder) {
    const TImportErgebnis e = ZiehungsAustausch::lesen(
        {QStringLiteral("13.01.2024;1;2;3;4;5;6;7"), QStringLiteral("06.01.2024;1;2;3;4;5;6;7")});
    ASSERT_EQ(e.ziehungen.size(), 2);
    EXPECT_EQ(e.ziehungen[0].tag(), QDate(2024, 1, 6));
    EXPECT_TRUE(e.uebersprungen.isEmpty());  // a first line with a date is no header
}

// The line reader has to drop the byte-order mark, or the first header field would not begin with
// its quote. Each line may use its own separator, here semicolons and then commas.
TEST(ZiehungsAustausch, ReadsQuotedFieldsAsSpreadsheetsSaveThem) {
    TempEnvironment env;
    const QString csv = env.path(QStringLiteral("tabelle.csv"));
    // A byte-order mark, every field quoted, a quoted header.
    Fixtures::writeBytes(csv, QByteArray("\xEF\xBB\xBF\"Datum\";\"Zahl 1\"\r\n"
                                         "\"17.12.2025\";\"3\";\"8\";\"15\";\"22\";\"30\";\"41\";\"49\";\"5\"\r\n"
                                         "\"20.12.2025\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"\r\n"
                                         "\"24.12.2025\";\"1\";\"2\"\"\";\"3\"\r\n"));
    const auto zeilen = TextFile::readLines(csv);
    ASSERT_TRUE(zeilen);
    const TImportErgebnis e = ZiehungsAustausch::lesen(zeilen.value);
    ASSERT_EQ(e.ziehungen.size(), 2);
    EXPECT_EQ(e.ziehungen[0].tag(), QDate(2025, 12, 17));
    EXPECT_EQ(zahlen(e.ziehungen[0]), (std::vector<int>{3, 8, 15, 22, 30, 41, 49}));
    EXPECT_EQ(e.ziehungen[0].Superzahl, 5);
    EXPECT_EQ(e.ziehungen[1].tag(), QDate(2025, 12, 20));
    ASSERT_EQ(e.uebersprungen.size(), 1);
    // Only the outer quotes are removed. The doubled quote inside the field stays as it is, so the
    // field is no number and the message shows it unchanged.
    EXPECT_EQ(e.uebersprungen[0].grund, QStringLiteral("keine Zahl: „2\"\"“"));
}

// The last argument is the latest day accepted. Here it is 18 December 2025, so the draw of the
// day before passes and the one in 2027 is reported with its line number.
TEST(ZiehungsAustausch, ADrawAfterTheLastPossibleDayIsSkipped) {
    const TImportErgebnis e = ZiehungsAustausch::lesen(
        {QStringLiteral("17.12.2025;1;2;3;4;5;6;7"), QStringLiteral("01.01.2027;1;2;3;4;5;6;7")}, {},
        QDate(2025, 12, 18));
    ASSERT_EQ(e.ziehungen.size(), 1);
    EXPECT_EQ(e.ziehungen[0].tag(), QDate(2025, 12, 17));
    ASSERT_EQ(e.uebersprungen.size(), 1);
    EXPECT_EQ(e.uebersprungen[0].zeile, 2);
    EXPECT_EQ(e.uebersprungen[0].grund, QStringLiteral("das Datum 01.01.2027 liegt in der Zukunft"));
}

TEST(ImportBilanz, CountsNewReplacedAndUnchangedDrawsAndKeepsOnlyTheChanges) {
    TempEnvironment env;
    const QString datei = env.path(QStringLiteral("ZahlenTir7.dat"));
    TZiehungsArchiv archiv(datei);
    const TImportErgebnis e = ZiehungsAustausch::lesen({QStringLiteral("06.01.2024;1;2;3;4;5;6;7"),
                                                        QStringLiteral("10.01.2024;41;42;43;44;45;46;47"),
                                                        QStringLiteral("13.01.2024;8;9;10;11;12;13;14")});
    // A missing history is no error: the comparison succeeds and counts all three draws as new.
    const auto leer = ImportAbgleichen(archiv, e.ziehungen);  // no history file yet
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer.value.neu, 3);
    // Now 6 January is stored with the same numbers, 10 January with others and 13 January not at
    // all, which gives one draw for each of the three counters.
    Fixtures::writeHistory(datei, {{QDate(2024, 1, 6), {1, 2, 3, 4, 5, 6, 7}},
                                   {QDate(2024, 1, 10), {8, 9, 10, 11, 12, 13, 14}}});
    const auto bilanz = ImportAbgleichen(archiv, e.ziehungen);
    ASSERT_TRUE(bilanz);
    EXPECT_EQ(bilanz.value.neu, 1);
    EXPECT_EQ(bilanz.value.ersetzt, 1);
    EXPECT_EQ(bilanz.value.unveraendert, 1);
    // The unchanged draw of 6 January is left out, so only the replaced and the new one remain, in
    // date order.
    EXPECT_EQ(bilanz.value.aenderungen, (QList<TZiehung>{e.ziehungen[1], e.ziehungen[2]}));
}

// The imported draws fall before, on and after the stored dates of 2024. Three stored and three
// imported draws share one date, so five remain. The Wednesday draw of 1986 survives, whereas
// Eintragen would drop it in a rewrite.
TEST(ZiehungsAustausch, MergingReplacesStoredDatesAndKeepsTheRest) {
    TempEnvironment env;
    const QString datei = env.path(QStringLiteral("ZahlenTir7.dat"));
    Fixtures::writeHistory(datei, {{QDate(1986, 5, 28), {1, 2, 3, 4, 5, 6, 7}},  // an old Wednesday draw stays
                                   {QDate(2024, 1, 10), {8, 9, 10, 11, 12, 13, 14}},
                                   {QDate(2024, 1, 20), {15, 16, 17, 18, 19, 20, 21}}});
    const TImportErgebnis e = ZiehungsAustausch::lesen({QStringLiteral("06.01.2024;1;2;3;4;5;6;7"),
                                                        QStringLiteral("10.01.2024;41;42;43;44;45;46;47"),
                                                        QStringLiteral("30.01.2024;1;2;3;4;5;6;7")});
    TZiehungsArchiv archiv(datei);
    ASSERT_TRUE(archiv.Zusammenfuehren(e.ziehungen));
    QList<QDate> tage;
    QList<int> erste;
    ASSERT_TRUE(archiv.Durchlaufen({}, [&](const TZiehung& z) { tage << z.tag(); erste << z.Zahlen[0]; }));
    EXPECT_EQ(tage, (QList<QDate>{QDate(1986, 5, 28), QDate(2024, 1, 6), QDate(2024, 1, 10), QDate(2024, 1, 20),
                                  QDate(2024, 1, 30)}));
    // The 41 in third place shows that the imported draw of 10 January replaced the stored one,
    // which began with 8.
    EXPECT_EQ(erste, (QList<int>{1, 1, 41, 15, 1}));
    EXPECT_FALSE(QFile::exists(archiv.einfuegeKopie()));
}

// Comparing whole files covers the dates, the extra games and the reserved bytes of each record,
// and not just the fields the table shows.
TEST(ZiehungsAustausch, AnImportOfTheExportGivesTheSameHistoryFile) {
    TempEnvironment env;
    const QString original = env.path(QStringLiteral("original.dat"));
    QByteArray bytes = Fixtures::randomHistory(QDate(1955, 10, 9), 600);
    // Every form of the extra games: none, only Spiel 77, only Super 6, both.
    for (int i = 0; i < 600; ++i) {
        char* satz = bytes.data() + i * TZiehung::RecordSize;
        // Spiel 77 starts at byte 16, after 8 bytes of date, seven numbers and the Superzahl. The
        // remainder i % 4 works as two bits: 1 fills Spiel 77, 2 fills Super 6, 3 fills both and 0
        // neither.
        for (int d = 0; d < 7; ++d) satz[16 + d] = static_cast<char>(i % 4 & 1 ? (i + d) % 10 : 0);
        // Super 6 follows at byte 23. Record 10 gets the digits 0 1 2 3 4 5, so a table that lost
        // the leading zero would fail the comparison.
        for (int d = 0; d < 6; ++d) satz[23 + d] = static_cast<char>(i % 4 & 2 ? (i * 3 + d) % 10 : 0);
    }
    Fixtures::writeBytes(original, bytes);
    QList<TZiehung> alle;
    ASSERT_TRUE(TZiehungsArchiv(original).Durchlaufen({}, [&](const TZiehung& z) { alle << z; }));
    const QString csv = env.path(QStringLiteral("ziehungen.csv"));
    ASSERT_TRUE(ZiehungsAustausch::schreiben(csv, alle));

    const auto zeilen = TextFile::readLines(csv);
    ASSERT_TRUE(zeilen);
    const TImportErgebnis e = ZiehungsAustausch::lesen(zeilen.value);
    EXPECT_TRUE(e.uebersprungen.isEmpty());
    const QString neu = env.path(QStringLiteral("ZahlenTir7.dat"));
    // The target does not exist yet, so the merge also has to create the file.
    ASSERT_TRUE(TZiehungsArchiv(neu).Zusammenfuehren(e.ziehungen));
    EXPECT_EQ(Fixtures::fileBytes(neu), bytes);
    // Into the history it came from, it changes nothing.
    ASSERT_TRUE(TZiehungsArchiv(original).Zusammenfuehren(e.ziehungen));
    EXPECT_EQ(Fixtures::fileBytes(original), bytes);
}

}  // namespace
