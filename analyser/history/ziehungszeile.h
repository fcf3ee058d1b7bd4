#pragma once

#include "analyser/history/tziehung.h"

#include <QString>

// The draw line shown for a draw: "DDD dd.mm.yy" with the short weekday name
// of the system's language, the blanks after the date, then two blanks and
// the number for each of the seven numbers in stored order.
QString Ziehungszeile(const TZiehung& ziehung, int blankeNachDatum = 2);
