#pragma once

#include "analyser/history/tziehungsarchiv.h"
#include "analyser/statistics/meldungsquelle.h"
#include "analyser/statistics/tauswertungszeitraum.h"
#include "analyser/statistics/tstatistikergebnis.h"
#include "common/ioresult.h"

#include <array>

// The numbers of the window's current draw. A group search matches each
// counted draw as the current draw, so afterwards these hold the numbers of
// the last draw it counted (its date and position are not touched).
using TAktuelleZahlen = std::array<int, 7>;

// How often runs of consecutive numbers ("Paar" s, s+1; "Dreier"; "Vierer")
// were drawn together over the evaluation period, start day excluded, with
// the weekday rule.
class TGruppensuche {
public:
    TGruppensuche(const TZiehungsArchiv& archiv, TAuswertungszeitraum zeitraum,
                  Meldungsquelle meldung);

    IoValue<TStatistikErgebnis> Paare(TAktuelleZahlen& aktuelleZahlen) const;
    IoValue<TStatistikErgebnis> Dreier(TAktuelleZahlen& aktuelleZahlen) const;
    // 49 bars; the starts 47 to 49 cannot form a run and stay 0.
    IoValue<TStatistikErgebnis> Vierer(TAktuelleZahlen& aktuelleZahlen) const;

private:
    IoValue<TStatistikErgebnis> suchen(int groesse, int starts, int balken, int titel,
                                       TAktuelleZahlen& aktuelleZahlen) const;

    const TZiehungsArchiv& m_archiv;
    TAuswertungszeitraum m_zeitraum;
    Meldungsquelle m_meldung;
};
