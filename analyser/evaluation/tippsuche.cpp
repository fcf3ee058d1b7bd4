#include "analyser/evaluation/tippsuche.h"

#include "analyser/evaluation/komplettcheck.h"
#include "analyser/evaluation/zettelcheck.h"
#include "analyser/evaluation/ziehungszeile.h"
#include "analyser/tips/ttipp.h"

namespace {

bool ziehungstag(const TTippSuchbereich& bereich, const QDate& tag) {
    const int wt = tag.dayOfWeek();
    return (bereich.samstag && (wt == Qt::Saturday || wt == Qt::Sunday)) ||
           (bereich.mittwoch && wt == Qt::Wednesday);
}

}  // namespace

std::optional<int> TippSucheSchwelle(const QString& antwort) { return TTipp::zahlAusText(antwort); }

IoResult TippSuche(const TZiehungsArchiv& archiv, const TTippSatz& satz,
                   const TTippSuchbereich& bereich, TTippSucheAnsicht& ansicht) {
    if (!archiv.Vorhanden()) {
        return IoResult::failure(QStringLiteral("Ein-/Ausgabefehler bei \"%1\": Die Datei existiert nicht.")
                                     .arg(archiv.dateiname()));
    }
    ansicht.diagrammVorbereiten();
    bool abgebrochen = false;
    const IoResult gelesen = archiv.lesen([&](const TZiehung& ziehung, int) {
        const QDate tag = ziehung.tag();
        if (tag < bereich.von || tag > bereich.bis || !ziehungstag(bereich, tag)) return true;
        ansicht.ziehungZeigen(ziehung, Ziehungszeile(ziehung, 2), Quersummentext(ziehung));
        for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
            const TTreffer treffer = Zettelcheck(satz.zeile(r).felder, ziehung);
            ansicht.trefferZeigen(r, trefferText(treffer), treffer.Anzahl >= 3);
            if (treffer.Anzahl >= bereich.schwelle && !ansicht.weiter(ziehung, r)) {
                abgebrochen = true;
                return false;
            }
        }
        return true;
    });
    if (!gelesen) return gelesen;
    if (!abgebrochen) ansicht.diagrammNullbalken();
    return IoResult::success();
}
