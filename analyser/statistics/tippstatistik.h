#pragma once

#include "analyser/history/taktuelleziehung.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/statistics/meldungsquelle.h"
#include "analyser/statistics/tauswertungszeitraum.h"
#include "analyser/statistics/tstatistikergebnis.h"
#include "common/ioresult.h"

#include <optional>
#include <vector>

// How the numbers of a tip are made up: how many draws of the evaluation
// period (start day excluded, weekday rule on) held k = 0 to 7 primes, odd
// or even numbers, and how often each number stands in the tip rows. Like
// the group searches, each counted draw passes through the current draw, so
// afterwards its numbers are those of the last draw counted.
class TTippstatistik {
public:
    TTippstatistik(const TZiehungsArchiv& archiv, TAuswertungszeitraum zeitraum, Meldungsquelle meldung);

    IoValue<TStatistikErgebnis> Primzahlen(TAktuelleZiehung& aktuell) const;
    IoValue<TStatistikErgebnis> Ungerade(TAktuelleZiehung& aktuell) const;
    IoValue<TStatistikErgebnis> Gerade(TAktuelleZiehung& aktuell) const;

    // The tip rows' fields in row order, seven per row, as numbers; a field
    // that is empty or no number ends the counting there, so a gap in the
    // rows hides every row after it.
    static TStatistikErgebnis Tippverteilung(const std::vector<std::optional<int>>& felder,
                                             const Meldungsquelle& meldung);

private:
    template <typename Eigenschaft>
    IoValue<TStatistikErgebnis> proZiehung(Eigenschaft zaehlen, int titel, const QString& trenner,
                                           TAktuelleZiehung& aktuell) const;

    const TZiehungsArchiv& m_archiv;
    TAuswertungszeitraum m_zeitraum;
    Meldungsquelle m_meldung;
};
