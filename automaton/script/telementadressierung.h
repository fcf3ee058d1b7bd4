#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class TDokument;
class TEditorAnsicht;
class TFernmodus;
class TLaufdialoge;
class TSeitenAnsicht;
class TStatusAnsicht;
struct TElementInfo;
struct TFormularInfo;
struct TScriptZustand;

// Structural addressing of page elements: a form by number or name and a
// field by name or id, or any element by its source index, optionally in the
// frame `Rahmen` names. Used by the "FORM:" and "INDEX:" lines and by the
// placeholders "[INDEX", "[INNERTEXT" and "[OUTERTEXT".
//
// The value of a call is either an action word (compared trimmed and upper
// case: INNERTEXT, OUTERTEXT, ONCHANGE, CHECKED, SETFOCUS; CLICK only when
// the upper-cased value is exactly "CLICK", blanks included) or a value to
// set, after which the element's change handler runs. A file input cannot be
// set directly; it is focused and the value is pasted through the clipboard.
class TElementAdressierung {
public:
    TElementAdressierung(TScriptZustand& zustand, TSeitenAnsicht& seite, TFernmodus& fernmodus, TEditorAnsicht& editor,
                         TStatusAnsicht& status);

    // Whether the run the current line belongs to still goes on (a file
    // input waits for the page while events are processed); the line is
    // then left alone.
    void setLaufPruefung(std::function<bool()> pruefung) { m_laufGueltig = std::move(pruefung); }
    // The boxes of the run (not owned); without them the boxes go straight
    // to the DialogService.
    void setDialoge(TLaufdialoge* dialoge) { m_dialoge = dialoge; }
    // Whether the file name from the given position of the current line to
    // its end keeps the folder the script wrote (see TPlatzhalterZeile); a
    // file input is filled only with such a name.
    void setDateinamenPruefung(std::function<bool(qsizetype anfang)> pruefung) {
        m_dateinameGueltig = std::move(pruefung);
    }

    // Carries out one action on the addressed element(s). `form` is a form
    // number, a form name or "INDEX"; `feld` a field name or id, or with
    // "INDEX" an element number. Throws TickFehler (the line waits and is
    // tried again) when the frame or the form does not exist; the missing
    // form is also reported in a message box. Errors on single form
    // elements are ignored; index addressing errors go to the status panel.
    void ControlSetzen(const QString& form, const QString& feld, const QString& wert);
    // Source index of the first element whose outer text equals the text;
    // 0 when there is none. Throws TickFehler when there is no document.
    int SucheIndex(const QString& text);

    // A "FORM:" or "INDEX:" line (after placeholders): form "," field ","
    // value, where only the value may contain commas. Removes the line when
    // done.
    void befehlFormular(const QString& zeile);

    // The document `Rahmen` names (frame by name, else by number), else the
    // top document. Throws TickFehler when there is none.
    std::unique_ptr<TDokument> dokumentWaehlen();
    // One action on one element; false when it failed.
    bool aktion(TDokument& dokument, const TElementInfo& element, const QString& wert,
                bool indexAdressierung);

private:
    static std::optional<TFormularInfo> formularFinden(TDokument& dokument, const QString& form);
    void dateiFeld(TDokument& dokument, const TElementInfo& element, const QString& wert,
                   bool indexAdressierung);

    // The status text of a field that no element of the form carries.
    static QString feldFehlt(const QString& form, const QString& feld);
    void eingabeAbwarten();

    // The embedded browser's page, or the external one's in remote mode.
    TSeitenAnsicht& seite();

    TScriptZustand& m_zustand;
    TSeitenAnsicht& m_seite;
    TFernmodus& m_fernmodus;
    TEditorAnsicht& m_editor;
    TStatusAnsicht& m_status;
    std::function<bool()> m_laufGueltig;
    TLaufdialoge* m_dialoge = nullptr;
    std::function<bool(qsizetype)> m_dateinameGueltig;
    bool m_wertAusSkript = true;  // the value of the current line may name a file
};
