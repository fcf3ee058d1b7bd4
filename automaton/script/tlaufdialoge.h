#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class TFensterAnsicht;

// Every box a script run opens goes through here: the plain message box
// ("ERROR:", the test-mode boxes, "Kann Formular ... nicht finden"), the
// message window of "MELDUNG:" and the input boxes. With a person at the
// window they are shown and wait for an answer. In an unattended run
// nobody answers, so none is shown: the text is kept for the run log (and
// the command line's standard error), and an input box answers as Cancel
// does, with its default.
//
// Whatever a box a run opens should offer or do (a way to stop the script,
// closing at once when the run is stopped from outside) belongs here.
class TLaufdialoge {
public:
    explicit TLaufdialoge(TFensterAnsicht& fenster) : m_fenster(fenster) {}

    void setUnbeaufsichtigt(bool an) { m_unbeaufsichtigt = an; }
    bool unbeaufsichtigt() const { return m_unbeaufsichtigt; }

    // A plain message box with an OK button.
    void meldung(const QString& text);
    // The message window of "MELDUNG:" (large centred text, one OK button).
    void meldungsfenster(const QString& text);
    // An input box; no value when the user cancels.
    std::optional<QString> eingabe(const QString& titel, const QString& frage, const QString& vorgabe);

    // The texts of the boxes opened since the last call, oldest first.
    QStringList nimmMeldungen();

private:
    TFensterAnsicht& m_fenster;
    bool m_unbeaufsichtigt = false;
    QStringList m_meldungen;
};
