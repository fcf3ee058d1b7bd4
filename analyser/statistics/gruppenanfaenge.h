#pragma once

#include "analyser/history/maskenziehung.h"
#include "analyser/history/zahlenmaske.h"

// The runs of consecutive numbers s, s+1, ... s+groesse-1 with s from 1 to
// `starts` that a draw hits, as the set of their starts s. A run hits as the
// tip check counts it: every drawn number equal to one of the run's, so a
// number drawn twice counts twice and may stand in for its neighbour.
//
// Two ways there: shifted masks for a draw without a repeated number, and
// counting number by number, which also serves every other draw.

TZahlenmaske GruppenanfaengeGezaehlt(const TZiehung& ziehung, int groesse, int starts);

inline TZahlenmaske GruppenanfaengeMaske(TZahlenmaske ziehung, int groesse, int starts) {
    TZahlenmaske laeufe = ziehung;
    for (int k = 1; k < groesse; ++k) laeufe &= ziehung >> k;
    const TZahlenmaske erlaubt = ((TZahlenmaske{2} << starts) - 1) & ~TZahlenmaske{1};
    return laeufe & erlaubt;
}

inline TZahlenmaske Gruppenanfaenge(const TZiehung& ziehung, int groesse, int starts) {
    const TMaskenziehung maske(ziehung);
    return maske.eindeutig ? GruppenanfaengeMaske(maske.maske, groesse, starts)
                           : GruppenanfaengeGezaehlt(ziehung, groesse, starts);
}
