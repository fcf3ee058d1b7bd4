#pragma once

#include "analyser/history/zahlenmaske.h"

#include <array>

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
