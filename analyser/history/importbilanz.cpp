/*
 * Sorts draws read from a file into new, unchanged and replacing ones by looking each up in a hash
 * of the stored draws keyed by date; only the new and the replacing ones are passed on.
 */
#include "analyser/history/importbilanz.h"

#include <QHash>

IoValue<TImportBilanz> ImportAbgleichen(const TZiehungsArchiv& archiv, const QList<TZiehung>& gelesen) {
    QHash<double, TZiehung> gespeichert;
    // Without a history file the hash stays empty and every draw counts as new.
    if (archiv.Vorhanden()) {
        const IoResult r = archiv.Durchlaufen({}, [&](const TZiehung& z) { gespeichert.insert(z.Datum, z); });
        if (!r) return IoValue<TImportBilanz>::failure(r.error);
    }
    TImportBilanz bilanz;
    for (const TZiehung& z : gelesen) {
        const auto it = gespeichert.constFind(z.Datum);
        if (it == gespeichert.cend()) {
            ++bilanz.neu;
        } else if (*it == z) {
            ++bilanz.unveraendert;
            continue;
        } else {
            ++bilanz.ersetzt;
        }
        bilanz.aenderungen << z;
    }
    return IoValue<TImportBilanz>::success(std::move(bilanz));
}
