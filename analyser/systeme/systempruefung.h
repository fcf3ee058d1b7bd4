#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The exact check of a system over the points 0..v-1: every m-subset must
// meet some tip (a bit mask) in at least t points. Goes through all
// C(v, m) subsets on its own, without any of the search's bookkeeping, so a
// fault there cannot hide here.
std::optional<std::uint64_t> ersteLuecke(int v, int m, int t, const std::vector<std::uint64_t>& tipps);

inline bool garantieErfuellt(int v, int m, int t, const std::vector<std::uint64_t>& tipps) {
    return !ersteLuecke(v, m, t, tipps).has_value();
}
