#pragma once

#include <QString>

#include <array>

// The least the draw comparison over the last draws of a history can cost:
// the file read into number sets, then each of the draws from `first` on
// against every earlier draw and the three after it, counted by hits.
// Compiled for this machine's processor (see CMakeLists.txt).
namespace ComparisonFloor {

struct Table {
    std::array<std::array<int, 8>, 4> counts{};  // earlier, next, the one after, the third
};

Table compare(const QString& path, int first);

}  // namespace ComparisonFloor
