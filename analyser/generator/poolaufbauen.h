#pragma once

#include "analyser/shell/optionen.h"
#include "analyser/statistics/meldungsquelle.h"
#include "analyser/statistics/tstatistikergebnis.h"
#include "analyser/tips/zahlenpool.h"
#include "common/ioresult.h"

#include <array>

class TGeneratorAnsicht;
class TSitzung;

// The seven numbers of the last, second-last and third-last draw.
using TLetzteZiehungen = std::array<std::array<int, 7>, 3>;

// A band of a statistic's values with its bounds rounded, a half to the
// even neighbour, before any value is compared with them.
struct TBand {
    int unten = 0;
    int oben = 0;
    bool untenOffen = false;  // "above" the lower bound rather than "at or above"

    bool enthaelt(int wert) const { return (untenOffen ? wert > unten : wert >= unten) && wert <= oben; }

    // From round(Max - anteil x (Max - Min)) to Max, anteil = prozent / teiler.
    static TBand vomMaximum(const TStatistikErgebnis& s, int prozent, int teiler, bool untenOffen);
    // From Min to round(Min + anteil x (Max - Min)).
    static TBand vomMinimum(const TStatistikErgebnis& s, int prozent, int teiler);
};

// Builds the generator's weighted number list from the statistics the
// player prefers, the base list and the numbers to leave out. Each statistic
// is read over the evaluation period as the chart page would show it.
class TPoolbau {
public:
    TPoolbau(TSitzung& sitzung, TGeneratorAnsicht& ansicht, Meldungsquelle meldung);

    // No value when a statistic could not read the history.
    IoValue<Zahlenpool> PoolAufbauen(const TGeneratorOptionen& o, const TLetzteZiehungen& letzte);

private:
    enum class Statistik { Paare, Dreier, Vierer, Verteilung, Ausstehend };
    // Runs a statistic (or takes the one run just before), with its status
    // text before and its chart after.
    bool statistik(Statistik art, int titel, TStatistikErgebnis& ergebnis, bool schonGelaufen);
    void ankuendigen(int titel);
    void bandZeigen(const TBand& b, bool einBlank = false);
    void gruppen(Statistik art, int titel, int groesse, int starts, bool haeufig, bool selten, bool einBlankSelten);
    void zahlen(Statistik art, int titel, const TBevorzugung& b, bool vonOben, bool einBlankErste,
                TStatistikErgebnis& ergebnis, bool schonGelaufen);

    TSitzung& m_sitzung;
    TGeneratorAnsicht& m_ansicht;
    Meldungsquelle m_meldung;
    Zahlenpool m_pool;
    QString m_fehler;
};
