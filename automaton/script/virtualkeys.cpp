/*
 * Translates between Windows key codes, Qt keys and X11 key symbols. Regular groups are computed
 * in fromRange, and the remaining keys sit in one table. fromQtKey turns digits, letters and
 * function keys back into a code and hands it to fromVirtualKey, and otherwise searches the same
 * table, so both directions yield the same entries. virtualKeyForCharacter returns a bare code
 * that fromVirtualKey can resolve. Nothing keeps state, and an unknown key gives an empty
 * optional.
 */
#include "automaton/script/virtualkeys.h"

#include <Qt>

#include <array>

namespace VirtualKeys {

namespace {

// clang-format off
constexpr Key kFixed[] = {
    {0x08, Qt::Key_Backspace, false, 0xff08}, {0x09, Qt::Key_Tab, false, 0xff09},
    {0x0C, Qt::Key_Clear, false, 0xff0b},     {0x0D, Qt::Key_Return, false, 0xff0d},
    {0x10, Qt::Key_Shift, false, 0xffe1},     {0x11, Qt::Key_Control, false, 0xffe3},
    {0x12, Qt::Key_Alt, false, 0xffe9},       {0x13, Qt::Key_Pause, false, 0xff13},
    {0x14, Qt::Key_CapsLock, false, 0xffe5},  {0x1B, Qt::Key_Escape, false, 0xff1b},
    {0x20, Qt::Key_Space, false, 0x0020},     {0x21, Qt::Key_PageUp, false, 0xff55},
    {0x22, Qt::Key_PageDown, false, 0xff56},  {0x23, Qt::Key_End, false, 0xff57},
    {0x24, Qt::Key_Home, false, 0xff50},      {0x25, Qt::Key_Left, false, 0xff51},
    {0x26, Qt::Key_Up, false, 0xff52},        {0x27, Qt::Key_Right, false, 0xff53},
    {0x28, Qt::Key_Down, false, 0xff54},      {0x2C, Qt::Key_Print, false, 0xff61},
    {0x2D, Qt::Key_Insert, false, 0xff63},    {0x2E, Qt::Key_Delete, false, 0xffff},
    {0x5B, Qt::Key_Meta, false, 0xffeb},      {0x5C, Qt::Key_Meta, false, 0xffec},
    {0x5D, Qt::Key_Menu, false, 0xff67},
    {0x6A, Qt::Key_Asterisk, true, 0xffaa},   {0x6B, Qt::Key_Plus, true, 0xffab},
    {0x6C, Qt::Key_Comma, true, 0xffac},      {0x6D, Qt::Key_Minus, true, 0xffad},
    {0x6E, Qt::Key_Period, true, 0xffae},     {0x6F, Qt::Key_Slash, true, 0xffaf},
    {0x90, Qt::Key_NumLock, false, 0xff7f},   {0x91, Qt::Key_ScrollLock, false, 0xff14},
    {0xA0, Qt::Key_Shift, false, 0xffe1},     {0xA1, Qt::Key_Shift, false, 0xffe2},
    {0xA2, Qt::Key_Control, false, 0xffe3},   {0xA3, Qt::Key_Control, false, 0xffe4},
    {0xA4, Qt::Key_Alt, false, 0xffe9},       {0xA5, Qt::Key_AltGr, false, 0xffea},
    {0xBA, Qt::Key_Semicolon, false, 0x003b}, {0xBB, Qt::Key_Plus, false, 0x002b},
    {0xBC, Qt::Key_Comma, false, 0x002c},     {0xBD, Qt::Key_Minus, false, 0x002d},
    {0xBE, Qt::Key_Period, false, 0x002e},    {0xBF, Qt::Key_Slash, false, 0x002f},
    {0xC0, Qt::Key_QuoteLeft, false, 0x0060}, {0xDB, Qt::Key_BracketLeft, false, 0x005b},
    {0xDC, Qt::Key_Backslash, false, 0x005c}, {0xDD, Qt::Key_BracketRight, false, 0x005d},
    {0xDE, Qt::Key_Apostrophe, false, 0x0027},
};
// clang-format on

// Ranges that follow one pattern: digits, letters, keypad digits, F1 to F24.
std::optional<Key> fromRange(int vk) {
    if (vk >= 0x30 && vk <= 0x39) return Key{vk, Qt::Key_0 + (vk - 0x30), false, 0x30ul + (vk - 0x30)};
    // The key symbol is that of the small letter: 0x43 gives Qt::Key_C and 0x63, the symbol for
    // "c".
    if (vk >= 0x41 && vk <= 0x5A) return Key{vk, Qt::Key_A + (vk - 0x41), false, 0x61ul + (vk - 0x41)};
    // Keypad digits share their Qt key with the top row, so only the keypad flag tells them apart:
    // 0x65 gives Qt::Key_5, true and 0xffb5.
    if (vk >= 0x60 && vk <= 0x69) return Key{vk, Qt::Key_0 + (vk - 0x60), true, 0xffb0ul + (vk - 0x60)};
    // 0x7B is 11 past the start, which gives F12 and 0xffc9.
    if (vk >= 0x70 && vk <= 0x87) return Key{vk, Qt::Key_F1 + (vk - 0x70), false, 0xffbeul + (vk - 0x70)};
    return std::nullopt;
}

}  // namespace

std::optional<Key> fromVirtualKey(int virtualKey) {
    // The ranges and the table have no code in common, so a new table entry inside a range would
    // never be reached.
    if (auto key = fromRange(virtualKey)) return key;
    for (const Key& key : kFixed) {
        if (key.virtualKey == virtualKey) return key;
    }
    return std::nullopt;
}

std::optional<Key> fromQtKey(int qtKey, bool keypad) {
    // The flag picks the base: 7 becomes 0x67 on the keypad and 0x37 elsewhere. For letters and
    // function keys it is ignored.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return fromVirtualKey((keypad ? 0x60 : 0x30) + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return fromVirtualKey(0x41 + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return fromVirtualKey(0x70 + (qtKey - Qt::Key_F1));
    // Key and flag must both match: Qt::Key_Plus is 0x6B on the keypad and 0xBB otherwise. The
    // order of the table matters too: Qt::Key_Shift gives 0x10 because that entry stands before
    // 0xA0 and 0xA1.
    for (const Key& key : kFixed) {
        if (key.qtKey == qtKey && key.keypad == keypad) return key;
    }
    return std::nullopt;
}

std::optional<int> virtualKeyForCharacter(QChar character) {
    const char16_t c = character.unicode();
    // Both cases map to the code of the capital: "q" is 16 past "a", so it gives 0x51.
    if (c >= u'a' && c <= u'z') return 0x41 + (c - u'a');
    if (c >= u'A' && c <= u'Z') return 0x41 + (c - u'A');
    if (c >= u'0' && c <= u'9') return 0x30 + (c - u'0');
    switch (c) {
    case u' ': return 0x20;
    case u'\t': return 0x09;
    // Both line end characters mean Return, so walking through "\r\n" one character at a time
    // yields that key twice.
    case u'\r': case u'\n': return 0x0D;
    case u'\b': return 0x08;
    // From here on shifted characters map to the key they share, so ")" gives the 0 key and ":"
    // the same code as ";".
    case u')': return 0x30;
    case u'!': return 0x31;
    case u'@': return 0x32;
    case u'#': return 0x33;
    case u'$': return 0x34;
    case u'%': return 0x35;
    case u'^': return 0x36;
    case u'&': return 0x37;
    case u'*': return 0x38;
    case u'(': return 0x39;
    case u';': case u':': return 0xBA;
    case u'=': case u'+': return 0xBB;
    case u',': case u'<': return 0xBC;
    case u'-': case u'_': return 0xBD;
    case u'.': case u'>': return 0xBE;
    case u'/': case u'?': return 0xBF;
    case u'`': case u'~': return 0xC0;
    case u'[': case u'{': return 0xDB;
    case u'\\': case u'|': return 0xDC;
    case u']': case u'}': return 0xDD;
    case u'\'': case u'"': return 0xDE;
    // Characters outside this US set, such as "ä", have no code.
    default: return std::nullopt;
    }
}

}  // namespace VirtualKeys
