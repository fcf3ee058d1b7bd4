#pragma once

#include "analyser/history/zahlenmaske.h"

#include <array>
#include <bit>

// A tip drawn from the number pool before the filters have seen it: seven
// distinct numbers in ascending order, their cross sum and their set.
struct TKandidat {
    std::array<int, 7> zahlen{};
    int quersumme = 0;
    TZahlenmaske maske = 0;

    // Sorts the numbers and takes their sum and set; the numbers must be
    // distinct and from 1 to 49.
    static TKandidat aus(std::array<int, 7> zahlen);
};

// Inline, since it runs once per attempt of a generator run.
inline TKandidat TKandidat::aus(std::array<int, 7> zahlen) {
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
