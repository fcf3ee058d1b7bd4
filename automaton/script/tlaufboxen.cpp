/*
 * Passes a script's messages and input boxes to the current DialogService and turns a stop chosen
 * in a box into a call of stoppen.
 */
#include "automaton/script/tlaufboxen.h"

#include "common/dialogservice.h"

void TLaufBoxen::meldung(const QString& text) const {
    if (DialogService::current().showRunMessage(text) && stoppen) stoppen();
}

std::optional<QString> TLaufBoxen::eingabe(const QString& titel, const QString& frage, const QString& vorgabe) const {
    bool stopp = false;
    std::optional<QString> antwort = DialogService::current().runInputBox(titel, frage, vorgabe, stopp);
    // A stop discards any text that came back.
    if (stopp) {
        if (stoppen) stoppen();
        return std::nullopt;
    }
    return antwort;
}

// stoppen stays empty in this const instance, hence the tests before each call.
const TLaufBoxen& TLaufBoxen::ohneLauf() {
    static const TLaufBoxen boxen;
    return boxen;
}
