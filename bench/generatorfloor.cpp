/*
 * Draws candidates from a 32-bit linear congruential generator and tests them as bit sets against
 * three windows of draws.
 */
#include "bench/generatorfloor.h"

#include <bit>

namespace GeneratorFloor {

TZahlenmaske candidate(quint32& state) {
    TZahlenmaske drawn = 0;
    for (int n = 0; n < 7;) {
        state = state * 134775813u + 1u;
        // The high half of the product is 0 to 48, so the bit is 1 to 49: state 2^31 gives 24 and
        // sets bit 25.
        const TZahlenmaske bit = TZahlenmaske{1} << (((quint64(state) * 49) >> 32) + 1);
        if (drawn & bit) continue;
        drawn |= bit;
        ++n;
    }
    return drawn;
}

bool rejected(const Windows& windows, TZahlenmaske candidate) {
    for (int w = 0; w < 3; ++w) {
        for (const TZahlenmaske draw : windows.draws[w]) {
            if (std::popcount(candidate & draw) >= windows.hits[w]) return true;
        }
    }
    return false;
}

int run(const Windows& windows, quint32& state, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += rejected(windows, candidate(state)) ? 1 : 0;
    return n;
}

}  // namespace GeneratorFloor
