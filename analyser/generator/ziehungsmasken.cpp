/*
 * Turns the draw history into bit sets and answers hit questions from them. `lesen` makes one pass
 * over the archive, `fenster` copies the draws of a period into a TTrefferfenster, and `erreicht`
 * scans that copy until one draw has enough hits.
 */
#include "analyser/generator/ziehungsmasken.h"

#include "common/cpudispatch.h"

ZAHLORAK_CPU_CLONES bool TTrefferfenster::erreicht(const TKandidat& kandidat, int richtige) const {
    const TZahlenmaske c = kandidat.maske;
    for (const TZahlenmaske m : m_masken) {
        // A draw without repeats needs only the size of the intersection. An empty window ends in
        // false whatever `richtige` is.
        if (gemeinsame(c, m) >= richtige) return true;
    }
    for (const auto& zahlen : m_doppelte) {
        int treffer = 0;
        for (const auto z : zahlen) treffer += (c & zahlBit(z)) ? 1 : 0;
        if (treffer >= richtige) return true;
    }
    return false;
}

IoValue<TZiehungsmasken> TZiehungsmasken::lesen(const TZiehungsArchiv& archiv) {
    TZiehungsmasken m;
    const IoResult r = archiv.lesen([&m](const TZiehung& z, int) {
        const TZahlenmaske maske = ziehungsMaske(z, true);
        int imBereich = 0;
        for (const auto n : z.Zahlen) imBereich += zahlBit(n) ? 1 : 0;
        // Fewer bits in the set than numbers in range reveal a repeat: 3, 3, 9, 14, 20, 33, 41 has
        // seven numbers but six bits.
        m.m_ziehungen.push_back({z.Datum, z.tag(), maske, z.Zahlen, gemeinsame(maske, maske) != imBereich});
        return true;
    });
    if (!r) return IoValue<TZiehungsmasken>::failure(r.error);
    return IoValue<TZiehungsmasken>::success(std::move(m));
}

TTrefferfenster TZiehungsmasken::fenster(double von, double bis, const Wochentagsfilter& filter) const {
    TTrefferfenster f;
    for (const Eintrag& e : m_ziehungen) {
        // Open below, closed above: with von = 100.5 a draw dated 100 is left out and one dated
        // 101 is kept.
        if (e.datum <= von || e.datum > bis || !filter.laesstDurch(e.tag)) continue;
        if (e.doppelt) {
            f.m_doppelte.push_back(e.zahlen);
        } else {
            f.m_masken.push_back(e.maske);
        }
    }
    return f;
}
