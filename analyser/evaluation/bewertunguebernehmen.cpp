/*
 * Looks up the draw for a date and carries it into the session, reporting through two callbacks
 * that must both be set. An error or a missing file returns before the session is touched.
 * Otherwise the current draw is set first, because the end date is then read back from it.
 */
#include "analyser/evaluation/bewertunguebernehmen.h"

#include "analyser/shell/tsitzung.h"

std::optional<TBewertung> BewertungUebernehmen(TSitzung& sitzung, const QDate& tag,
                                               const TBewertungsMeldungen& meldungen) {
    TZiehungsArchiv historie = sitzung.archiv();
    const auto b = BewertungZumDatum(historie, tag);
    if (!b) {
        meldungen.fehler(b.error);
        return std::nullopt;
    }
    if (b.value.status == TBewertung::Status::DateiFehlte) {
        meldungen.hinweis(KeineZiehungsdatenText);
        if (!b.value.anlegeFehler.isEmpty()) meldungen.fehler(b.value.anlegeFehler);
        return std::nullopt;
    }
    if (b.value.status == TBewertung::Status::Gefunden)
        sitzung.setAktuelleZiehung({b.value.fund.ziehung, b.value.fund.position});
    // A draw dated before the oldest end date leaves the end date alone.
    const QDate gezeigt = sitzung.aktuelleZiehung().ziehung.tag();
    if (gezeigt >= TSitzung::ErstesEnddatum()) sitzung.setEndDatum(gezeigt);
    return b.value;
}
