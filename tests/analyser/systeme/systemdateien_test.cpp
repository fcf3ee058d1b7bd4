/*
 * Writes small made-up systems to a temporary folder and reads them back, once as CSV and once as
 * a series of numbered tip files. The checks cover the row format, the split into files and the
 * error text when a file cannot be written.
 */
#include "analyser/systeme/systemdateien.h"

#include "analyser/tips/tippdatei.h"
#include "common/textfile.h"
#include "tests/support/tempenvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Tip i runs from 1+i to 7+i, so its first number tells its place in the order. Up to 29 tips stay
// within the 35 numbers.
TVerkuerztesSystem system(int tipps) {
    TVerkuerztesSystem s;
    s.zahlen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
    for (int i = 0; i < tipps; ++i) s.tipps.push_back({1 + i, 2 + i, 3 + i, 4 + i, 5 + i, 6 + i, 7 + i});
    return s;
}

TEST(Systemdateien, CsvHatEinenTippJeZeile) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("system.csv"));
    ASSERT_TRUE(Systemdateien::csvSchreiben(pfad, system(3)));
    const IoValue<QStringList> zeilen = TextFile::readLines(pfad);
    ASSERT_TRUE(zeilen.ok);
    EXPECT_EQ(zeilen.value,
              (QStringList{QStringLiteral("1,2,3,4,5,6,7"), QStringLiteral("2,3,4,5,6,7,8"), QStringLiteral("3,4,5,6,7,8,9")}));
}

// 26 tips: three files of twelve rows, the last with two tips and ten empty
// rows, each readable as a tip file.
TEST(Systemdateien, TippdateienHabenZwoelfReihenJe) {
    TempEnvironment env;
    const IoValue<QStringList> pfade =
        Systemdateien::tippdateienSchreiben(env.programDir(), QStringLiteral("20260923"), system(26), QStringLiteral("1234567"));
    ASSERT_TRUE(pfade.ok) << qPrintable(pfade.error);
    ASSERT_EQ(pfade.value.size(), 3);
    EXPECT_EQ(pfade.value[2], env.path(QStringLiteral("20260923_3.vlt")));
    const IoValue<TippDatei::Inhalt> erste = TippDatei::lesen(pfade.value[0]);
    ASSERT_TRUE(erste.ok);
    // The twelfth tip starts with 12, which shows that the first file is full and in order.
    EXPECT_EQ(erste.value.reihen[11][0], QStringLiteral("12"));
    EXPECT_EQ(erste.value.losnummer, QStringLiteral("1234567"));
    const IoValue<QStringList> letzte = TextFile::readLines(pfade.value[2]);
    ASSERT_TRUE(letzte.ok);
    // Twelve rows and one further line. After 12+12 tips this file begins with tip 25, hence 25 to
    // 31 in its first row.
    ASSERT_EQ(letzte.value.size(), 13);
    EXPECT_EQ(letzte.value[0], QStringLiteral("25,26,27,28,29,30,31"));
    EXPECT_EQ(letzte.value[1], QStringLiteral("26,27,28,29,30,31,32"));
    // An empty row keeps its six commas, so the row count stays fixed.
    EXPECT_EQ(letzte.value[2], QStringLiteral(",,,,,,"));
}

TEST(Systemdateien, EinFehlerNenntDieDatei) {
    TempEnvironment env;
    // The folder does not exist, so the very first file already fails and must be the one named.
    const QString ordner = env.path(QStringLiteral("fehlt/nicht/da"));
    const IoValue<QStringList> pfade = Systemdateien::tippdateienSchreiben(ordner, QStringLiteral("x"), system(1), {});
    EXPECT_FALSE(pfade.ok);
    EXPECT_TRUE(pfade.error.contains(QStringLiteral("x_1.vlt"))) << qPrintable(pfade.error);
}

}  // namespace
