/*
 * Checks how a tip file gets its proposed name, how a tip set is written, and how lines become
 * rows again. Written files are compared byte for byte with a stored sample or with bytes built in
 * the test, so a changed separator or line end shows up. Reading gives a value of its own, with
 * the rows and an optional ticket number; the rows reach a TTippSatz only through uebernehmen,
 * which two of the tests follow.
 */
#include "analyser/tips/tippdatei.h"
#include "tests/analyser/tips/tipptexte.h"
#include "tests/support/fixtures.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The samples are found through an environment variable that must be set before the binary runs.
// If it is unset the path starts at the file system root and the samples are not found.
QString daten(const QString& name) {
    return qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tests/analyser/tips/data/") + name;
}

const TTippTexte kLeer{};

}  // namespace

// Today is passed in instead of read from the clock, which gives the fallback cases a fixed
// answer: Monday the 12th and Friday the 9th both lead to 20130805, the date in heute.
TEST(TippDatei, ProposedNameFollowsTheNextDrawDay) {
    const QDate heute(2013, 8, 5);  // a Monday, different from every evaluation date below
    const struct {
        QDate auswertung;
        const char* name;
    } cases[] = {
        {QDate(2013, 8, 3), "20130807.vlt"},   // Saturday: the Wednesday after it
        {QDate(2013, 8, 4), "20130807.vlt"},   // Sunday: the Wednesday after it
        {QDate(2013, 8, 7), "20130810.vlt"},   // Wednesday: the Saturday
        {QDate(2013, 8, 12), "20130805.vlt"},  // Monday: today
        {QDate(2013, 8, 9), "20130805.vlt"},   // Friday: today
        {QDate(2013, 12, 28), "20140101.vlt"}, // Saturday across the year's end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TippDatei::vorgeschlagenerName(heute, c.auswertung), QString::fromLatin1(c.name))
            << c.auswertung.toString(Qt::ISODate).toStdString();
    }
}

TEST(TippDatei, WritesThirteenLinesByteForByte) {
    TempEnvironment env;
    TTippSatz satz;
    satz.zeile(1).felder = texte({"3", "11", "17", "25", "30", "41", "46"});
    satz.zeile(3).felder = texte({"1", "2", "3", "4", "5", "6", "7"});
    satz.zeile(12).felder = texte({"5", "", "", "", "", "", "49"});
    satz.zeile(3).treffer = QStringLiteral("4");  // results are not part of the file
    // The lock does not reach the file: the round trip test rebuilds the same bytes from field
    // texts and ticket number alone.
    satz.zeile(5).Gesperrt = true;
    const QString pfad = env.path(QStringLiteral("tipp.vlt"));
    ASSERT_TRUE(TippDatei::schreiben(pfad, satz, QStringLiteral("1234567")));
    EXPECT_EQ(Fixtures::fileBytes(pfad), Fixtures::fileBytes(daten(QStringLiteral("gespeichert.vlt"))));
}

TEST(TippDatei, EmptyRowsAreSixCommas) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("leer.vlt"));
    ASSERT_TRUE(TippDatei::schreiben(pfad, TTippSatz{}, QString()));
    QByteArray erwartet;
    // Seven empty fields need six separators. The thirteenth line is the empty ticket number, of
    // which only CR LF remains, so the file has 12 times 8 plus 2, that is 98 bytes.
    for (int i = 0; i < 12; ++i) erwartet += ",,,,,,\r\n";
    erwartet += "\r\n";
    EXPECT_EQ(Fixtures::fileBytes(pfad), erwartet);
}

TEST(TippDatei, WriteFailureNamesTheError) {
    TempEnvironment env;
    // The directory fehlt does not exist and writing does not create it, so the file cannot be
    // opened.
    const QString pfad = env.path(QStringLiteral("fehlt/tipp.vlt"));
    const IoResult r = TippDatei::schreiben(pfad, TTippSatz{}, QString());
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.error.contains(QStringLiteral("tipp.vlt"))) << r.error.toStdString();
    EXPECT_FALSE(QFile::exists(pfad));
}

// The first six fields are cut off at commas from the left and the remainder is field 7, so
// surplus commas stay inside it. The row number matters only for the colon, which is looked for in
// field 7 alone: 1,2:3,4 in row 5 keeps 2:3 as field 2.
TEST(TippDatei, SplitsLinesIntoFields) {
    const struct {
        const char* zeile;
        int reihe;
        TTippTexte felder;
    } cases[] = {
        {"3,11,17,25,30,41,46", 1, texte({"3", "11", "17", "25", "30", "41", "46"})},
        {",,,,,,", 4, kLeer},
        {"5", 1, texte({"", "", "", "", "", "", "5"})},
        {"5", 7, texte({"", "", "", "", "", "", "5"})},
        // No comma left: the fields after it stay empty, the rest goes to field 7.
        {"1,2,3", 1, texte({"1", "2", "", "", "", "", "3"})},
        {"1,2,3,4,5,6,7,8,9", 1, texte({"1", "2", "3", "4", "5", "6", "7,8,9"})},
        // The colon ends field 7 from row 3 on only.
        {"1,2,3,4,5,6,7:9", 1, texte({"1", "2", "3", "4", "5", "6", "7:9"})},
        {"1,2,3,4,5,6,7:9", 2, texte({"1", "2", "3", "4", "5", "6", "7:9"})},
        {"1,2,3,4,5,6,7:9", 3, texte({"1", "2", "3", "4", "5", "6", "7"})},
        {"1,2,3,4,5,6,7:9", 12, texte({"1", "2", "3", "4", "5", "6", "7"})},
        {"1,2:3,4", 5, texte({"1", "2:3", "", "", "", "", "4"})},
        {"", 3, kLeer},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TippDatei::zeileAufteilen(QString::fromUtf8(c.zeile), c.reihe), c.felder)
            << "line \"" << c.zeile << "\" in row " << c.reihe;
    }
}

TEST(TippDatei, ReadsShortFileWithGarbage) {
    const auto inhalt = TippDatei::lesen(daten(QStringLiteral("kurz.vlt")));
    ASSERT_TRUE(inhalt) << inhalt.error.toStdString();
    const std::vector<TTippTexte> erwartet{
        texte({"3", "11", "17", "25", "30", "41", "46"}),  // LF alone ends a line too
        texte({"", "", "", "", "", "", "5"}),
        texte({"1", "2", "3", "4", "5", "6", "7"}),
        texte({"1", "2", "3", "4", "5", "6", "7"}),
        texte({"7", "", "", "", "49", "", "12"}),
        texte({"", "1", "", "", "", "", "2"}),              // Windows-1252 letters
    };
    EXPECT_EQ(inhalt.value.reihen, erwartet);
    // A file that ends before line thirteen leaves the ticket number unset, which is not the same
    // as the empty number a blank line gives.
    EXPECT_FALSE(inhalt.value.losnummer.has_value());
}

TEST(TippDatei, ReadsTwelveRowsAndTheTicketNumberIgnoringMore) {
    const auto inhalt = TippDatei::lesen(daten(QStringLiteral("lang.vlt")));
    ASSERT_TRUE(inhalt);
    // Must stop the test on failure, because the next check reads index 11.
    ASSERT_EQ(inhalt.value.reihen.size(), 12u);
    EXPECT_EQ(inhalt.value.reihen[11], texte({"1", "2", "3", "4", "5", "6", "22"}));
    EXPECT_EQ(inhalt.value.losnummer, QStringLiteral("7654321"));
}

TEST(TippDatei, AnEmptyThirteenthLineIsAnEmptyTicketNumber) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("leer.vlt"));
    ASSERT_TRUE(TippDatei::schreiben(pfad, TTippSatz{}, QString()));
    const auto inhalt = TippDatei::lesen(pfad);
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(inhalt.value.reihen.size(), 12u);
    // An unset optional would not equal QString(), so this proves that the blank line was seen as
    // well as that it is empty.
    EXPECT_EQ(inhalt.value.losnummer, QString());
}

TEST(TippDatei, RoundTripKeepsTheRows) {
    TempEnvironment env;
    const auto inhalt = TippDatei::lesen(daten(QStringLiteral("gespeichert.vlt")));
    ASSERT_TRUE(inhalt);
    TTippSatz satz;
    TippDatei::uebernehmen(satz, inhalt.value);
    const QString pfad = env.path(QStringLiteral("wieder.vlt"));
    // TTippSatz does not carry the ticket number, so it is handed over from the read result. The
    // dereference needs a sample with a thirteenth line.
    ASSERT_TRUE(TippDatei::schreiben(pfad, satz, *inhalt.value.losnummer));
    EXPECT_EQ(Fixtures::fileBytes(pfad), Fixtures::fileBytes(daten(QStringLiteral("gespeichert.vlt"))));
}

// TippsLeeren respects locks, uebernehmen does not. Row 4 is cleared, rows 1 and 9 survive. The
// six rows of the file then replace row 1, which stays locked, while row 9 lies beyond them and
// keeps its numbers.
TEST(TippDatei, LoadingAfterClearReplacesLockedRowsTheFileHolds) {
    TTippSatz satz;
    satz.zeile(1).felder = texte({"10", "11", "12", "13", "14", "15", "16"});
    satz.zeile(1).Gesperrt = true;
    satz.zeile(9).felder = texte({"20", "21", "22", "23", "24", "25", "26"});
    satz.zeile(9).Gesperrt = true;
    satz.zeile(4).felder = texte({"30", "31", "32", "33", "34", "35", "36"});
    satz.TippsLeeren();
    EXPECT_EQ(satz.zeile(4).felder, kLeer);

    const auto inhalt = TippDatei::lesen(daten(QStringLiteral("kurz.vlt")));  // six rows
    ASSERT_TRUE(inhalt);
    TippDatei::uebernehmen(satz, inhalt.value);
    ASSERT_FALSE(inhalt.value.reihen.empty());
    EXPECT_EQ(satz.zeile(1).felder, inhalt.value.reihen[0]);
    EXPECT_TRUE(satz.zeile(1).Gesperrt);
    EXPECT_EQ(satz.zeile(9).felder, texte({"20", "21", "22", "23", "24", "25", "26"}));
    EXPECT_EQ(satz.zeile(7).felder, kLeer);
}

TEST(TippDatei, MissingFileNamesTheError) {
    const auto inhalt = TippDatei::lesen(QDir::tempPath() + QStringLiteral("/gibt-es-nicht.vlt"));
    EXPECT_FALSE(inhalt);
    EXPECT_TRUE(inhalt.error.contains(QStringLiteral("gibt-es-nicht.vlt")));
}
