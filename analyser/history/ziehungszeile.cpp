#include "analyser/history/ziehungszeile.h"

#include <QLocale>

QString Ziehungszeile(const TZiehung& ziehung, int blankeNachDatum) {
    const QDate tag = ziehung.tag();
    QString wochentag = QLocale::system().dayName(tag.dayOfWeek(), QLocale::ShortFormat);
    // Some languages end the abbreviation with a dot ("Sa."); the line has none.
    if (wochentag.endsWith(u'.')) wochentag.chop(1);
    QString zeile = wochentag + u' ' + tag.toString(QStringLiteral("dd.MM.yy"));
    zeile += QString(blankeNachDatum, u' ');
    for (auto zahl : ziehung.Zahlen) zeile += QStringLiteral("  %1").arg(zahl);
    return zeile;
}
