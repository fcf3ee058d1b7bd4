/*
 * Counts how often each number was drawn and keeps the starts whose run collects exactly groesse
 * hits.
 */
#include "analyser/statistics/gruppenanfaenge.h"

#include <array>

TZahlenmaske GruppenanfaengeGezaehlt(const TZiehung& ziehung, int groesse, int starts) {
    std::array<int, 256 + 4> gezogen{};
    for (const int d : ziehung.Zahlen) ++gezogen[d];
    TZahlenmaske anfaenge = 0;
    for (int s = 1; s <= starts; ++s) {
        int treffer = 0;
        for (int k = 0; k < groesse; ++k) treffer += gezogen[s + k];
        // With groesse 2, a draw holding 5 twice but neither 4 nor 6 yields starts 4 and 5.
        if (treffer == groesse) anfaenge |= zahlBit(s);
    }
    return anfaenge;
}
