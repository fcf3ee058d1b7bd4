#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One thing wrong with a script line.
struct TBefund {
    int zeile = 0;    // 1-based line number in the script
    QString meldung;  // English, for example "WARTZEIT: unknown, did you mean WARTEZEIT:?"
};

// Checks every line of a click script against the language (the command
// table, web addresses, click and key lines, chained scripts and the
// placeholders) without running it. A line the interpreter would not
// recognise makes a run wait at it for ever; this finds it before the run,
// with the nearest known command. Lines that a reader command takes as its
// markers are data and are not checked.
namespace Zeilenpruefung {

// The script's lines as a file holds them.
std::vector<TBefund> pruefe(const QStringList& zeilen);

// What is wrong with line `index` of `zeilen` taken as a command (not as a
// marker); empty when it is fine.
QString pruefeZeile(const QStringList& zeilen, int index);

// The keyword of the command table closest to `wort` (compared in upper
// case), or empty when none is close.
QString naechsterBefehl(const QString& wort);

}  // namespace Zeilenpruefung
