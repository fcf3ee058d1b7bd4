/*
 * Replays past draws against a system: numbers become bit masks first, so each draw costs one mask
 * comparison per tip plus one for the player's numbers. The archive calls the lambda for the draws
 * of the period, and each call adds one entry.
 */
#include "analyser/systeme/systemhistorie.h"

#include "analyser/history/zahlenmaske.h"

#include <algorithm>

IoValue<std::vector<TSystemtreffer>> Historienpruefung(const TZiehungsArchiv& archiv, const TAuswertungszeitraum& zeitraum,
                                                       const TVerkuerztesSystem& system) {
    std::vector<TZahlenmaske> tipps;
    for (const TSystemtipp& tipp : system.tipps) {
        TZahlenmaske m = 0;
        for (const int z : tipp) m |= zahlBit(z);
        tipps.push_back(m);
    }
    TZahlenmaske zahlen = 0;
    for (const int z : system.zahlen) zahlen |= zahlBit(z);
    std::vector<TSystemtreffer> treffer;
    const IoResult r = archiv.Durchlaufen(zeitraum.nachStarttagGefiltert(), [&](const TZiehung& z) {
        const TZahlenmaske gezogen = ziehungsMaske(z, true);
        // The best count starts at 0, so a system without tips reports 0.
        TSystemtreffer t{z.tag(), 0, gemeinsame(gezogen, zahlen)};
        for (const TZahlenmaske tipp : tipps) t.besteTreffer = std::max(t.besteTreffer, gemeinsame(gezogen, tipp));
        treffer.push_back(t);
    });
    // A read error discards the entries collected so far.
    if (!r) return IoValue<std::vector<TSystemtreffer>>::failure(r.error);
    return IoValue<std::vector<TSystemtreffer>>::success(std::move(treffer));
}
