#pragma once

#include "analyser/history/tziehung.h"

#include <QLocale>
#include <QString>

// The draw line: the date as "DDD dd.mm.yy" (short weekday name of the given
// language), `blanks` blanks, then each of the seven numbers after two blanks.
QString Ziehungszeile(const TZiehung& ziehung, int blanks, const QLocale& sprache = QLocale::system());

// "QS: " and the cross sum of the seven numbers.
QString Quersummentext(const TZiehung& ziehung);
