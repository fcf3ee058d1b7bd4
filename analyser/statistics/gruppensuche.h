#pragma once

#include "analyser/history/taktuelleziehung.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/statistics/meldungsquelle.h"
#include "analyser/statistics/tauswertungszeitraum.h"
#include "analyser/statistics/tstatistikergebnis.h"
#include "common/ioresult.h"

// How often runs of consecutive numbers ("Paar" s, s+1; "Dreier"; "Vierer")
// were drawn together over the evaluation period, start day excluded, with
// the weekday rule. Each counted draw is matched as the current draw, so
// afterwards the current draw holds the numbers of the last draw counted;
// its date, super digit and position stay.
class TGruppensuche {
public:
    TGruppensuche(const TZiehungsArchiv& archiv, TAuswertungszeitraum zeitraum,
                  Meldungsquelle meldung);

    IoValue<TStatistikErgebnis> Paare(TAktuelleZiehung& aktuell) const;
    IoValue<TStatistikErgebnis> Dreier(TAktuelleZiehung& aktuell) const;
    // 49 bars; the starts 47 to 49 are never matched and stay 0.
    IoValue<TStatistikErgebnis> Vierer(TAktuelleZiehung& aktuell) const;

private:
    IoValue<TStatistikErgebnis> suchen(int groesse, int starts, int balken, int titel,
                                       TAktuelleZiehung& aktuell) const;

    const TZiehungsArchiv& m_archiv;
    TAuswertungszeitraum m_zeitraum;
    Meldungsquelle m_meldung;
};
