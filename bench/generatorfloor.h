#pragma once

#include "analyser/history/zahlenmaske.h"

#include <QtGlobal>

#include <array>
#include <vector>

// The least the history tests of a tight generator run can cost: random
// candidates of seven distinct numbers as sets, each tested against the
// draws of three windows with one AND and one popcount per draw. Compiled
// for this machine's processor (see CMakeLists.txt).
namespace GeneratorFloor {

struct Windows {
    std::array<std::vector<TZahlenmaske>, 3> draws;
    std::array<int, 3> hits{};
};

// The next candidate of the sequence `state` stands in.
TZahlenmaske candidate(quint32& state);
// Whether a candidate reaches its hits in a draw of some window.
bool rejected(const Windows& windows, TZahlenmaske candidate);
// `count` candidates from `state` on, tested: how many were rejected.
int run(const Windows& windows, quint32& state, int count);

}  // namespace GeneratorFloor
