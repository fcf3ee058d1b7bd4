#pragma once

#include "analyser/history/tziehung.h"

#include <bit>
#include <cstdint>

// A set of lottery numbers as bits 1 to 49 of one word. Comparing a tip with a
// draw is then one AND and one popcount, which is what makes the passes that
// check many tips against many draws cheap. A set cannot hold a number twice:
// code that must count a repeated number twice keeps its own slow path.
using TZahlenmaske = std::uint64_t;

constexpr TZahlenmaske zahlBit(int zahl) {
    return zahl >= 1 && zahl <= 49 ? TZahlenmaske{1} << zahl : 0;
}

// The six main numbers; with the bonus number when asked for.
constexpr TZahlenmaske ziehungsMaske(const TZiehung& ziehung, bool mitZusatzzahl) {
    TZahlenmaske maske = 0;
    const int anzahl = mitZusatzzahl ? 7 : 6;
    for (int i = 0; i < anzahl; ++i) maske |= zahlBit(ziehung.Zahlen[i]);
    return maske;
}

constexpr int gemeinsame(TZahlenmaske a, TZahlenmaske b) { return std::popcount(a & b); }
