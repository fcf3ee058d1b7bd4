#include "analyser/evaluation/tippsuche.h"

#include "analyser/evaluation/ttipppruefer.h"
#include "analyser/history/maskenziehung.h"
#include "analyser/history/wochentagsfilter.h"
#include "analyser/tips/ttipp.h"
#include "common/cpudispatch.h"
#include "common/tdatetime.h"

#include <algorithm>
#include <limits>

namespace {

bool ziehungstag(const TTippSuchbereich& bereich, int wochentag) {
    return (bereich.samstag && Wochentagsfilter::samstagsziehung(wochentag)) ||
           (bereich.mittwoch && wochentag == Qt::Wednesday);
}

}  // namespace

std::optional<int> TippSucheSchwelle(const QString& antwort) { return TTipp::zahlAusText(antwort); }

ZAHLORAK_CPU_CLONES IoResult TippSuche(const TZiehungsArchiv& archiv, const TTippSatz& satz,
                   const TTippSuchbereich& bereich, TTippSucheAnsicht& ansicht) {
    if (!archiv.Vorhanden()) {
        return IoResult::failure(QStringLiteral("Ein-/Ausgabefehler bei \"%1\": Die Datei existiert nicht.")
                                     .arg(archiv.dateiname()));
    }
    ansicht.diagrammVorbereiten();
    // The rows as they stand: the search neither sorts nor changes them.
    std::array<TTippPruefer, TTippSatz::Zeilen> pruefer;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) pruefer[r - 1] = TTippPruefer(TTipp::ausTexten(satz.zeile(r).felder));
    // With every row well formed, a draw without a repeated number needs
    // nothing but the rows' sets, held where no store of a hit count can
    // overwrite them.
    std::array<TZahlenmaske, TTippSatz::Zeilen> masken{};
    bool alleWohlgeformt = true;
    for (int r = 0; r < TTippSatz::Zeilen; ++r) {
        masken[r] = pruefer[r].maske();
        alleWohlgeformt = alleWohlgeformt && pruefer[r].wohlgeformt();
    }
    // The bounds as record dates: a record's day is on or after the first day
    // exactly when its date is, and on or before the last exactly when its
    // date is before the next day.
    // A day that is no date bounds nothing below and lets nothing through
    // above, as Julian days would.
    constexpr double kOhne = std::numeric_limits<double>::infinity();
    const double von = bereich.von.isValid() ? TDateTime::fromDate(bereich.von) : -kOhne;
    const double nachBis = bereich.bis.isValid() ? TDateTime::fromDate(bereich.bis) + 1 : -kOhne;
    TTippSucheTreffer treffer;
    bool abgebrochen = false;
    const IoResult gelesen = archiv.lesen([&](const TZiehung& ziehung, int) ZAHLORAK_FORCE_INLINE_LAMBDA {
        if (!(ziehung.Datum >= von && ziehung.Datum < nachBis) || !ziehungstag(bereich, ziehung.wochentag())) return true;
        const TMaskenziehung maske(ziehung);
        int hoechste = 0;
        if (alleWohlgeformt && maske.eindeutig) {
            for (int r = 0; r < TTippSatz::Zeilen; ++r) {
                const int anzahl = gemeinsame(masken[r], maske.maske);
                treffer[r] = static_cast<std::uint8_t>(anzahl);
                hoechste = std::max(hoechste, anzahl);
            }
        } else {
            for (int r = 0; r < TTippSatz::Zeilen; ++r) {
                treffer[r] = pruefer[r].anzahl(maske, ziehung);
                hoechste = std::max<int>(hoechste, treffer[r]);
            }
        }
        ansicht.ziehungGeprueft(ziehung, treffer);
        if (hoechste < bereich.schwelle) return true;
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
