#pragma once

#include <QString>

class TBrowserAnsicht;
struct TScriptZustand;

// Structural addressing of page elements: a form by number or name and a
// field by name or id, or any element by its source index, optionally in the
// frame `Rahmen` names. Used by the "FORM:" and "INDEX:" lines and by the
// placeholders "[INDEX", "[INNERTEXT" and "[OUTERTEXT".
//
// NOT BUILT YET: the element addressing commands come with their own change.
// Until then every entry point fails as a script line does (the tick reports
// "Fehler in Timerfunktion!" and the line waits), so no script believes a
// form was filled when it was not.
class TElementAdressierung {
public:
    TElementAdressierung(TScriptZustand& zustand, TBrowserAnsicht& ansicht);

    // Carries out one action on the addressed element(s).
    void ControlSetzen(const QString& form, const QString& feld, const QString& wert);
    // Source index of the first element whose outer text equals the text;
    // 0 when there is none. Throws TickFehler when the page cannot be read.
    int SucheIndex(const QString& text);

    // A "FORM:" or "INDEX:" line (after placeholders); removes it when done.
    void befehlFormular(const QString& zeile);

private:
    TScriptZustand& m_zustand;
    TBrowserAnsicht& m_ansicht;
};
