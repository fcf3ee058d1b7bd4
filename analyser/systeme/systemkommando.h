#pragma once

#include <QString>

#include <cstdio>

// "Tirelo7 --system NUMBERS --guarantee T/M [--seconds S] [--out FILE.csv]":
// a reduced system without a window, for scripts.
struct TSystemkommando {
    QString zahlen;
    QString garantie;
    QString sekunden;  // empty: the default
    QString ausgabe;   // CSV file; empty: the tips go to standard output

    static constexpr double StandardSekunden = 5;

    // Prints the tip count, the bound and the seconds, then writes the tips.
    // 0 on success, 1 when the file cannot be written, 2 for bad input.
    int ausfuehren(std::FILE* aus, std::FILE* fehler) const;
};
