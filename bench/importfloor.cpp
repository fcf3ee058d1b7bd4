/*
 * Turns a text file of dated draw lines into a binary history of 32-byte records. Each line that
 * starts with a date is parsed in place, with daysOf and digits supplying the field values, and
 * its record joins one buffer that replaces the old history at the end. A file that cannot be read
 * or written ends the program.
 */
#include "bench/importfloor.h"

#include <QFile>

#include <cstring>

namespace ImportFloor {

namespace {

// Days since 30 December 1899 of a date of the Gregorian calendar.
long daysOf(int year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const long era = year / 400;
    const long yearOfEra = year - era * 400;
    // Months count from March, which puts the leap day at the end of the year. 1 April is month 1:
    // (153 + 2) / 5 + 1 - 1 = 31 days after 1 March.
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + 25569;  // 1 January 1970 is day 25569
}

int digits(const char*& p, const char* end) {
    int value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) value = value * 10 + (*p - '0');
    return value;
}

}  // namespace

int import(const QString& csv, const QString& history) {
    QFile in(csv);
    if (!in.open(QIODevice::ReadOnly)) qFatal("cannot read the import file");
    const QByteArray text = in.readAll();
    QByteArray out;
    out.reserve(text.size() / 2);
    int draws = 0;
    const char* p = text.constData();
    const char* const end = p + text.size();
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', end - p));
        if (!lineEnd) lineEnd = end;
        if (lineEnd - p >= 10 && p[2] == '.' && p[5] == '.') {
            const int day = (p[0] - '0') * 10 + (p[1] - '0');
            const int month = (p[3] - '0') * 10 + (p[4] - '0');
            const int year = (p[6] - '0') * 1000 + (p[7] - '0') * 100 + (p[8] - '0') * 10 + (p[9] - '0');
            char record[32] = {};
            const double date = static_cast<double>(daysOf(year, month, day));
            std::memcpy(record, &date, sizeof date);
            const char* q = p + 11;
            // digits stops at the separator and ++q steps over it, so q stands on the Superzahl
            // after the seventh number.
            for (int i = 0; i < 7; ++i, ++q) record[8 + i] = static_cast<char>(digits(q, lineEnd));
            record[15] = static_cast<char>(digits(q, lineEnd));
            ++q;
            // One digit per byte, stored as its value, so leading zeros are kept.
            for (int i = 0; q < lineEnd && *q >= '0' && *q <= '9'; ++i, ++q) record[16 + i] = *q - '0';
            ++q;
            for (int i = 0; q < lineEnd && *q >= '0' && *q <= '9'; ++i, ++q) record[23 + i] = *q - '0';
            out.append(record, sizeof record);
            ++draws;
        }
        p = lineEnd + 1;
    }
    QFile file(history);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        qFatal("cannot write the history");
    }
    return draws;
}

}  // namespace ImportFloor
