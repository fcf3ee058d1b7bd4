#pragma once

#include <QChar>

#include <optional>

// The one table between Windows virtual-key codes, which script files and
// the recorder keep so that scripts stay portable, and the keys of this
// platform: Qt keys for events sent to widgets and X11 key symbols for
// XTest.
namespace VirtualKeys {

struct Key {
    int virtualKey;
    int qtKey;        // Qt::Key
    bool keypad;      // the key is on the numeric keypad (Qt::KeypadModifier)
    unsigned long x11KeySym;
};

std::optional<Key> fromVirtualKey(int virtualKey);
// The first entry for a Qt key (the generic key for left/right pairs).
std::optional<Key> fromQtKey(int qtKey, bool keypad = false);
// The key that types the character on a US keyboard layout, ignoring the
// shift state it would need ('A' and 'a' both give the A key, '!' the 1 key).
std::optional<int> virtualKeyForCharacter(QChar character);

}  // namespace VirtualKeys
