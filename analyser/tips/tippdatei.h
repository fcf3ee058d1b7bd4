#pragma once

#include "analyser/tips/ttippsatz.h"
#include "common/ioresult.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The tip file (".vlt"): twelve lines of seven comma-joined field texts and
// the ticket number as line 13.
namespace TippDatei {

inline const QString Filter = QStringLiteral("Tippdatei|*.vlt");
inline const QString Endung = QStringLiteral("vlt");

// The name the save dialog proposes: normally today, but when the evaluation
// date is a draw day (Wednesday, Saturday, or Sunday for Saturday draws shown
// a day late), the day of the draw after it, "yyyymmdd.vlt".
QString vorgeschlagenerName(const QDate& heute, const QDate& auswertungsdatum);

// The 13 lines as written: each row's field texts as they stand, joined by
// "," without blanks, then the ticket number.
QStringList zeilen(const TTippSatz& satz, const QString& losnummer);
IoResult schreiben(const QString& pfad, const TTippSatz& satz, const QString& losnummer);

// What a tip file holds: the field texts of the first rows (as many as the
// file has lines, at most 12), already normalised like typed input, and the
// ticket number when a 13th line is present.
struct Inhalt {
    std::vector<TTippTexte> reihen;
    std::optional<QString> losnummer;
};

// Splits line `zeile` (1 to 12) into the seven raw field texts: fields 1 to 6
// take the text before the next ","; when no "," is left they stay empty and
// the remainder goes on whole. Field 7 takes the rest, in rows 3 to 12 cut at
// the first ":".
TTippTexte zeileAufteilen(const QString& text, int zeile);
Inhalt auswerten(const QStringList& dateizeilen);
// Thirteen short lines; a larger file is no tip file and is not read.
inline constexpr qint64 MaxBytes = 64 * 1024;
IoValue<Inhalt> lesen(const QString& pfad);

// Writes the rows of the file into the set, locked or not.
void uebernehmen(TTippSatz& satz, const Inhalt& inhalt);

}  // namespace TippDatei
