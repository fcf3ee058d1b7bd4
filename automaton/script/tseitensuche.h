#pragma once

#include "automaton/script/tbrowseransicht.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

class TDokument;
class TLaufdialoge;
struct TScriptZustand;

// The commands that read page text into the script variables, set and edit
// the variables, ask the user for values and branch, and the integer
// expression evaluator `Berechnen` that click lines also use.
//
// Every command takes the current line (after placeholders) and consumes its
// lines of the queue itself: the branching commands ("BEDINGUNG:",
// "SUCHE:") delete the line not taken, so the chosen line runs at the next
// tick like any other line. The readers ("SUCHEZAHL1:" ...) consume the
// command, their optional repeated-marker lines and the before- and
// after-marker lines. Marker lines are taken from the queue exactly as they
// stand (blanks are part of a marker; no placeholders). An empty search
// text or marker occurs nowhere, so a missing marker line never takes the
// whole page as the value.
//
// After a variable changes, the status label is rewritten and the Melder is
// told the variable's name, so the remote-control items follow.
class TSeitensuche {
public:
    // In remote mode "SUCHE:" still reads the embedded page; the status bar says so.
    static const QString kSucheImFernmodus;

    // Told the name ("TEXT1", "ZAHL2", ...) of every variable a command changed.
    using Melder = std::function<void(const QString& variable)>;

    TSeitensuche(TScriptZustand& zustand, const TBrowserAnsicht& ansicht, Melder variableGeaendert);

    // Where the name of the last script file comes from (what the script
    // file dialog holds); "SETTEXT1=" and the text readers show it in the
    // window caption. Without one the caption is left alone.
    void setSkriptdateiQuelle(std::function<QString()> quelle) { m_skriptdatei = std::move(quelle); }

    // Whether the run the current line belongs to still goes on. A command
    // that waited in a modal window (input box, test mode box) may find the
    // run stopped and the script restored; it then leaves the queue alone.
    void setLaufPruefung(std::function<bool()> pruefung) { m_laufGueltig = std::move(pruefung); }
    // The boxes of the run (not owned); without them the boxes go straight
    // to the DialogService.
    void setDialoge(TLaufdialoge* dialoge) { m_dialoge = dialoge; }

    // `nummer` is 1 or 2.
    void replText(const QString& zeile, int nummer);     // "REPLTEXT1," / "REPLTEXT2,"
    void setText(const QString& zeile, int nummer);      // "SETTEXT1=" / "SETTEXT2="
    void setZahl(const QString& zeile, int nummer);      // "SETZAHL1=" / "SETZAHL2="
    void bedingung(const QString& zeile, bool texte);    // "BEDINGUNG:" / "BEDINGUNGTEXT:"
    // "INPUTBOX_T1:" ...; `variable` is "T1", "T2", "Z1" or "Z2".
    void inputBox(const QString& zeile, const QString& variable);
    void suche(const QString& zeile);                    // "SUCHE:"
    void sucheZahl(const QString& zeile, int nummer);    // "SUCHEZAHL1:" / "SUCHEZAHL2:"
    void sucheText(const QString& zeile, int nummer);    // "SUCHETEXT1:" / "SUCHETEXT2:"

    // Decimal text of a 32-bit signed integer (see berechnen.h); in
    // `Testmodus` a box shows the result.
    QString Berechnen(const QString& ausdruck);

    // The status label after a text change and after a number change.
    static QString statusTexte(const TScriptZustand& zustand);
    static QString statusZahlen(const TScriptZustand& zustand);

private:
    // The shared reader of "SUCHEZAHL1:" ... and "SUCHETEXT1:" ...
    void sucheWert(const QString& zeile, int nummer, bool zahl);
    // The body markup the readers search: the external browser's in
    // remote mode, else the embedded browser's; null when there is no document.
    std::optional<QString> leseMarkup(bool eingebettet);

    bool laufGueltig() const { return !m_laufGueltig || m_laufGueltig(); }
    // Removes a line of the queue while the run goes on.
    void entferne(int zeile);
    void entferneKopf() { entferne(0); }
    void testmeldung(const QString& text);
    void texteGeaendert(int nummer, bool beide);
    void zahlenGeaendert(int nummer, bool beide);
    void titelSetzen();

    TScriptZustand& m_zustand;
    TBrowserAnsicht m_ansicht;
    Melder m_variableGeaendert;
    TLaufdialoge* m_dialoge = nullptr;
    std::function<QString()> m_skriptdatei;
    std::function<bool()> m_laufGueltig;
};
