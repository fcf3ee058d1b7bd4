/*
 * Stores the boxes as text in which only a line's position tells its number, so writing and
 * reading both walk 1 to TZahlenwahl::Zahlen in the same order.
 */
#include "analyser/tips/werteliste.h"

#include "common/textfile.h"

namespace Werteliste {

QString vorgeschlagenerName(const QDate& heute) {
    return heute.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".vlw");
}

QStringList zeilen(TZahlenwahl& wahl) {
    QStringList lines;
    for (int n = 1; n <= TZahlenwahl::Zahlen; ++n) {
        if (!wahl.geprueft(n)) {
            // An unchecked box still takes a line; without it the later weights would move to
            // lower numbers.
            lines << QString();
            continue;
        }
        if (wahl.gewicht(n).isEmpty()) wahl.setGewicht(n, QStringLiteral("1"));
        lines << wahl.gewicht(n);
    }
    return lines;
}

IoResult schreiben(const QString& pfad, TZahlenwahl& wahl) { return TextFile::writeLines(pfad, zeilen(wahl)); }

void laden(TZahlenwahl& wahl, const QStringList& dateizeilen) {
    for (int n = 1; n <= TZahlenwahl::Zahlen; ++n) {
        // value() gives an empty string past the end, so a short file needs no length check.
        const QString zeile = dateizeilen.value(n - 1);
        const bool an = !zeile.isEmpty();
        wahl.setGeprueft(n, an);
        wahl.setGewicht(n, an ? zeile : QStringLiteral("1"));
    }
}

IoResult laden(TZahlenwahl& wahl, const QString& pfad) {
    const auto lines = TextFile::readLines(pfad);
    // A failed read returns before the selection is touched.
    if (!lines) return IoResult::failure(lines.error);
    laden(wahl, lines.value);
    return IoResult::success();
}

}  // namespace Werteliste
