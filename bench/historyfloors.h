#pragma once

#include "analyser/history/tziehungsarchiv.h"
#include "analyser/history/zahlenmaske.h"

#include <QString>

#include <array>
#include <vector>

// The least any pass over the history file can cost for the same result:
// the file read in large blocks, each record's bytes looked at where they
// lie, no bounds object, no visitor. Compiled for this machine's processor
// (see CMakeLists.txt), so that a program built for any x86-64 is measured
// against the best this machine can do. Every benchmark checks that its
// floor gives the program's result before it times either.
namespace HistoryFloors {

// Every byte value at offsets 8 to 14 of every record, counted.
std::array<int, 256> bytesCounted(const QString& path);

struct Distribution {
    std::array<int, 49> count{};
    int draws = 0;
    qint64 crossSums = 0;
};
// Draws dated from `from` to `to` (both inclusive): each number's count.
Distribution numbersCounted(const QString& path, double from, double to);

struct Groups {
    std::vector<int> count;  // bar s at index s - 1
    int draws = 0;
    int groups = 0;
};
// Draws dated after `from` up to `to`: the runs of `size` consecutive
// numbers starting at 1 to `starts`, by their start.
Groups groupsCounted(const QString& path, int size, int starts, int bars, double from, double to);

// Draws of Saturdays, Sundays and Wednesdays from Julian day `from` to
// `to`: the hits of every tip, summed.
long long hitsSummed(const QString& path, const std::array<TZahlenmaske, 12>& tips, qint64 from, qint64 to);

// The single-draw look-ups: the first draw dated on or after `date` (else
// the last), the draw at a position (else the last), the last draw.
TFundstelle firstFrom(const QString& path, double date);
TFundstelle atPosition(const QString& path, int position);
TFundstelle last(const QString& path);

}  // namespace HistoryFloors
