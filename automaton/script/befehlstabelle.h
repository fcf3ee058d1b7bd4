#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The commands of the click-script language in one table: keyword, how a
// line matches it, the group of the tick that tries it, and what a line of
// it needs. The interpreter dispatches by this table, in its order, and the
// line checker reads it, so a new command is one row here and one handler
// in TScriptInterpreter::baueRegeln (the interpreter refuses to start when a
// row has no handler).
//
// Navigation lines (web addresses), click lines (seconds;x;y) and chained
// script files (a name holding ".VKS") are recognised by their form, not by
// a keyword; see TScriptInterpreter and Zeilenpruefung.

// The tick tries group A before the placeholders are filled in, group B
// after them, then the navigation lines, then group D (a page is loaded).
enum class TBefehlsgruppe { A, B, D };

enum class TVergleich {
    BeginntMit,     // the line starts with the keyword
    Enthaelt,       // the keyword stands anywhere in the line
    GanzeZeile,     // the keyword is the whole line
    EnthaeltGross,  // anywhere in the upper-cased line
};

struct TBefehl {
    // What is wrong with `zeile` (trimmed, placeholders not filled in), in a
    // short English sentence; empty when it is fine. `folgende` are the
    // lines after it in the script, for commands that take some of them.
    using Pruefung = std::function<QString(const QString& zeile, const QStringList& folgende)>;

    QString wort;
    TVergleich vergleich;
    TBefehlsgruppe gruppe;
    Pruefung pruefen;  // may be empty: any line that matches is fine
    // Lines after the command that are its data (markers), not commands.
    // The markers of the readers depend on the lines themselves: see
    // Befehlstabelle::datenzeilen.
    bool liestMarker = false;

    bool passt(const QString& zeile) const;
};

namespace Befehlstabelle {

// Every command, in the order the tick tries them within each group.
const std::vector<TBefehl>& alle();
// The keyword of each placeholder with a fixed name, and the keywords of
// those that take an argument up to the next ']' ("[INDEX", ...).
const QStringList& platzhalter();
const QStringList& platzhalterMitArgument();
// How many of the lines after a command line are its data (the reader's
// marker lines); 0 for every other command.
int datenzeilen(const TBefehl& befehl, const QStringList& folgende);
// A navigation line: a web address (the plain or the secure scheme, or the
// three-w host prefix) starting within the line's first six characters.
bool istNavigation(const QString& zeile);

}  // namespace Befehlstabelle
