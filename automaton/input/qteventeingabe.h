#pragma once

#include "automaton/script/teingabe.h"

#include <QPointer>

class QWidget;

// Synthetic input where the system offers none (offscreen, Wayland): mouse
// events go to the widget under the point, key events to the focused
// widget, as Qt events.
class QtEventEingabe : public TEingabe {
public:
    QPoint cursorPosition() override;
    void moveCursor(QPoint screenPosition) override;
    void mouseButton(bool rightButton, bool pressed) override;
    void key(int virtualKey, bool released) override;

private:
    QPoint m_position;
    bool m_positionGesetzt = false;
    QPointer<QWidget> m_gedrueckt;  // receives the release, as a grab would
};
