/*
 * Looks a bar up by linear search; the first matching position wins.
 */
#include "analyser/statistics/tstatistikergebnis.h"

int TStatistikErgebnis::wert(int position) const {
    for (const TBalken& b : balken) {
        if (b.position == position) return b.wert;
    }
    return 0;
}
