#pragma once

#include "analyser/history/tziehung.h"
#include "analyser/history/tziehungsarchiv.h"
#include "common/ioresult.h"

#include <QList>

// What an import would change in the history: draws of a date not stored
// yet, draws that replace a stored one of their date with other numbers,
// and draws already stored as they are.
struct TImportBilanz {
    int neu = 0;
    int ersetzt = 0;
    int unveraendert = 0;
    QList<TZiehung> aenderungen;  // the new and the replacing draws, in date order

    bool operator==(const TImportBilanz&) const = default;
};

// Compares draws read from a file (in date order, one per date) with the
// history, which it reads once.
IoValue<TImportBilanz> ImportAbgleichen(const TZiehungsArchiv& archiv, const QList<TZiehung>& gelesen);
