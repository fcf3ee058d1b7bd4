/*
 * Ties each stored option to a compile-time constant whose type tells which kind of value it
 * holds. The key structs hold no current value, only the parts from which name() builds the
 * store's value name. baueTabelle walks AlleSchalter and AlleUpDowns for its rows and names the
 * single keys one by one, while the aus() functions in optionen.cpp hand keys to the session.
 * Inline constants are one object across the program, so the pointers in the two arrays mean the
 * same keys everywhere.
 */
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The keys of the analyser's settings: one per value of the settings store,
// typed by what its control holds, so that code says which option it means
// by name (Schluessel::PaarErzwingen) and the compiler checks the type.
// A key carries its value name, default and range; the settings table
// (einstellungstabelle.cpp) lists the keys in the order the store is read,
// with their reading groups. TSitzung::get and TSitzung::set take them.

// A check box, value "Chekcbox<n>" (the historical spelling) for CheckBox<n>.
struct TSchalterSchluessel {
    // Part of the stored value name: with a changed number the key looks for another value, and
    // what was saved under the old one is no longer found.
    int nummer;
    bool standard;
    // UTF-8 text, which the table converts with fromUtf8. A plain pointer keeps the struct usable
    // for constexpr constants, and the literal behind it lives as long as the program.
    const char* bedeutung;
    // The number is appended in plain decimal without padding: 1 gives "Chekcbox1", 35 gives
    // "Chekcbox35".
    QString name() const { return QStringLiteral("Chekcbox%1").arg(nummer); }
};

// The position of an up-down, value "UpDown<n>", clamped to its range.
struct TUpDownSchluessel {
    int nummer;
    // The constants fill these by position and all of them are int, so a swapped pair still
    // compiles. In QuersummeMin the numbers 1, 21, 279, 50 mean UpDown1, range 21 to 279, default
    // 50. The minimum must not exceed the maximum, because normalisiert passes both to std::clamp.
    int minimum, maximum, standard;
    const char* bedeutung;
    QString name() const { return QStringLiteral("UpDown%1").arg(nummer); }
};

// A single value by its value name: bool, int, QString or QDate.
template <typename T>
struct TWertSchluessel {
    // Read as Latin-1, unlike the meanings, so the names are kept to ASCII. T is not stored; it
    // only fixes at compile time which type belongs to the name.
    const char* wertname;
    QString name() const { return QString::fromLatin1(wertname); }
};

namespace Schluessel {

// clang-format off
// The check boxes: box, default, page and meaning.
inline constexpr TSchalterSchluessel PaareBevorzugen{             1,  false, "Statistisch: prefer numbers that often form pairs"};
// Three "prefer" boxes have a percentage: box 2 with UpDown12, box 14 with UpDown14 and box 10
// with UpDown13. The numbers of box and up-down do not follow one rule, so optionen.cpp pairs the
// keys by name.
inline constexpr TSchalterSchluessel OftGezogenBevorzugen{        2,  false, "Statistisch: prefer numbers drawn especially often"};
inline constexpr TSchalterSchluessel MaxUebereinstimmungen{       3,  true,  "Schein Optimierung: maximum matches with other tips"};
// On by default while UpDown4 defaults to 0, so with the defaults the generator leaves the last
// draw's numbers out altogether.
inline constexpr TSchalterSchluessel LetzteZiehungBegrenzen{      4,  true,  "Schein Optimierung: limit the numbers of the last draw"};
inline constexpr TSchalterSchluessel VorletzteZiehungBegrenzen{   5,  true,  "Schein Optimierung: limit the numbers of the second-last draw"};
inline constexpr TSchalterSchluessel DreierBevorzugen{            6,  false, "Statistisch: prefer numbers that often form triples"};
inline constexpr TSchalterSchluessel ViererBevorzugen{            7,  false, "Statistisch: prefer numbers that often form quadruples"};
// Read into both TGeneratorOptionen and TFilterOptionen, so that generator and filters start from
// the same choice.
inline constexpr TSchalterSchluessel PaarErzwingen{               8,  false, "Mathematisch: force one pair per tip"};
// The count of hits comes from UpDown6, 5 by default.
inline constexpr TSchalterSchluessel KeineZiehungMit{             9,  true,  "Schein Optimierung: tip matches no draw of the history with X3 hits"};
inline constexpr TSchalterSchluessel UeberfaelligBevorzugen{      10, true,  "Statistisch: prefer the longest overdue numbers"};
// Goes with box 1, as box 12 goes with 6 and box 13 with 7. TGeneratorOptionen carries both flags
// of such a pair, and reading one does not change the other.
inline constexpr TSchalterSchluessel PaareSeltenste{              11, false, "Statistisch: the rarest pairs instead"};
inline constexpr TSchalterSchluessel DreierSeltenste{             12, false, "Statistisch: the rarest triples instead"};
inline constexpr TSchalterSchluessel ViererSeltenste{             13, false, "Statistisch: the rarest quadruples instead"};
inline constexpr TSchalterSchluessel SeltenGezogenBevorzugen{     14, true,  "Statistisch: prefer numbers drawn especially rarely"};
inline constexpr TSchalterSchluessel NurBevorzugteZahlen{         15, false, "Allgemein: use only the preferred numbers"};
inline constexpr TSchalterSchluessel SamstagZiehungen{            16, true,  "Lottotipp (hidden): \"Samstag Ziehungen\", weekday filter"};
inline constexpr TSchalterSchluessel MittwochZiehungen{           17, true,  "Lottotipp (hidden): \"Mittwoch Ziehungen\", weekday filter"};
inline constexpr TSchalterSchluessel KeineFolgen{                 18, true,  "Mathematisch: no triples, quadruples... of consecutive numbers"};
inline constexpr TSchalterSchluessel NachbarnDerLetztenZiehung{   19, false, "Statistisch: prefer neighbours of the last draw's numbers"};
inline constexpr TSchalterSchluessel ZahlenlisteZeigen{           20, false, "Allgemein: show / edit the number list"};
// Number 21 is left out. The numbers are part of the value names, so closing the gap would make
// the later keys read their neighbours' stored values.
inline constexpr TSchalterSchluessel MindestPrimzahlen{           22, false, "Mathematisch: minimum count of primes"};
// Belongs with boxes 4 and 5 despite its number: TVorziehungen::aus reads the three together, with
// UpDown4, UpDown5 and UpDown11 as their counts.
inline constexpr TSchalterSchluessel VorvorletzteZiehungBegrenzen{23, true,  "Schein Optimierung: limit the numbers of the third-last draw"};
inline constexpr TSchalterSchluessel MinUebereinstimmungen{       24, true,  "Schein Optimierung: minimum matches with other tips"};
inline constexpr TSchalterSchluessel MindestGerade{               25, false, "Mathematisch: minimum count of even numbers"};
inline constexpr TSchalterSchluessel MindestUngerade{             26, false, "Mathematisch: minimum count of odd numbers"};
inline constexpr TSchalterSchluessel JederMitJedem{               27, true,  "Schein Optimierung: apply min/max to every pair of tips"};
// One box with two up-downs: UpDown17 gives the hits and UpDown18 the number of draws, by default
// 3 hits in the last 10 draws. KeineTreffer2 works the same way with UpDown20 and UpDown21, by
// default 4 hits in the last 100.
inline constexpr TSchalterSchluessel KeineTreffer1{               28, true,  "Schein Optimierung: first \"Tipp ergibt keine\""};
inline constexpr TSchalterSchluessel MonatszahlenMeiden{          29, false, "Statistisch: avoid the numbers 1-12"};
inline constexpr TSchalterSchluessel DatumszahlenAbwerten{        30, false, "Statistisch: lower the weight of the numbers 1-31"};
inline constexpr TSchalterSchluessel NurNachDreier{               31, false, "Datenbank: recompute only after a hit of three"};
inline constexpr TSchalterSchluessel Internetschalter{            32, false, "Internet-Optionen (hidden)"};
inline constexpr TSchalterSchluessel SuperzahlenMeiden{           33, false, "Superzahl: avoid the super digits of the last draws"};
inline constexpr TSchalterSchluessel KeineTreffer2{               34, true,  "Schein Optimierung: second \"Tipp ergibt keine\""};
inline constexpr TSchalterSchluessel Optimierungsschalter{        35, false, "Schein Optimierung (hidden)"};

// The up-downs: up-down, range, default and meaning.
inline constexpr TUpDownSchluessel QuersummeMin{               1,  21, 279,   50,  "lowest cross sum allowed in a tip"};
// The range ends are the smallest and largest sums of six different numbers from 1 to 49:
// 1+2+3+4+5+6 = 21 and 44+45+46+47+48+49 = 279. The full range therefore excludes no such tip.
inline constexpr TUpDownSchluessel QuersummeMax{               2,  21, 279,   250, "highest cross sum allowed in a tip"};
inline constexpr TUpDownSchluessel MaxUebereinstimmungenAnzahl{3,  0,  5,     2,   "\"maximale Übereinstimmungen mit anderen Tipps\""};
inline constexpr TUpDownSchluessel LetzteZiehungAnzahl{        4,  0,  5,     0,   "allowed numbers of the last draw"};
inline constexpr TUpDownSchluessel VorletzteZiehungAnzahl{     5,  0,  5,     1,   "allowed numbers of the second-last draw"};
// The range starts at 4, so normalisiert turns a 0 into 4. A count of 0 cannot switch this rule
// off; box 9 does that.
inline constexpr TUpDownSchluessel KeineZiehungMitRichtigen{   6,  4,  6,     5,   "\"Richtigen\" of \"Tipp enspricht noch keiner Ziehung der Datenbank\""};
// Counts thousands: the default 50 stands for 50,000 runs and the upper end for 30,000,000, which
// still fits a 32-bit int once multiplied out.
inline constexpr TUpDownSchluessel MaxBerechnungslaeufeTausend{7,  1,  30000, 50,  "\"Max. Berechnungsläufe\" in thousands"};
// The upper end equals the 12 tip rows that the table's tip fields cover.
inline constexpr TUpDownSchluessel AnzahlTipps{                8,  1,  12,    6,   "count of tips to compute with \"Tipps &berechnen\""};
inline constexpr TUpDownSchluessel MinUebereinstimmungenAnzahl{9,  0,  5,     0,   "\"minimale Übereinstimmungen mit anderen Tipps\""};
inline constexpr TUpDownSchluessel MindestPrimzahlenAnzahl{    10, 0,  6,     2,   "minimum count of primes"};
inline constexpr TUpDownSchluessel VorvorletzteZiehungAnzahl{  11, 0,  5,     2,   "allowed numbers of the third-last draw"};
inline constexpr TUpDownSchluessel OftGezogenProzent{          12, 5,  75,    30,  "percentage of the preferred frequent numbers"};
inline constexpr TUpDownSchluessel UeberfaelligProzent{        13, 5,  75,    30,  "percentage of the preferred overdue numbers"};
inline constexpr TUpDownSchluessel SeltenGezogenProzent{       14, 5,  75,    20,  "percentage of the preferred rare numbers"};
inline constexpr TUpDownSchluessel MindestGeradeAnzahl{        15, 0,  6,     2,   "minimum count of even numbers"};
inline constexpr TUpDownSchluessel MindestUngeradeAnzahl{      16, 0,  6,     2,   "minimum count of odd numbers"};
inline constexpr TUpDownSchluessel KeineTreffer1Richtige{      17, 2,  6,     3,   "hit count of the first \"Tipp ergibt keine\""};
inline constexpr TUpDownSchluessel KeineTreffer1Ziehungen{     18, 4,  500,   10,  "last draws of the first \"Tipp ergibt keine\""};
inline constexpr TUpDownSchluessel SuperzahlenMeidenZiehungen{ 19, 1,  8,     1,   "count of last draws whose super digits are avoided"};
inline constexpr TUpDownSchluessel KeineTreffer2Richtige{      20, 2,  6,     4,   "hit count of the second \"Tipp ergibt keine\""};
inline constexpr TUpDownSchluessel KeineTreffer2Ziehungen{     21, 4,  500,   100, "last draws of the second \"Tipp ergibt keine\""};
// clang-format on

// The single values; their defaults and reading groups are in the table.
inline constexpr TWertSchluessel<int> Spiel77Ja{"Spiel77Ja"};
// An int like Spiel77Ja, not a bool: TUebergabeOptionen::aus takes only the value 1 as yes.
inline constexpr TWertSchluessel<int> Super6Ja{"Super6Ja"};
// The store knows only "height", so the constant can be renamed without losing a saved value, but
// the string cannot.
inline constexpr TWertSchluessel<int> Hoehe{"height"};
inline constexpr TWertSchluessel<int> Breite{"width"};
// The index of the selected item, 0 to 2 here and 0 to 4 for ZusatzspielOption, or -1 when none is
// selected.
inline constexpr TWertSchluessel<int> SuperzahlOption{"RadioGroup1"};
inline constexpr TWertSchluessel<int> ZusatzspielOption{"RadioGroup2"};
inline constexpr TWertSchluessel<int> Sprache{"Sprache"};
// Number 36 lies among the numbers of the tip fields but is none of them, so baueTabelle gives it
// a row of its own.
inline constexpr TWertSchluessel<QString> Edit36{"Edit36"};
inline constexpr TWertSchluessel<QString> Losnummer{"Losnummer"};
inline constexpr TWertSchluessel<QString> ProxyHost{"ProxyHostEdit"};
// Kept as text without a range, so nothing in the table ensures that it is a valid port number.
inline constexpr TWertSchluessel<QString> ProxyPort{"ProxyPortEdit"};
inline constexpr TWertSchluessel<QDate> Startdatum{"DateTimePicker2"};
inline constexpr TWertSchluessel<QString> AktualisierungsServer{"AktualisierungsServerEdit"};

// Written by the hand-off at once, never read back by the analyser.
inline constexpr TWertSchluessel<bool> GlueckJa{"GlueckJa"};

// Addresses and servers the player never edits: read from the store's
// groups "Adressen" and "Ausgabe" when they are needed, the default when a
// value is missing or empty, and never written.
inline constexpr TWertSchluessel<QString> Produktseite{"Produktseite"};
// finden looks rows up by value name alone, without the sub-key, so these names must not repeat
// any other name in the table.
inline constexpr TWertSchluessel<QString> Link1{"Link1"};
inline constexpr TWertSchluessel<QString> Link2{"Link2"};
inline constexpr TWertSchluessel<QString> Link3{"Link3"};
inline constexpr TWertSchluessel<QString> Partnerseite{"Partnerseite"};
inline constexpr TWertSchluessel<QString> Banner{"Banner"};
inline constexpr TWertSchluessel<QString> Auswertungsserver{"Auswertungsserver"};
inline constexpr TWertSchluessel<QString> Skriptserver{"Skriptserver"};
inline constexpr TWertSchluessel<QString> Installationsserver{"Installationsserver"};

// Every check box and every up-down, by number.
inline constexpr const TSchalterSchluessel* AlleSchalter[] = {
    &PaareBevorzugen, &OftGezogenBevorzugen, &MaxUebereinstimmungen, &LetzteZiehungBegrenzen,
    &VorletzteZiehungBegrenzen, &DreierBevorzugen, &ViererBevorzugen, &PaarErzwingen, &KeineZiehungMit,
    &UeberfaelligBevorzugen, &PaareSeltenste, &DreierSeltenste, &ViererSeltenste, &SeltenGezogenBevorzugen,
    &NurBevorzugteZahlen, &SamstagZiehungen, &MittwochZiehungen, &KeineFolgen, &NachbarnDerLetztenZiehung,
    &ZahlenlisteZeigen, &MindestPrimzahlen, &VorvorletzteZiehungBegrenzen, &MinUebereinstimmungen, &MindestGerade,
    &MindestUngerade, &JederMitJedem, &KeineTreffer1, &MonatszahlenMeiden, &DatumszahlenAbwerten, &NurNachDreier,
    &Internetschalter, &SuperzahlenMeiden, &KeineTreffer2, &Optimierungsschalter
};
// A key missing from its array gets no row from the loops in baueTabelle, and finden then returns
// null for its name. The order here becomes the order of the rows and so of reading. These numbers
// run from 1 to 21 without a gap, while AlleSchalter has 34 entries for 1 to 35 without 21.
inline constexpr const TUpDownSchluessel* AlleUpDowns[] = {
    &QuersummeMin, &QuersummeMax, &MaxUebereinstimmungenAnzahl, &LetzteZiehungAnzahl, &VorletzteZiehungAnzahl,
    &KeineZiehungMitRichtigen, &MaxBerechnungslaeufeTausend, &AnzahlTipps, &MinUebereinstimmungenAnzahl,
    &MindestPrimzahlenAnzahl, &VorvorletzteZiehungAnzahl, &OftGezogenProzent, &UeberfaelligProzent,
    &SeltenGezogenProzent, &MindestGeradeAnzahl, &MindestUngeradeAnzahl, &KeineTreffer1Richtige,
    &KeineTreffer1Ziehungen, &SuperzahlenMeidenZiehungen, &KeineTreffer2Richtige, &KeineTreffer2Ziehungen
};

}  // namespace Schluessel
