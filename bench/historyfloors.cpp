/*
 * Computes counts, sums and single-draw look-ups straight from the bytes of a history file made of
 * 32-byte records. readFile drives everything: it passes each record to a lambda, whose return
 * value says whether to go on. The counting functions always go on to the end, while the look-ups
 * share firstWhere, which stops at its hit. Nothing is kept between calls, so each one opens and
 * reads the file anew.
 */
#include "bench/historyfloors.h"

#include <QFile>

#include <bit>
#include <cmath>
#include <cstring>

namespace HistoryFloors {

namespace {

// Bytes 0 to 7 hold the date as a double, 8 to 14 the seven numbers, 15 the Superzahl, 16 to 22
// Spiel77 and 23 to 28 Super6.
constexpr int kRecord = 32;

// Reads the whole file in large blocks and hands each record's bytes and
// position on, until the visitor returns false.
template <typename Record>
void readFile(const QString& path, Record&& record) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) qFatal("cannot read the history");
    // A whole multiple of the record size, so that a full block ends on a record boundary and no
    // record is split between two reads.
    std::vector<char> buffer(kRecord * 4096);
    int position = 0;
    for (qint64 n; (n = file.read(buffer.data(), static_cast<qint64>(buffer.size()))) > 0;) {
        // Bytes after the last whole record are passed over: 70 bytes give records at 0 and 32,
        // and the last 6 are ignored.
        for (qint64 off = 0; off + kRecord <= n; off += kRecord) {
            if (!record(reinterpret_cast<const unsigned char*>(buffer.data() + off), position++)) return;
        }
    }
}

double dateOf(const unsigned char* record) {
    double date;
    std::memcpy(&date, record, sizeof date);
    // A NaN would fail both range comparisons in numbersCounted and so be counted; as 0 it is an
    // ordinary date.
    return std::isfinite(date) ? date : 0;
}

TZahlenmaske maskOf(const unsigned char* record) {
    TZahlenmaske mask = 0;
    for (int i = 8; i < 15; ++i) mask |= TZahlenmaske{1} << record[i];
    // Number n sits at bit n. Bit 0 is cleared because a zero byte is no number.
    return mask & ~TZahlenmaske{1};
}

TFundstelle found(const unsigned char* record, int position) {
    TFundstelle f;
    f.gefunden = true;
    f.position = position;
    f.ziehung.Datum = dateOf(record);
    for (int i = 0; i < 7; ++i) f.ziehung.Zahlen[i] = record[8 + i];
    f.ziehung.Superzahl = record[15];
    for (int i = 0; i < 7; ++i) f.ziehung.Spiel77[i] = record[16 + i];
    for (int i = 0; i < 6; ++i) f.ziehung.Super6[i] = record[23 + i];
    return f;
}

}  // namespace

std::array<int, 256> bytesCounted(const QString& path) {
    std::array<int, 256> count{};
    readFile(path, [&](const unsigned char* record, int) {
        for (int i = 8; i < 15; ++i) ++count[record[i]];
        return true;
    });
    return count;
}

Distribution numbersCounted(const QString& path, double from, double to) {
    // Locals, not the result's fields: a count stored through an index could
    // be any of them, and the compiler would keep them all in memory.
    std::array<int, 49> count{};
    int draws = 0;
    qint64 crossSums = 0;
    readFile(path, [&](const unsigned char* record, int) {
        const double date = dateOf(record);
        if (date < from || date > to) return true;
        ++draws;
        for (int i = 8; i < 15; ++i) {
            const int n = record[i];
            if (n >= 1 && n <= 49) ++count[n - 1];
            crossSums += n;
        }
        return true;
    });
    Distribution d;
    d.count = count;
    d.draws = draws;
    d.crossSums = crossSums;
    return d;
}

Groups groupsCounted(const QString& path, int size, int starts, int bars, double from, double to) {
    std::array<int, 64> count{};
    int draws = 0;
    int groups = 0;
    // Bits 1 to `starts`: for 48, 2 << 48 less 1 sets bits 0 to 48, and bit 0 is then taken out.
    const TZahlenmaske allowed = ((TZahlenmaske{2} << starts) - 1) & ~TZahlenmaske{1};
    readFile(path, [&](const unsigned char* record, int) {
        const double date = dateOf(record);
        if (date <= from || date > to) return true;
        ++draws;
        const TZahlenmaske draw = maskOf(record);
        TZahlenmaske runs = draw;
        // Keeps a bit only if the next size - 1 numbers were drawn too. With 5, 6 and 7 drawn,
        // size 2 leaves 5 and 6, size 3 only 5.
        for (int k = 1; k < size; ++k) runs &= draw >> k;
        runs &= allowed;
        groups += std::popcount(runs);
        for (; runs != 0; runs &= runs - 1) ++count[std::countr_zero(runs)];
        return true;
    });
    Groups g;
    g.count.assign(count.begin() + 1, count.begin() + 1 + bars);
    g.draws = draws;
    g.groups = groups;
    return g;
}

long long hitsSummed(const QString& path, const std::array<TZahlenmaske, 12>& tips, qint64 from, qint64 to) {
    constexpr qint64 kEpoch = 2415019;  // Julian day of 30 December 1899, a Saturday
    long long sum = 0;
    readFile(path, [&](const unsigned char* record, int) {
        const qint64 day = kEpoch + static_cast<qint64>(std::floor(dateOf(record)));
        if (day < from || day > to) return true;
        // The remainder is negative for days before the epoch; adding 7 mends that: -1 becomes 6,
        // a Friday.
        const qint64 weekday = ((day - kEpoch) % 7 + 7) % 7;  // 0 Saturday, 1 Sunday, 4 Wednesday
        if (weekday != 0 && weekday != 1 && weekday != 4) return true;
        const TZahlenmaske draw = maskOf(record);
        for (const TZahlenmaske tip : tips) sum += std::popcount(tip & draw);
        return true;
    });
    return sum;
}

namespace {

// The first record for which `wanted` holds, else the last one.
template <typename Wanted>
TFundstelle firstWhere(const QString& path, Wanted&& wanted) {
    const qint64 records = QFile(path).size() / kRecord;
    TFundstelle result;
    readFile(path, [&](const unsigned char* record, int position) {
        // The last whole record is taken even if it does not match. In an empty file the lambda
        // never runs and the result stays as constructed.
        if (!wanted(record, position) && position + 1 < records) return true;
        result = found(record, position);
        return false;
    });
    return result;
}

}  // namespace

TFundstelle firstFrom(const QString& path, double date) {
    return firstWhere(path, [date](const unsigned char* record, int) { return dateOf(record) >= date; });
}

TFundstelle atPosition(const QString& path, int wanted) {
    return firstWhere(path, [wanted](const unsigned char*, int position) { return position >= wanted; });
}

TFundstelle last(const QString& path) {
    return firstWhere(path, [](const unsigned char*, int) { return false; });
}

}  // namespace HistoryFloors
