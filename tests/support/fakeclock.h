#pragma once

#include "common/clock.h"

#include <QDateTime>

// A clock the test sets and moves by hand.
class FakeClock : public Clock {
public:
    FakeClock() = default;
    explicit FakeClock(const QDate& heute) : m_now(heute, QTime(12, 0)) {}

    QDateTime now() const override { return m_now; }
    void set(const QDateTime& now) { m_now = now; }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }

private:
    QDateTime m_now{QDate(2026, 3, 14), QTime(12, 0)};
};
