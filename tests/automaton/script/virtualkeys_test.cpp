/*
 * Checks the mapping between Windows virtual key codes and Qt keys in both directions, and the
 * lookup from a character to the key that types it.
 */
#include "automaton/script/virtualkeys.h"

#include <Qt>

#include <gtest/gtest.h>

namespace {

TEST(VirtualKeys, MapsBothWaysForCommonKeys) {
    const std::pair<int, int> cases[] = {
        {0x0D, Qt::Key_Return}, {0x09, Qt::Key_Tab}, {0x41, Qt::Key_A}, {0x5A, Qt::Key_Z},
        {0x30, Qt::Key_0},      {0x70, Qt::Key_F1},  {0x25, Qt::Key_Left}, {0x2E, Qt::Key_Delete},
        {0x10, Qt::Key_Shift},  {0xBC, Qt::Key_Comma},
    };
    for (const auto& [vk, qt] : cases) {
        // The next line dereferences the result, so a missing entry has to stop the test here.
        ASSERT_TRUE(VirtualKeys::fromVirtualKey(vk)) << vk;
        EXPECT_EQ(VirtualKeys::fromVirtualKey(vk)->qtKey, qt) << vk;
        ASSERT_TRUE(VirtualKeys::fromQtKey(qt)) << qt;
        EXPECT_EQ(VirtualKeys::fromQtKey(qt)->virtualKey, vk) << qt;
    }
    // With true as second argument the digit 5 maps to the keypad's code.
    EXPECT_EQ(VirtualKeys::fromQtKey(Qt::Key_5, true)->virtualKey, 0x65);
    EXPECT_FALSE(VirtualKeys::fromVirtualKey(0xFF));
}

TEST(VirtualKeys, TranslatesCharactersWithoutShift) {
    EXPECT_EQ(VirtualKeys::virtualKeyForCharacter(u'a'), 0x41);
    EXPECT_EQ(VirtualKeys::virtualKeyForCharacter(u'A'), 0x41);
    EXPECT_EQ(VirtualKeys::virtualKeyForCharacter(u'7'), 0x37);
    // Shift is left out of the answer: "!" gives the code of the 1 key, just as "a" and "A" share
    // one.
    EXPECT_EQ(VirtualKeys::virtualKeyForCharacter(u'!'), 0x31);
    EXPECT_EQ(VirtualKeys::virtualKeyForCharacter(u' '), 0x20);
    EXPECT_FALSE(VirtualKeys::virtualKeyForCharacter(QChar(0x20AC)));
}

}  // namespace
