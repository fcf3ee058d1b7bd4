#include "automaton/host/ui/fenstermaus.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

FensterMaus::FensterMaus(QObject* parent) : QObject(parent) { QCoreApplication::instance()->installEventFilter(this); }

QPoint FensterMaus::position() { return QCursor::pos(); }

bool FensterMaus::eventFilter(QObject* watched, QEvent* event) {
    // Each event reaches the window first and then, passed on, its widgets; the window sees it once.
    if (!watched->isWindowType()) return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(event);
        if (maus->button() == Qt::LeftButton) m_gedrueckt = event->type() == QEvent::MouseButtonPress;
    }
    return false;
}
