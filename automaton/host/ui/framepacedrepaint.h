#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Repaints a widget at most once per screen frame while its content changes
// faster than that: a script at full pace changes the editor hundreds of
// times a second, and painting each change would cost more than running the
// line. Between frames the widget's updates are off; the next frame paints
// the latest state. Changes slower than the screen paint at once as before.
class FramePacedRepaint : public QObject {
    Q_OBJECT

public:
    explicit FramePacedRepaint(QWidget& widget);

    // The widget's content changed.
    void changed();
    bool waiting() const { return m_nextFrame.isActive(); }
    // The screen's frame time, rounded down.
    int frameMs() const;

private:
    void paintFrame();

    QWidget& m_widget;
    QElapsedTimer m_lastFrame;
    QTimer m_nextFrame;
};
