#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// How a value is kept in the settings store.
enum class TWertTyp {
    Schalter,  // a check box: 32-bit integer 0 or 1
    Zahl,      // 32-bit integer
    Auswahl,   // the selected item of a radio group, -1 for none: 32-bit integer
    Text,      // string value
    Datum,     // the 8-byte image of the date as a day count
};

// While the store is read, a value of the wrong type inside one of these
// groups ends the group: the remaining values of that group keep their
// defaults. Outside a group such a value is only skipped.
enum class TLesegruppe {
    Keine,
    FensterUndSchalter,  // the check boxes to "width"
    SpracheUndFelder,    // "Sprache" to the "Edit" fields
    Proxy,               // the two proxy fields
    Startdatum,          // "DateTimePicker2"
};

// One value of the settings store.
struct TEinstellung {
    QString name;          // the value name, also the object name of its control
    TWertTyp typ;
    QVariant standard;     // bool, int, QString or QDate
    int minimum = 0;       // Zahl: the range the up-down allows; Auswahl: the items
    int maximum = 0;
    bool begrenzt = false;  // Zahl with a range
    TLesegruppe gruppe = TLesegruppe::Keine;
    QString bedeutung;     // what it feeds, in the words of the window
    // Tip fields: the row 1 to 12 and position 1 to 7 whose text it is.
    int tippZeile = 0;
    int tippPosition = 0;
    // A sub-key of the store ("Adressen", "Ausgabe"); empty for the key itself.
    QString unterschluessel;
    // Read into the session at start and written back at close; the other
    // values are read or written by their command when it needs them.
    bool mitSitzung = true;

    bool istTippfeld() const { return tippZeile > 0; }
    // The value as its control would hold it: a number clamped to its range,
    // an item out of range as none, a date clamped to its minimum.
    QVariant normalisiert(const QVariant& wert) const;
};

// Every value of the analyser's settings store in the order it is read: the
// one place that says where an option lives, what type it has, its default,
// its range and its reading group. The rows are in einstellungstabelle.cpp,
// each made from its key (einstellungsschluessel.h), by which code reads and
// sets it; which subsystem reads which key into which option is in optionen.cpp.
//
// "Chekcbox1" ... "Chekcbox35" (no 21), with the historical spelling, are the
// check boxes CheckBox1 ...; "UpDown1" ... "UpDown21" the up-downs of the
// same name; the "Edit" names are the 84 tip fields and Edit36.
namespace Einstellungstabelle {

const QList<TEinstellung>& alle();
// Nothing when the name is not a value of the store.
const TEinstellung* finden(const QString& name);

QString schalterName(int nummer);  // "Chekcbox<n>"
QString upDownName(int nummer);    // "UpDown<n>"

// The oldest start date the chart page offers.
inline const QDate ErstesStartdatum{2011, 5, 22};

}  // namespace Einstellungstabelle
