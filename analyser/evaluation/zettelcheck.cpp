#include "analyser/evaluation/zettelcheck.h"

TTreffer Zettelcheck(const TTippTexte& felder, const TZiehung& ziehung) {
    // Converting once gives the same result as converting for every drawn
    // number: the conversion of a text does not change in between.
    return Zettelcheck(TTipp::ausTexten(felder), ziehung);
}

TTreffer Zettelcheck(const TTipp& tipp, const TZiehung& ziehung) {
    TTreffer treffer;
    for (const auto gezogen : ziehung.Zahlen) {
        for (int p = 0; p < 7; ++p) {
            const auto& zahl = tipp.zahlen[p];
            if (!zahl) return treffer;
            if (*zahl == gezogen) {
                treffer.Markiert[p] = true;
                ++treffer.Anzahl;
            }
        }
    }
    return treffer;
}
