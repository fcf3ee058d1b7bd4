/*
 * Holds back painting by switching the widget's updates off until a single-shot timer fires.
 * changed() either lets the paint through and restarts the frame clock, or arms the timer.
 * paintFrame() then enables updates and paints at once.
 */
#include "automaton/host/ui/framepacedrepaint.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

FramePacedRepaint::FramePacedRepaint(QWidget& widget) : QObject(&widget), m_widget(widget) {
    m_nextFrame.setSingleShot(true);
    connect(&m_nextFrame, &QTimer::timeout, this, &FramePacedRepaint::paintFrame);
}

void FramePacedRepaint::changed() {
    if (m_nextFrame.isActive()) return;
    const int frame = frameMs();
    if (!m_lastFrame.isValid() || m_lastFrame.hasExpired(frame)) {
        // The first change after a quiet frame paints as usual.
        m_lastFrame.start();
        return;
    }
    m_widget.setUpdatesEnabled(false);
    // With a 16 ms frame and 5 ms elapsed, the timer waits 11 ms.
    m_nextFrame.start(static_cast<int>(std::max<qint64>(0, frame - m_lastFrame.elapsed())));
}

void FramePacedRepaint::paintFrame() {
    m_widget.setUpdatesEnabled(true);
    m_widget.repaint();
    m_lastFrame.start();
}

int FramePacedRepaint::frameMs() const {
    const QScreen* screen = m_widget.screen();
    const double rate = screen ? screen->refreshRate() : 0;
    return rate >= 1 ? static_cast<int>(std::floor(1000 / rate)) : 16;
}
