/*
 * Checks the two conversions between a row's field texts and the numbers checked in the selection.
 */
#include "analyser/tips/tippedit.h"
#include "tests/analyser/tips/tipptexte.h"

#include <gtest/gtest.h>

TEST(TippEdit, MarksTheFieldsUpToTheFirstEmptyOne) {
    EXPECT_EQ(TippEdit::Markierungen(texte({"3", "11", "", "25", "30", "41", "46"})), (std::vector<int>{3, 11}));
    EXPECT_EQ(TippEdit::Markierungen(texte({"3", "11", "17", "25", "30", "41", "46"})),
              (std::vector<int>{3, 11, 17, 25, 30, 41, 46}));
    EXPECT_TRUE(TippEdit::Markierungen(texte({"", "11"})).empty());
}

// Five numbers fill fields 1 to 5 in sorted order and leave 6 and 7. Of nine numbers, 8 and 9 do
// not appear.
TEST(TippEdit, WritesCheckedNumbersAscendingAndKeepsTheRest) {
    const TTippTexte alt = texte({"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(TippEdit::Uebernehmen(alt, {40, 9, 22, 13, 31}), texte({"9", "13", "22", "31", "40", "6", "7"}));
    EXPECT_EQ(TippEdit::Uebernehmen(alt, {1, 2, 3, 4, 5, 6, 7, 8, 9}), alt);
    EXPECT_EQ(TippEdit::Uebernehmen(alt, {}), alt);
}
