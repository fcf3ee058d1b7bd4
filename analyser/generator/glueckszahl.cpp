/*
 * Proposes a random number, lets the player change it and makes the answer the generator's new
 * state.
 */
#include "analyser/generator/glueckszahl.h"

#include "analyser/shell/tsitzung.h"
#include "analyser/tips/ttipp.h"
#include "analyser/tips/zufallsgenerator.h"
#include "common/dialogservice.h"

void Glueckszahl(TSitzung& sitzung, const Meldungsquelle& meldung) {
    Zufallsgenerator zufall(sitzung.zufallszustand);
    const int vorschlag = zufall.Random(99999);
    const auto antwort = DialogService::current().inputBox(meldung(30) + QStringLiteral(" (1-99999999)?"),
                                                           meldung(31), QString::number(vorschlag));
    if (!antwort) return;
    // The range in the title is a suggestion: any number that converts is
    // taken.
    const auto zahl = TTipp::zahlAusText(*antwort);
    // The dialog is not repeated; the state stays as drawing the proposal left it.
    if (!zahl) {
        DialogService::current().showMessage(meldung(34));
        return;
    }
    // Overwrites the state the proposal had advanced, so the result depends on the answer alone.
    zufall.setZustand(*zahl);
}
