/*
 * Checks the tip text file down to its bytes, and the errors that keep it from being written. The
 * cases fill rows of a tip set, pass it on with a source giving title, tip word, last draw and
 * language, and read the file back. One test looks at the lines alone, without a file. In the
 * failure tests whatever stood at the path before must still be there.
 */
#include "analyser/output/tipptext.h"
#include "tests/analyser/tips/tipptexte.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TTippTextQuelle quelle() {
    // A Saturday draw: the tips are for the Saturday a week later.
    return {QStringLiteral("Valdrups Zahlorak"), QStringLiteral("Tipp"), QDate(2026, 12, 12),
            QLocale(QLocale::German, QLocale::Germany)};
}

QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(missing)");
}

// The heading is UTF-8, with ü as the two bytes c3 bc, and lines end in CR LF. The date is the
// draw of 12.12.2026 plus seven days.
const QByteArray kKopf =
    "Valdrups Zahlorak Tipp f\xc3\xbcr Samstag 19.12.26\r\n"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n"
    "\r\n";

}  // namespace

// The heading is written even when no row is filled. Row 5 in the last case has a blank first
// field and is left out despite its other numbers.
TEST(TippText, WritesTheFileByteForByte) {
    const struct {
        const char* fall;
        std::vector<std::pair<int, TTippTexte>> zeilen;
        QByteArray rumpf;
    } cases[] = {
        {"no row filled", {}, ""},
        {"a single-digit first number",
         {{1, texte({"5", "7", "12", "23", "34", "45", "49"})}},
         " 1. Tipp:  5    7   12   23   34   45   49\r\n"},
        {"rows in order, empty rows left out, two-digit labels",
         {{2, texte({"10", "11", "12", "13", "14", "15", "16"})},
          {5, texte({"", "1", "2", "3", "4", "5", "6"})},
          {12, texte({"1", "2", "3", "4", "5", "6", "7"})}},
         " 2. Tipp: 10   11   12   13   14   15   16\r\n"
         "12. Tipp:  1    2    3    4    5    6    7\r\n"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so no file of the case before can be mistaken for the
        // result.
        TempEnvironment umgebung;
        TTippSatz tipps;
        for (const auto& [r, felder] : c.zeilen) tipps.zeile(r).felder = felder;
        const IoResult ergebnis = TippText(umgebung.path(QStringLiteral("Tipp.txt")), tipps, quelle());
        ASSERT_TRUE(ergebnis.ok) << c.fall << ": " << ergebnis.error.toStdString();
        EXPECT_EQ(lesen(umgebung.path(QStringLiteral("Tipp.txt"))), kKopf + c.rumpf) << c.fall;
    }
}

// The locale changes the weekday and nothing else: "für" and the form of the date stay as they
// are, and the word for the tip comes from the source.
TEST(TippText, WeekdayFollowsTheLanguageAndTheTipWordTheTable) {
    TTippSatz tipps;
    tipps.zeile(3).felder = texte({"1", "2", "3", "4", "5", "6", "7"});
    TTippTextQuelle q = quelle();
    q.sprache = QLocale(QLocale::French, QLocale::France);
    q.tippWort = QStringLiteral("Pronostic");
    // A week later is 23.12.26, again a Wednesday, hence "mercredi".
    q.ziehungstag = QDate(2026, 12, 16);  // Wednesday
    const IoValue<QStringList> zeilen = TippTextZeilen(tipps, q);
    ASSERT_TRUE(zeilen.ok);
    ASSERT_EQ(zeilen.value.size(), 4);
    EXPECT_EQ(zeilen.value[0], QStringLiteral("Valdrups Zahlorak Tipp für mercredi 23.12.26"));
    EXPECT_EQ(zeilen.value[3], QStringLiteral(" 3. Pronostic:  1    2    3    4    5    6    7"));
}

// A row with its first field filled is taken as meant, so a blank or a non-number further on is an
// error that quotes the field, not a row to leave out.
TEST(TippText, AnIncompleteRowWritesNothing) {
    const struct {
        TTippTexte felder;
        const char* meldung;
    } cases[] = {
        {texte({"5", "7", "", "23", "34", "45", "49"}), "'' ist kein gültiger Integerwert"},
        {texte({"5", "7", "12", "23", "34", "45", "x9"}), "'x9' ist kein gültiger Integerwert"},
    };
    for (const auto& c : cases) {
        TempEnvironment umgebung;
        const QString pfad = umgebung.path(QStringLiteral("Tipp.txt"));
        {
            QFile alt(pfad);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("the previous text\r\n");
        }
        TTippSatz tipps;
        // A complete row ahead of the bad one shows that nothing is written until all rows have
        // been converted.
        tipps.zeile(1).felder = texte({"1", "2", "3", "4", "5", "6", "7"});
        tipps.zeile(4).felder = c.felder;
        const IoResult ergebnis = TippText(pfad, tipps, quelle());
        EXPECT_FALSE(ergebnis.ok);
        EXPECT_EQ(ergebnis.error, QString::fromUtf8(c.meldung));
        EXPECT_EQ(lesen(pfad), QByteArray("the previous text\r\n"));
    }
}

TEST(TippText, AFileThatCannotBeWrittenIsReportedAndKept) {
    TempEnvironment umgebung;
    // A folder in the file's place cannot be replaced by a file.
    const QString pfad = umgebung.path(QStringLiteral("Tipp.txt"));
    ASSERT_TRUE(QDir().mkpath(pfad));
    // An empty tip set is valid, so the folder in the way is the one reason left for the failure.
    const IoResult ergebnis = TippText(pfad, TTippSatz{}, quelle());
    EXPECT_FALSE(ergebnis.ok);
    EXPECT_TRUE(ergebnis.error.contains(QStringLiteral("Tipp.txt"))) << ergebnis.error.toStdString();
    EXPECT_TRUE(QFileInfo(pfad).isDir());
}
