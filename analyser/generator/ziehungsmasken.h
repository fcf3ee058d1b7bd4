#pragma once

#include "analyser/generator/tkandidat.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/history/zahlenmaske.h"
#include "common/ioresult.h"

#include <array>
#include <cstdint>
#include <vector>

// The draws of one window of the history as number sets, ready to ask
// whether a candidate reaches a number of hits in some draw of it.
class TTrefferfenster {
public:
    // Counted as Zettelcheck counts a tip of distinct numbers against a
    // draw: once per drawn number that the candidate holds.
    bool erreicht(const TKandidat& kandidat, int richtige) const;
    int ziehungen() const { return static_cast<int>(m_masken.size() + m_doppelte.size()); }

private:
    friend class TZiehungsmasken;
    std::vector<TZahlenmaske> m_masken;
    // Draws holding a number twice (only a damaged or hand-made file has
    // them): Zettelcheck counts such a number twice, a set cannot.
    std::vector<std::array<std::uint8_t, 7>> m_doppelte;
};

// The history read once for a whole generator run. The history filters ask
// every candidate about the same few windows; reading the file per
// candidate would cost a full pass each time.
class TZiehungsmasken {
public:
    static IoValue<TZiehungsmasken> lesen(const TZiehungsArchiv& archiv);

    // The draws dated after `von` (which may fall inside a day) up to and
    // including `bis`, passing the weekday filter, as Durchlaufen hands them
    // on with an exclusive lower bound.
    TTrefferfenster fenster(double von, double bis, const Wochentagsfilter& filter) const;
    int anzahl() const { return static_cast<int>(m_ziehungen.size()); }

private:
    struct Eintrag {
        double datum;
        QDate tag;
        TZahlenmaske maske;
        std::array<std::uint8_t, 7> zahlen;
        bool doppelt;
    };
    std::vector<Eintrag> m_ziehungen;
};
