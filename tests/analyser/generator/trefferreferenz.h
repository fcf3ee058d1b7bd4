#pragma once

#include "analyser/history/tziehungsarchiv.h"
#include "analyser/history/wochentagsfilter.h"

#include <QDate>

#include <array>

// The history test read the plain way: the whole file passed through
// Durchlaufen per candidate, each draw of the window matched with
// Zettelcheck. Tests and the benchmark hold the in-memory form against it.
namespace Trefferreferenz {

// Whether the tip reaches `richtige` hits in some draw dated after `von`
// (exclusive; a whole day) up to `bis` (inclusive) that passes the filter.
bool erreicht(const TZiehungsArchiv& archiv, const std::array<int, 7>& tipp, int richtige, const QDate& von,
              const QDate& bis, const Wochentagsfilter& filter);

// The first day outside the window of the last N draws before the
// evaluation date, as a whole day: the draws are whole days, so "after the
// evaluation date minus N / 2 weeks" is "after this day".
QDate fensterVon(const QDate& auswertungstag, int ziehungen);

}  // namespace Trefferreferenz
