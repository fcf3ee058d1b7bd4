#pragma once

#include <QString>

#include <functional>
#include <optional>

// Every box a running script opens (its messages, errors, questions and
// input boxes) goes through here, so that each of them offers the way out
// of the run: a button that stops the script, Escape and F4.
class TLaufBoxen {
public:
    // Stops the run; a command whose box was open sees its run changed
    // (TScriptInterpreter::laufUnveraendert) and leaves the queue alone.
    std::function<void()> stoppen;

    // A notice or error of the script; stops the run when the user says so.
    void meldung(const QString& text) const;
    // An input box; nullopt when the user cancelled or stopped the run.
    std::optional<QString> eingabe(const QString& titel, const QString& frage, const QString& vorgabe) const;

    // The boxes of a class used without a run (tests, the inspector): no stop.
    static const TLaufBoxen& ohneLauf();
};
