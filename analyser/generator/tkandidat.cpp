#include "analyser/generator/tkandidat.h"

#include <algorithm>

TKandidat TKandidat::aus(std::array<int, 7> zahlen) {
    std::sort(zahlen.begin(), zahlen.end());
    TKandidat k;
    k.zahlen = zahlen;
    for (const int z : zahlen) {
        k.quersumme += z;
        k.maske |= zahlBit(z);
    }
    return k;
}
