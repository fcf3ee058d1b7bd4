/*
 * Checks the rules of the tip form without a window: what a typed text becomes, which name a field
 * has, and what clearing a set leaves alone.
 */
#include "analyser/tips/tippfeldpruefen.h"
#include "analyser/tips/ttippsatz.h"

#include <gtest/gtest.h>

// The result is a plain number from 1 to 49 or an empty text. A leading blank, plus sign or zeros
// are dropped, so 007 gives 7, but a trailing blank rejects the whole text.
TEST(TippFeldPruefen, NormalisesTypedTexts) {
    const struct {
        const char* getippt;
        const char* ergebnis;
    } cases[] = {
        {"", ""},       {"0", ""},     {"1", "1"},    {"49", "49"},  {"50", ""},
        {"07", "7"},    {"007", "7"},  {"5", "5"},    {"-3", ""},    {"+8", "8"},
        {"abc", ""},    {"4a", ""},    {"1.5", ""},   {"4,5", ""},   {" 7", "7"},
        {"7 ", ""},     {"99999999999", ""},          {"-0", ""},    {"0x1F", ""},
    };
    for (const auto& c : cases) {
        const QString ergebnis = TippFeldPruefen(QString::fromUtf8(c.getippt));
        EXPECT_EQ(ergebnis, QString::fromUtf8(c.ergebnis)) << "typed: \"" << c.getippt << "\"";
        // The window writes the result back, which runs the check once more.
        EXPECT_EQ(TippFeldPruefen(ergebnis), ergebnis) << c.getippt;
    }
}

TEST(TippFeldPruefen, TypingFiveThenZeroEmptiesAtTheSecondKeyStroke) {
    EXPECT_EQ(TippFeldPruefen(QStringLiteral("5")), QStringLiteral("5"));
    EXPECT_EQ(TippFeldPruefen(QStringLiteral("50")), QString());
}

// The numbers jump between some rows: row 5 ends at 35 and row 6 starts at 42, row 7 ends at 55
// and row 8 starts at 57, row 10 ends at 77 and row 11 starts at 94.
TEST(TTippSatz, FieldNamesFollowTheDesignNumbering) {
    const struct {
        int zeile, position;
        const char* name;
    } cases[] = {
        {1, 1, "Edit1"},   {1, 7, "Edit7"},   {2, 1, "Edit8"},    {5, 7, "Edit35"},
        {6, 1, "Edit42"},  {7, 7, "Edit55"},  {8, 1, "Edit57"},   {10, 7, "Edit77"},
        {11, 1, "Edit94"}, {12, 1, "Edit101"}, {12, 7, "Edit107"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TTippSatz::feldName(c.zeile, c.position), QString::fromLatin1(c.name));
    }
}

TEST(TTippSatz, ClearingSkipsLockedRows) {
    TTippSatz satz;
    for (int r = 1; r <= 12; ++r) {
        satz.zeile(r).felder = {"1", "2", "3", "4", "5", "6", QString::number(r + 10)};
        satz.zeile(r).treffer = QStringLiteral("2");
        satz.zeile(r).quersumme = QStringLiteral("30");
    }
    satz.zeile(2).Gesperrt = true;
    satz.zeile(12).Gesperrt = true;
    // Locked rows must match this copy in every part. The others must equal a fresh row, so
    // treffer and quersumme go along with the fields.
    const TTippSatz vorher = satz;
    satz.TippsLeeren();
    for (int r = 1; r <= 12; ++r) {
        if (r == 2 || r == 12) {
            EXPECT_EQ(satz.zeile(r), vorher.zeile(r)) << r;
        } else {
            EXPECT_EQ(satz.zeile(r), TTippZeile{}) << r;
        }
    }
}
