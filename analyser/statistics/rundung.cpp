#include "analyser/statistics/rundung.h"

#include <cmath>

int rundeHalbGerade(double wert) {
    // The default floating-point rounding mode is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(wert));
}

qint64 gerundetesMittel(qint64 summe, qint64 anzahl) {
    qint64 q = summe / anzahl;
    qint64 r = summe % anzahl;
    if (r < 0) {  // floor division, so the remainder is never negative
        r += anzahl;
        --q;
    }
    if (2 * r > anzahl || (2 * r == anzahl && q % 2 != 0)) ++q;
    return q;
}

bool istPrimzahl(int zahl) {
    if (zahl < 2) return false;
    for (int t = 2; t * t <= zahl; ++t) {
        if (zahl % t == 0) return false;
    }
    return true;
}
