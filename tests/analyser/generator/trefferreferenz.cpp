/*
 * A tip's hits are counted draw by draw in one pass that goes on after a match, and the window's
 * start is computed from a number of draws.
 */
#include "trefferreferenz.h"

#include "analyser/evaluation/zettelcheck.h"

#include <cmath>

namespace Trefferreferenz {

bool erreicht(const TZiehungsArchiv& archiv, const std::array<int, 7>& tipp, int richtige, const QDate& von,
              const QDate& bis, const Wochentagsfilter& filter) {
    TTipp t;
    for (int i = 0; i < 7; ++i) t.zahlen[i] = tipp[i];
    bool gefunden = false;
    (void)archiv.Durchlaufen({von, false, bis, &filter}, [&](const TZiehung& z) {
        if (Zettelcheck(t, z).Anzahl >= richtige) gefunden = true;
    });
    return gefunden;
}

QDate fensterVon(const QDate& auswertungstag, int ziehungen) {
    // Seven draws give 24.5 days, rounded up to 25.
    return auswertungstag.addDays(-static_cast<qint64>(std::ceil(ziehungen / 2.0 * 7.0)));
}

}  // namespace Trefferreferenz
