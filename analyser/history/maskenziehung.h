#pragma once

#include "analyser/history/tziehung.h"
#include "analyser/history/zahlenmaske.h"

// A draw's seven numbers as a mask, and whether the mask tells a tip check
// everything: a damaged record may hold a number twice, which the check
// counts twice and a mask cannot. Numbers outside 1 to 49 match no tip
// number and leave the mask as good as it is.
struct TMaskenziehung {
    TZahlenmaske maske = 0;
    bool eindeutig = true;

    explicit constexpr TMaskenziehung(const TZiehung& ziehung) {
        TZahlenmaske doppelt = 0;
        for (const unsigned n : ziehung.Zahlen) {
            // zahlBit without a branch: this runs for every draw of a pass.
            const TZahlenmaske bit = (TZahlenmaske{1} << (n & 63)) & (TZahlenmaske{0} - (n - 1 < 49 ? 1 : 0));
            doppelt |= maske & bit;
            maske |= bit;
        }
        eindeutig = doppelt == 0;
    }
};
