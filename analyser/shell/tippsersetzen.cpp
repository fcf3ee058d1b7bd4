/*
 * Asks before unlocked tips are replaced and keeps the rows for the undo; the question comes
 * first, so a refusal leaves the undo history as it was.
 */
#include "analyser/shell/tippsersetzen.h"

#include "analyser/shell/tsitzung.h"
#include "common/dialogservice.h"

#include <QString>

bool TippsErsetzen(TSitzung& sitzung, const QString& befehl) {
    if (sitzung.tippSatz().hatUngesperrteTipps() &&
        !DialogService::current().askBeforeLosing(
            QStringLiteral("„%1“ schreibt eigene Zahlen in die Tippreihen und ersetzt die Tipps, die nicht "
                           "gesperrt sind. Mit „Tipps zurückholen“ (Strg+Z) holen Sie sie danach zurück.\n\n"
                           "Fortfahren?")
                .arg(befehl),
            befehl)) {
        return false;
    }
    // Also reached without a question, when no unlocked row holds tips.
    sitzung.TippsMerken();
    return true;
}
