/*
 * Lays out the tips as readable lines and saves them. All lines are built before the file is
 * touched, so a field that does not convert ends the work with its error and no half-written text.
 */
#include "analyser/output/tipptext.h"

#include "common/textfile.h"

namespace {

// The words the conversion of a field to a number fails with elsewhere in
// the analyser, so the user meets one message for one mistake.
QString Konvertierungsfehler(const QString& text) {
    return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text);
}

// Padded to two places, " 3. " and "12. ", so that the rows line up.
QString Reihenlabel(int zeile) { return QStringLiteral("%1. ").arg(zeile, 2); }

}  // namespace

IoValue<QStringList> TippTextZeilen(const TTippSatz& tipps, const TTippTextQuelle& quelle) {
    // Seven days on is the same weekday: a Saturday draw gives the following Saturday.
    const QDate tag = quelle.ziehungstag.addDays(7);
    QStringList zeilen{
        quelle.banner + QStringLiteral(" Tipp für ") + quelle.sprache.dayName(tag.dayOfWeek(), QLocale::LongFormat) +
            tag.toString(QStringLiteral(" dd.MM.yy")),
        QString(46, u'~'),
        QString(),
    };
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        const TTippTexte& felder = tipps.zeile(r).felder;
        if (felder[0].isEmpty()) continue;
        QStringList zahlen;
        for (const QString& feld : felder) {
            const auto zahl = TTipp::zahlAusText(feld);
            // The first bad field in row order ends the run, and the message quotes its text.
            if (!zahl) return IoValue<QStringList>::failure(Konvertierungsfehler(feld));
            zahlen << QStringLiteral("%1").arg(*zahl, 2);
        }
        // The label keeps the row's own number, so skipped rows leave a gap: rows 1 and 4 filled
        // give "1." and "4.".
        zeilen << Reihenlabel(r) + quelle.tippWort + QStringLiteral(": ") + zahlen.join(QStringLiteral("   "));
    }
    return IoValue<QStringList>::success(zeilen);
}

IoResult TippText(const QString& pfad, const TTippSatz& tipps, const TTippTextQuelle& quelle) {
    const IoValue<QStringList> zeilen = TippTextZeilen(tipps, quelle);
    if (!zeilen) return IoResult::failure(zeilen.error);
    return TextFile::writeLines(pfad, zeilen.value);
}
