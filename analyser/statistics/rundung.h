#pragma once

#include <QtGlobal>

// Computed bounds and shares round to the nearest integer, a half to the
// even neighbour (126.5 -> 126, 127.5 -> 128).
int rundeHalbGerade(double wert);

// summe / anzahl rounded the same way, exactly in integers; anzahl > 0.
qint64 gerundetesMittel(qint64 summe, qint64 anzahl);

bool istPrimzahl(int zahl);
