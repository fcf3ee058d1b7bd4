/*
 * Checks the number list file, which has one line for each of the 49 boxes: the weight of a
 * checked box, or nothing. On loading, a line with text checks its box and becomes the weight as
 * it stands.
 */
#include "analyser/tips/werteliste.h"
#include "tests/support/fixtures.h"
#include "tests/support/tempenvironment.h"

#include <gtest/gtest.h>

TEST(Werteliste, ProposedNameIsToday) {
    EXPECT_EQ(Werteliste::vorgeschlagenerName(QDate(2013, 8, 3)), QStringLiteral("20130803.vlw"));
}

TEST(Werteliste, SavesFortyNineLinesByteForByte) {
    TempEnvironment env;
    TZahlenwahl w;
    w.LinksKlick(7);
    // Every second click unchecks without changing the weight, so five clicks go through 1, 1, 2,
    // 2 and 3.
    for (int i = 0; i < 5; ++i) w.LinksKlick(13);  // checked, weight 3
    ASSERT_EQ(w.gewicht(13), QStringLiteral("3"));
    w.setGewicht(20, QStringLiteral("8"));  // unchecked: an empty line
    const QString pfad = env.path(QStringLiteral("liste.vlw"));
    ASSERT_TRUE(Werteliste::schreiben(pfad, w));
    QByteArray erwartet;
    for (int n = 1; n <= 49; ++n) erwartet += (n == 7 ? "1" : n == 13 ? "3" : "") + QByteArray("\r\n");
    EXPECT_EQ(Fixtures::fileBytes(pfad), erwartet);
}

TEST(Werteliste, ACheckedBoxWithoutWeightIsSavedAsOne) {
    TZahlenwahl w;
    w.setGeprueft(4, true);
    w.setGewicht(4, QString());
    const QStringList z = Werteliste::zeilen(w);
    EXPECT_EQ(z.size(), 49);
    EXPECT_EQ(z[3], QStringLiteral("1"));
    // Building the lines also writes the missing weight back into the boxes, so saving can change
    // w.
    EXPECT_EQ(w.gewicht(4), QStringLiteral("1"));
}

TEST(Werteliste, LoadingTenLinesChecksOnlyAmongTheFirstTen) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("zehn.vlw"));
    Fixtures::writeBytes(pfad, "2\r\n\r\n5\r\n\r\n\r\nabc\r\n\r\n\r\n\r\n1\r\n");
    TZahlenwahl w;
    for (int n : {2, 30, 49}) w.LinksKlick(n);
    ASSERT_TRUE(Werteliste::laden(w, pfad));
    EXPECT_EQ(w.gepruefte(), (std::vector<int>{1, 3, 6, 10}));
    EXPECT_EQ(w.gewicht(1), QStringLiteral("2"));
    EXPECT_EQ(w.gewicht(3), QStringLiteral("5"));
    EXPECT_EQ(w.gewicht(6), QStringLiteral("abc"));  // kept until the next click
    for (int n = 11; n <= 49; ++n) {
        EXPECT_FALSE(w.geprueft(n)) << n;
        EXPECT_EQ(w.gewicht(n), QStringLiteral("1")) << n;
    }
    EXPECT_EQ(w.gewicht(2), QStringLiteral("1"));
}

TEST(Werteliste, SavedListLoadsBackTheSame) {
    TempEnvironment env;
    TZahlenwahl w;
    // Three clicks leave 13 checked with weight 2, so a weight other than 1 makes the trip too.
    for (int n : {7, 13, 13, 13, 40}) w.LinksKlick(n);
    const QString pfad = env.path(QStringLiteral("rund.vlw"));
    ASSERT_TRUE(Werteliste::schreiben(pfad, w));
    TZahlenwahl gelesen;
    ASSERT_TRUE(Werteliste::laden(gelesen, pfad));
    EXPECT_EQ(gelesen.gepruefte(), w.gepruefte());
    for (int n : w.gepruefte()) EXPECT_EQ(gelesen.gewicht(n), w.gewicht(n));
}

TEST(Werteliste, ReadFailureNamesTheFileAndChangesNothing) {
    TempEnvironment env;
    TZahlenwahl w;
    w.LinksKlick(5);
    // A full copy, because a successful load would also reset boxes the file does not name.
    const TZahlenwahl vorher = w;
    const IoResult r = Werteliste::laden(w, env.path(QStringLiteral("fehlt.vlw")));
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.error.contains(QStringLiteral("fehlt.vlw"))) << r.error.toStdString();
    EXPECT_EQ(w, vorher);
}
