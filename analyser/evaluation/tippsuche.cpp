#include "analyser/evaluation/tippsuche.h"

#include "analyser/evaluation/ttipppruefer.h"
#include "analyser/history/maskenziehung.h"
#include "analyser/history/wochentagsfilter.h"
#include "analyser/tips/ttipp.h"

namespace {

bool ziehungstag(const TTippSuchbereich& bereich, int wochentag) {
    return (bereich.samstag && Wochentagsfilter::samstagsziehung(wochentag)) ||
           (bereich.mittwoch && wochentag == Qt::Wednesday);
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
    // The rows as they stand: the search neither sorts nor changes them.
    std::array<TTippPruefer, TTippSatz::Zeilen> pruefer;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) pruefer[r - 1] = TTippPruefer(TTipp::ausTexten(satz.zeile(r).felder));
    const qint64 von = bereich.von.toJulianDay();
    const qint64 bis = bereich.bis.toJulianDay();
    TTippSucheTreffer treffer;
    bool abgebrochen = false;
    const IoResult gelesen = archiv.lesen([&](const TZiehung& ziehung, int) {
        const qint64 tag = ziehung.julianischerTag();
        if (tag < von || tag > bis || !ziehungstag(bereich, ziehung.wochentag())) return true;
        const TMaskenziehung maske(ziehung);
        for (int r = 0; r < TTippSatz::Zeilen; ++r) treffer[r] = pruefer[r].anzahl(maske, ziehung);
        ansicht.ziehungGeprueft(ziehung, treffer);
        for (int r = 0; r < TTippSatz::Zeilen; ++r) {
            if (treffer[r] >= bereich.schwelle && !ansicht.weiter(ziehung, r + 1)) {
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
