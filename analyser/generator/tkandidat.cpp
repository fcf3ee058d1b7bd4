#include "analyser/generator/tkandidat.h"

#include <bit>

TKandidat TKandidat::aus(std::array<int, 7> zahlen) {
    TKandidat k;
    for (const int z : zahlen) {
        k.quersumme += z;
        k.maske |= zahlBit(z);
    }
    // The set holds the numbers in order already; reading them back is
    // cheaper than sorting, and this runs once per attempt.
    TZahlenmaske rest = k.maske;
    for (int i = 0; i < 7 && rest; ++i) {
        k.zahlen[i] = std::countr_zero(rest);
        rest &= rest - 1;
    }
    return k;
}
