/*
 * Pins the texts of the message table and the list of languages. A TMeldungen starts with the
 * built-in German texts, laden puts a loaded table in their place and zuruecksetzen brings them
 * back. Meldung reads the one table that Meldungstabelle gives the whole application. Sprachen
 * lists the languages in menu order and finds one by its number.
 */
#include "tests/analyser/shell/qtdruck.h"
#include "analyser/texte/meldung.h"
#include "analyser/texte/sprachen.h"
#include "tests/analyser/texte/meldungswaechter.h"

#include <gtest/gtest.h>

TEST(TMeldungen, DesignTableHoldsTheGermanTexts) {
    const TMeldungen m;
    ASSERT_EQ(TMeldungen::Entwurf().size(), TMeldungen::Anzahl);
    const std::vector<std::pair<int, QString>> faelle = {
        {0, QStringLiteral("Zahlenverteilung")},
        {6, QStringLiteral("Ein Treffer gefunden am :")},
        {12, QStringLiteral("Schein Nr ")},
        {17, QStringLiteral("Berechnung der ")},
        {21, QStringLiteral("aussehenden Zahlen")},
        {25, QStringLiteral("Ändern Sie die Parameter um 12 Tipps zuberechnen")},
        {27, QString()},
        {32, QStringLiteral("Ihre Glückzahl ist jetzt die ")},
        {43, QStringLiteral("Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen")},
        {50, QStringLiteral("Sollen alle Tipps gelöscht werden??")},
        {51, QStringLiteral("Alle Tipps löschen?")},
        {52, QString()},
        {53, QString()},
        {54, QStringLiteral("Scheinnummer?")},
    };
    for (const auto& [index, text] : faelle) EXPECT_EQ(m.text(index), text) << index;
    // Only the start and the end of this message are compared; the middle is left open.
    EXPECT_TRUE(m.text(55).startsWith(QStringLiteral("die Datei für die Tippübergabe")));
    EXPECT_TRUE(m.text(55).endsWith(QStringLiteral("oder starten Sie als Administrator")));
    // Only the three placeholders are empty.
    for (int i = 0; i < TMeldungen::Anzahl; ++i) {
        // A message is known by its position alone, so the empty ones have to stay: without 27,
        // each later text would move down by one.
        EXPECT_EQ(m.text(i).isEmpty(), i == 27 || i == 52 || i == 53) << i;
    }
}

TEST(TMeldungen, LoadedTableReplacesAllAndShortFilesFallBackToDesign) {
    TMeldungen m;
    // Three lines cover the messages 0 to 2. From 3 on the German texts show through, so a file
    // that is too short still leaves no gaps.
    m.laden({QStringLiteral("Number distribution"), QStringLiteral("Draws"), QString()});
    EXPECT_EQ(m.text(0), QStringLiteral("Number distribution"));
    EXPECT_EQ(m.text(1), QStringLiteral("Draws"));
    EXPECT_EQ(m.text(2), QString());  // an empty line is an empty message
    EXPECT_EQ(m.text(3), QStringLiteral("Wie oft wurden die einzelnen Superzahlen gezogen?"));
    EXPECT_EQ(m.text(54), QStringLiteral("Scheinnummer?"));
    // 55 is the last message. An index on either side of the table gives an empty text and no
    // error.
    EXPECT_EQ(m.text(-1), QString());
    EXPECT_EQ(m.text(56), QString());
    m.zuruecksetzen();
    EXPECT_EQ(m.text(0), QStringLiteral("Zahlenverteilung"));
}

TEST(TMeldungen, ApplicationTableServesMeldung) {
    // Held until the test ends, because the table changed here is shared: left loaded, it would
    // give later tests in the same process "x" as message 0.
    const Meldungswaechter waechter;
    Meldungstabelle().laden({QStringLiteral("x")});
    EXPECT_EQ(Meldung(0), QStringLiteral("x"));
    Meldungstabelle().zuruecksetzen();
    EXPECT_EQ(Meldung(12), QStringLiteral("Schein Nr "));
}

TEST(Sprachen, NumbersCodesAndMenuOrder) {
    QStringList menue, codes;
    for (const TSprache& s : Sprachen::inMenueReihenfolge()) {
        menue << s.menueEintrag;
        // Number and code are joined in menu order, so one comparison checks all three. The codes
        // are not all ISO ones: Spanish is "sp" and Czech "cz".
        codes << QString::number(s.nummer) + s.code;
    }
    EXPECT_EQ(menue.join(u','), QStringLiteral("Deutsch,Englisch,Französisch,Spanisch,Türkisch,"
                                              "Russisch,Polnisch,Tschechisch,Niederländisch"));
    EXPECT_EQ(codes.join(u','), QStringLiteral("0de,1en,2fr,3sp,4tr,5ru,8pl,7cz,6nl"));
    EXPECT_EQ(Sprachen::nachNummer(6)->code, QStringLiteral("nl"));
    // The numbers run from 0 to 8. Outside them the pointer is null, so a caller with an unchecked
    // number must test it before use.
    EXPECT_EQ(Sprachen::nachNummer(9), nullptr);
    EXPECT_EQ(Sprachen::nachNummer(-1), nullptr);
}
