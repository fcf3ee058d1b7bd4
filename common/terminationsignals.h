#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, the end of the session) end
// the program the way its close command does, so settings and files are
// written. The signal only wakes the event loop; `close` runs there,
// outside the signal handler. One object per process.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void()> close, QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    void received();

    std::function<void()> m_close;
    QSocketNotifier* m_notifier = nullptr;
};
