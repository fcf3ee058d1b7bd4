#pragma once

#include "automaton/script/teingabe.h"

#include <memory>

// Synthetic input through the XTest extension of the X server: the events
// reach whatever window is under the pointer, as a user's would.
class X11Eingabe : public TEingabe {
public:
    // nullptr when there is no X display or it lacks XTest.
    static std::unique_ptr<X11Eingabe> open();
    ~X11Eingabe() override;

    QPoint cursorPosition() override;
    void moveCursor(QPoint screenPosition) override;
    void mouseButton(bool rightButton, bool pressed) override;
    void key(int virtualKey, bool released) override;

private:
    struct Verbindung;
    explicit X11Eingabe(std::unique_ptr<Verbindung> verbindung);
    std::unique_ptr<Verbindung> m_verbindung;
};
