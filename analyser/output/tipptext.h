#pragma once

#include "analyser/tips/ttippsatz.h"
#include "common/ioresult.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

// "Tipp.txt": the tips as a text for people. The header names the day the
// tips are for, a week after the current draw, with the weekday written out
// in the user's language; then one line per row whose first field holds
// something. A row with a first number must be complete: another field empty
// or not a number fails with the conversion error and gives no text at all.
struct TTippTextQuelle {
    QString banner;       // the product banner setting
    QString tippWort;     // message 24, "Tipp"
    QDate ziehungstag;    // the current draw's day
    QLocale sprache;      // for the weekday name
};

IoValue<QStringList> TippTextZeilen(const TTippSatz& tipps, const TTippTextQuelle& quelle);

// Builds the lines and writes them to `pfad`; on any failure nothing is
// written and a file already there stays as it was.
IoResult TippText(const QString& pfad, const TTippSatz& tipps, const TTippTextQuelle& quelle);
