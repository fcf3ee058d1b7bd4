#pragma once

#include "analyser/history/tziehung.h"
#include "common/ioresult.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A line of an imported file that was not taken, and why.
struct TUebersprungeneZeile {
    int zeile = 0;  // 1-based
    QString grund;
};

struct TImportErgebnis {
    QList<TZiehung> ziehungen;  // in date order, one per date
    QList<TUebersprungeneZeile> uebersprungen;
};

// Draws as text, one per line, as lottery operators publish them: a date
// (dd.mm.yyyy, dd.mm.yy or yyyy-mm-dd), the seven numbers (the seventh the
// bonus number), then optionally the Superzahl digit, the seven Spiel 77
// digits and the six Super 6 digits; separated by commas, semicolons, tabs
// or blanks. The export writes the same form, so that importing it gives
// the history back byte for byte.
namespace ZiehungsAustausch {

using Fortschritt = std::function<void(int erledigt, int gesamt)>;

// One line; the reason in `grund` when the line is no draw.
std::optional<TZiehung> zeileLesen(QStringView zeile, QString* grund);
// Every line; a first line without a date is a header, blank lines are
// left out quietly; a date already read is kept at its first line. A draw
// dated after `spaetestens` (when valid) has not taken place and is skipped.
TImportErgebnis lesen(const QStringList& zeilen, const Fortschritt& fortschritt = {},
                      const QDate& spaetestens = {});

QString kopfzeile();
QString zeileSchreiben(const TZiehung& ziehung);
// Writes the draws through a temporary copy that replaces the file only
// when complete.
IoResult schreiben(const QString& pfad, const QList<TZiehung>& ziehungen, const Fortschritt& fortschritt = {});

}  // namespace ZiehungsAustausch
