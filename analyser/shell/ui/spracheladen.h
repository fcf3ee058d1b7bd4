#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class TMeldungen;

// What one language application did, for the menu and for tests.
struct TSprachErgebnis {
    bool basisGelesen = false;       // false: no base file, nothing changed
    bool uebersetzt = false;         // translation mode (else base mode)
    int gesetzt = 0;                 // components whose texts were set
    QStringList nichtGefunden;       // "Window/Component" without a reachable entry
    QStringList radioDateien;        // radio item files applied
    bool meldungenGeladen = false;
};

// The radio groups whose items come from "land/Radio<n>.txt.<code>".
struct TRadioZiel {
    QString datei;           // "Radio1", ...
    QString fenster;         // window name
    QStringList gruppen;     // radio group names in that window
};
const QList<TRadioZiel>& Radioziele();

// Applies one language to the given windows (in creation order) and the
// message table. The base file is "land/bezeich.txt" of the program
// directory; its translation file is the base file name, ".", code. Radio
// item and message files are looked up in the folder of the base file.
// Without a base file nothing changes, not even the messages.
TSprachErgebnis SpracheLaden(const QString& basisdatei, const QString& code,
                             const QList<QWidget*>& fenster, TMeldungen& meldungen);

// The same for the analyser's own windows and message table.
TSprachErgebnis SpracheLaden(const QString& basisdatei, const QString& code);

// A window made after the language was applied (a dialog built for one
// command): its entries are searched from the window's first entry in the
// base file. No message file is read.
TSprachErgebnis FensterUebersetzen(const QString& basisdatei, const QString& code, QWidget* fenster);

// Gives such a window the language last applied to the analyser's windows;
// nothing before the first language has been applied.
void SpracheNachziehen(QWidget* fenster);

// "land/bezeich.txt" in the program directory, else the one delivered with the program.
QString Basisdatei();
