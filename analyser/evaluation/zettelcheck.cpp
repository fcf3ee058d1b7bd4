#include "analyser/evaluation/zettelcheck.h"

TTreffer Zettelcheck(const TTippTexte& felder, const TZiehung& ziehung) {
    TTreffer treffer;
    for (const auto gezogen : ziehung.Zahlen) {
        for (int p = 0; p < 7; ++p) {
            const auto zahl = TTipp::zahlAusText(felder[p]);
            if (!zahl) return treffer;
            if (*zahl == gezogen) {
                treffer.Markiert[p] = true;
                ++treffer.Anzahl;
            }
        }
    }
    return treffer;
}
