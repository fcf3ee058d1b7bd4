#pragma once

#include <QString>

#include <functional>

class TBrowserAnsicht;
struct TScriptZustand;

// The commands that read page text into the script variables, set and edit
// the variables, ask the user for values and branch, and the integer
// expression evaluator `Berechnen` that click lines also use.
//
// NOT BUILT YET: these commands come with their own change. Until then every
// command fails as a script line does (the tick reports "Fehler in
// Timerfunktion!" and the line waits). `Berechnen` already evaluates a
// single integer operand, which is all a plain click line needs; an
// expression with operators fails the line instead of giving a wrong value.
class TSeitensuche {
public:
    // Told the name ("TEXT1", "ZAHL2", ...) of every variable a command changed.
    using Melder = std::function<void(const QString& variable)>;

    TSeitensuche(TScriptZustand& zustand, TBrowserAnsicht& ansicht, Melder variableGeaendert);

    // Each takes the current line (after placeholders) and consumes its
    // lines of the queue when done; `nummer` is 1 or 2.
    void replText(const QString& zeile, int nummer);     // "REPLTEXT1," / "REPLTEXT2,"
    void setText(const QString& zeile, int nummer);      // "SETTEXT1=" / "SETTEXT2="
    void setZahl(const QString& zeile, int nummer);      // "SETZAHL1=" / "SETZAHL2="
    void bedingung(const QString& zeile, bool texte);    // "BEDINGUNG:" / "BEDINGUNGTEXT:"
    // "INPUTBOX_T1:" ...; `variable` is "T1", "T2", "Z1" or "Z2".
    void inputBox(const QString& zeile, const QString& variable);
    void suche(const QString& zeile);                    // "SUCHE:"
    void sucheZahl(const QString& zeile, int nummer);    // "SUCHEZAHL1:" / "SUCHEZAHL2:"
    void sucheText(const QString& zeile, int nummer);    // "SUCHETEXT1:" / "SUCHETEXT2:"

    // Decimal text of a 32-bit signed integer.
    QString Berechnen(const QString& ausdruck);

private:
    TScriptZustand& m_zustand;
    TBrowserAnsicht& m_ansicht;
    Melder m_variableGeaendert;
};
