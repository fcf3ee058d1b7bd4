#pragma once

#include <QDateTime>

// The time of day as the programs see it. Behind an interface so that code
// that measures delays (click scripts, timed automata) can be tested without
// waiting: tests install a clock they move by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    // The system's local time.
    static Clock& system();
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

inline Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}
