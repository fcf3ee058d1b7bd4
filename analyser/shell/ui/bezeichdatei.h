#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class TBezeichnungen;
class TUebersetzung;

// Writing and checking the base file against the live windows, so that the
// delivered language files follow the windows as they are built.
namespace Bezeichdatei {

// The base file for these windows as they stand: one five-line entry per
// component in walk order. Run it on freshly built windows (German texts).
QStringList erzeugen(const QList<QWidget*>& fenster);

// Every way in which the base file fails the windows: components without a
// name, names used twice in one window, components the search does not reach,
// entries whose German caption or hint differ from the window's.
QStringList pruefen(const QList<QWidget*>& fenster, const TBezeichnungen& basis);

// Carries a translation over to a new base file: an entry takes its two lines
// from the old translation by window and component name; an entry new to the
// base file gets its German texts. Both new entries and entries whose German
// text changed are listed in neueEintraege.
QStringList uebersetzungAngleichen(const TBezeichnungen& alt, const TUebersetzung& uebersetzung,
                                   const TBezeichnungen& neu, QStringList* neueEintraege = nullptr);

}  // namespace Bezeichdatei
