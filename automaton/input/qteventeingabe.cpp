/*
 * Feeds mouse and keyboard input to this application's own widgets by sending them Qt events
 * directly. moveCursor() sets the position that the following mouseButton() calls use, and a press
 * remembers its widget for the matching release. Input without a target widget is dropped.
 */
#include "automaton/input/qteventeingabe.h"

#include "automaton/script/virtualkeys.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

QPoint QtEventEingabe::cursorPosition() {
    // Platforms without a real pointer may not keep a position we set.
    return m_positionGesetzt ? m_position : QCursor::pos();
}

void QtEventEingabe::moveCursor(QPoint screenPosition) {
    QCursor::setPos(screenPosition);
    m_position = screenPosition;
    m_positionGesetzt = true;
}

void QtEventEingabe::mouseButton(bool rightButton, bool pressed) {
    const QPoint global = cursorPosition();
    // The release goes to the widget that got the press, even if the cursor has moved off it
    // since, as with a real mouse grab.
    QWidget* ziel = pressed ? QApplication::widgetAt(global) : m_gedrueckt.data();
    if (!pressed) m_gedrueckt = nullptr;
    if (!ziel) return;
    if (pressed) m_gedrueckt = ziel;
    const Qt::MouseButton knopf = rightButton ? Qt::RightButton : Qt::LeftButton;
    QMouseEvent event(pressed ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                      QPointF(ziel->mapFromGlobal(global)), QPointF(global), knopf,
                      pressed ? Qt::MouseButtons(knopf) : Qt::MouseButtons(Qt::NoButton),
                      Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &event);
}

void QtEventEingabe::key(int virtualKey, bool released) {
    const auto taste = VirtualKeys::fromVirtualKey(virtualKey);
    if (!taste) return;
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) ziel = QApplication::activeWindow();
    if (!ziel) return;
    QString text;
    // In this range key symbols equal ASCII codes, so 0x61 gives "a". Other keys carry no text and
    // act through their Qt key code.
    if (taste->x11KeySym >= 0x20 && taste->x11KeySym < 0x7f) text = QChar(char16_t(taste->x11KeySym));
    QKeyEvent event(released ? QEvent::KeyRelease : QEvent::KeyPress, taste->qtKey,
                    taste->keypad ? Qt::KeypadModifier : Qt::NoModifier, text);
    QCoreApplication::sendEvent(ziel, &event);
}
