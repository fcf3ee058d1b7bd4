#pragma once

#include "analyser/tips/ttippsatz.h"

#include <QDate>
#include <QString>

// The games the ticket takes part in besides the tips. No window of the
// analyser sets them, so they are off unless a caller turns them on.
struct TSpieloptionen {
    bool samstag = false;
    bool mittwoch = false;
    bool spiel77 = false;
    bool super6 = false;
    bool gluecksspirale = false;
};

// Fills a click-script template for Pagorex. Placeholders are replaced
// wherever they occur, matched case-sensitively, in this order: "[Z<p>_<r>]"
// for position p (1 to 7) of tip row r (1 to 12), the field's text (empty
// for an empty field); "[MELDUNGFERTIG]"; "[TIPPDATEI]", the hand-off tip
// file's full path; "[MI]", "[SA]", "[MISA]" (both draws), "[GLUECK]",
// "[SPIEL77]" and "[SUPER6]", each "JA" or "NEIN". Text without placeholders
// stays as it is.
QString SkriptFuellen(const QString& vorlage, const TTippSatz& tipps, const TSpieloptionen& optionen,
                      const QString& tippdatei);

// The filled script's file name: today as "yyyymmdd" with ".vks".
QString SkriptDateiname(const QDate& heute);
