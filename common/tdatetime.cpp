#include "common/tdatetime.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace TDateTime {

QDate epoch() { return QDate(1899, 12, 30); }

double fromDate(const QDate& date) { return static_cast<double>(epoch().daysTo(date)); }

QDate toDate(double value) {
    // A damaged record may hold any double. Far beyond every real date it
    // keeps its order but stays a day the calendar can count to.
    constexpr double kFarthest = 1e9;  // some 2.7 million years
    const double days = std::isnan(value) ? 0.0 : std::clamp(std::floor(value), -kFarthest, kFarthest);
    return epoch().addDays(static_cast<qint64>(days));
}

double fromDateTime(const QDateTime& dateTime) {
    const QTime t = dateTime.time();
    return fromDate(dateTime.date()) + t.msecsSinceStartOfDay() / 86400000.0;
}

QDateTime toDateTime(double value) {
    const double day = std::floor(value);
    const auto msecs = static_cast<int>(std::llround((value - day) * 86400000.0));
    return QDateTime(toDate(value), QTime::fromMSecsSinceStartOfDay(std::min(msecs, 86399999)));
}

QByteArray toBytes(double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(8, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

bool fromBytes(const QByteArray& bytes, double* value) {
    if (bytes.size() != 8) return false;
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    std::memcpy(value, &bits, sizeof bits);
    return std::isfinite(*value);
}

}  // namespace TDateTime
