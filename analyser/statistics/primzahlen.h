#pragma once

#include "analyser/statistics/rundung.h"

// How many of the numbers are prime; a number standing twice counts twice.
// The tip filters and the per-tip statistics count the same way.
template <typename Zahlen>
int primzahlen(const Zahlen& zahlen) {
    int anzahl = 0;
    for (const auto zahl : zahlen) anzahl += istPrimzahl(static_cast<int>(zahl)) ? 1 : 0;
    return anzahl;
}
