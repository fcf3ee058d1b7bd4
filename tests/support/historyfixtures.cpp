/*
 * Builds history records as bytes, either from draws the test lists or from a seeded generator.
 * Listed draws are encoded here byte by byte, while random ones go through TZiehung::toRecord.
 */
#include "tests/support/historyfixtures.h"

#include "analyser/history/tziehung.h"
#include "common/tdatetime.h"
#include "tests/support/fixtures.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace Fixtures {

QByteArray historyBytes(std::initializer_list<Draw> draws) { return historyBytes(std::vector<Draw>(draws)); }

QByteArray historyBytes(const std::vector<Draw>& draws) {
    QByteArray out;
    for (const Draw& d : draws) {
        QByteArray record = TDateTime::toBytes(TDateTime::fromDate(d.date));
        // at() throws when a draw has fewer than seven numbers, whereas a missing eighth is stored
        // as 0.
        for (int i = 0; i < 7; ++i) record.append(static_cast<char>(d.numbers.at(i)));
        record.append(static_cast<char>(d.numbers.size() > 7 ? d.numbers[7] : 0));
        record.append(16, '\0');
        out += record;
    }
    return out;
}

void writeHistory(const QString& p, std::initializer_list<Draw> draws) {
    writeBytes(p, historyBytes(draws));
}

void writeHistory(const QString& p, const std::vector<Draw>& draws) { writeBytes(p, historyBytes(draws)); }

QByteArray randomHistory(const QDate& first, int count, QDate* next) {
    std::mt19937 zufall(4711);
    std::vector<int> kugeln(49);
    QByteArray daten;
    QDate tag = first;
    for (int i = 0; i < count; ++i) {
        // Refilled with 1 to 49 for each draw; the first seven after the shuffle are therefore
        // distinct.
        std::iota(kugeln.begin(), kugeln.end(), 1);
        std::shuffle(kugeln.begin(), kugeln.end(), zufall);
        TZiehung z;
        z.setTag(tag);
        for (int k = 0; k < 7; ++k) z.Zahlen[k] = static_cast<std::uint8_t>(kugeln[k]);
        z.Superzahl = static_cast<std::uint8_t>(zufall() % 10);
        daten += z.toRecord();
        // Saturday plus 4 days is Wednesday, and Wednesday plus 3 is Saturday. The draws keep to
        // these two days from the start only if `first` is one of them.
        tag = tag.addDays(tag.dayOfWeek() == Qt::Saturday ? 4 : 3);
    }
    // tag has already moved on, so after a last draw on Saturday this is the following Wednesday;
    // with a count of 0 it is `first`.
    if (next) *next = tag;
    return daten;
}

}  // namespace Fixtures
