#pragma once

#include <QPoint>

// Synthetic mouse and keyboard input and the pointer position, as click and
// key lines use them. Positions are screen coordinates. Keys are Windows
// virtual-key codes, so script files stay portable (see virtualkeys.h).
class TEingabe {
public:
    virtual ~TEingabe() = default;

    virtual QPoint cursorPosition() = 0;
    virtual void moveCursor(QPoint screenPosition) = 0;
    // A button event at the current pointer position.
    virtual void mouseButton(bool rightButton, bool pressed) = 0;
    // One key event for a virtual-key code.
    virtual void key(int virtualKey, bool released) = 0;
};
