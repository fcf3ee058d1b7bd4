#pragma once

#include "analyser/history/tziehungsarchiv.h"
#include "analyser/statistics/tauswertungszeitraum.h"
#include "analyser/systeme/tsystemsuche.h"
#include "common/ioresult.h"

#include <QDate>

#include <vector>

// How a system would have done: for each past draw of the evaluation
// period, the most of the seven drawn numbers that one of its tips holds,
// and how many of the drawn numbers were among the player's numbers.
struct TSystemtreffer {
    QDate datum;
    int besteTreffer = 0;
    int unterDenZahlen = 0;
};

IoValue<std::vector<TSystemtreffer>> Historienpruefung(const TZiehungsArchiv& archiv, const TAuswertungszeitraum& zeitraum,
                                                       const TVerkuerztesSystem& system);
