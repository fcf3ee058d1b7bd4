#pragma once

#include "analyser/tips/tzahlenwahl.h"
#include "common/ioresult.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The number list file (".vlw"): 49 lines, line n the weight of number n
// when its box is checked, empty when not.
namespace Werteliste {

inline const QString Filter = QStringLiteral("Werteliste|*.vlw");
inline const QString Endung = QStringLiteral("vlw");

// Today as "yyyymmdd.vlw".
QString vorgeschlagenerName(const QDate& heute);

// The 49 lines. A checked box whose weight is still empty is given "1"
// first, in the dialog as well as in the file.
QStringList zeilen(TZahlenwahl& wahl);
IoResult schreiben(const QString& pfad, TZahlenwahl& wahl);

// Line n checks box n and then takes its text as the weight; an empty or
// missing line unchecks box n and sets its weight to "1". Lines after the
// 49th are ignored.
void laden(TZahlenwahl& wahl, const QStringList& dateizeilen);
IoResult laden(TZahlenwahl& wahl, const QString& pfad);

}  // namespace Werteliste
