/*
 * Formats a draw for display, as one line of day, date and numbers and as a separate cross sum
 * text.
 */
#include "analyser/evaluation/ziehungszeile.h"

QString Ziehungszeile(const TZiehung& ziehung, int blanks, const QLocale& sprache) {
    const QDate tag = ziehung.tag();
    // The stand-alone short name has no abbreviation dot ("Sa", not "Sa.").
    QString zeile = sprache.standaloneDayName(tag.dayOfWeek(), QLocale::ShortFormat) +
                    tag.toString(QStringLiteral(" dd.MM.yy")) + QString(blanks, u' ');
    // Numbers are not padded, so 7 and 12 give "  7  12" and the line's width varies.
    for (const auto zahl : ziehung.Zahlen) zeile += QStringLiteral("  ") + QString::number(zahl);
    return zeile;
}

QString Quersummentext(const TZiehung& ziehung) {
    return QStringLiteral("QS: ") + QString::number(ziehung.quersumme());
}
