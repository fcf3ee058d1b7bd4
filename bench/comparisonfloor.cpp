/*
 * Reads the whole file into day numbers and bit sets, then counts pairs of draws by the popcount
 * of their ANDed sets.
 */
#include "bench/comparisonfloor.h"

#include <QFile>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ComparisonFloor {

Table compare(const QString& path, int first) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read the history");
    const QByteArray bytes = file.readAll();
    const int n = static_cast<int>(bytes.size() / 32);
    std::vector<std::uint64_t> masks(n);
    std::vector<double> days(n);
    for (int i = 0; i < n; ++i) {
        const auto* record = reinterpret_cast<const unsigned char*>(bytes.constData()) + 32 * i;
        std::memcpy(&days[i], record, sizeof(double));
        // Drops the fraction, so that draws of one day compare equal below.
        days[i] = std::floor(days[i]);
        std::uint64_t mask = 0;
        for (int k = 8; k < 15; ++k) mask |= std::uint64_t{1} << record[k];
        masks[i] = mask;
    }
    Table t;
    for (int c = first; c < n - 1; ++c) {
        // Relies on ascending days: the scan stops at the first draw that is not from an earlier
        // day.
        for (int i = 0; i < c && days[i] < days[c]; ++i) ++t.counts[0][std::popcount(masks[c] & masks[i])];
        for (int k = 1; k <= 3 && c + k < n; ++k) ++t.counts[k][std::popcount(masks[c] & masks[c + k])];
    }
    return t;
}

}  // namespace ComparisonFloor
