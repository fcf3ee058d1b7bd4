/*
 * Picks the draw for a date and settles the missing file before anything is read. Only read errors
 * are failures; a missing file and an empty history are successes, told apart by the status.
 */
#include "analyser/evaluation/bewertungzumdatum.h"

IoValue<TBewertung> BewertungZumDatum(TZiehungsArchiv& archiv, const QDate& ziel) {
    TBewertung bewertung;
    if (!archiv.Vorhanden()) {
        const IoResult angelegt = archiv.Anlegen();
        bewertung.status = TBewertung::Status::DateiFehlte;
        if (!angelegt) bewertung.anlegeFehler = angelegt.error;
        return IoValue<TBewertung>::success(bewertung);
    }
    const auto fund = archiv.ErsteZiehungAb(ziel);
    if (!fund) return IoValue<TBewertung>::failure(fund.error);
    if (!fund.value.gefunden) return IoValue<TBewertung>::success(bewertung);

    // Position 0 is the first record: alone it keeps 2 blanks, with a second record it gets 3.
    if (fund.value.position == 0) {
        const auto anzahl = archiv.anzahl();
        if (!anzahl) return IoValue<TBewertung>::failure(anzahl.error);
        if (anzahl.value > 1) bewertung.blankeNachDatum = 3;
    }
    bewertung.status = TBewertung::Status::Gefunden;
    bewertung.fund = fund.value;
    return IoValue<TBewertung>::success(bewertung);
}
