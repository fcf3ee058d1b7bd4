/*
 * Turns a click-script template into a finished script by plain text replacement and names the
 * file after a date. The replacements work one after another on the same text, so each one also
 * sees what the earlier ones put in. A placeholder missing from the template costs nothing.
 */
#include "analyser/output/pagorexscript.h"

namespace {

QString jaNein(bool an) { return an ? QStringLiteral("JA") : QStringLiteral("NEIN"); }

}  // namespace

QString SkriptFuellen(const QString& vorlage, const TTippSatz& tipps, const TSpieloptionen& optionen,
                      const QString& tippdatei) {
    QString text = vorlage;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        for (int p = 1; p <= 7; ++p) {
            // Position comes before row in the placeholder: [Z3_12] takes felder[2] of row 12,
            // because rows and positions count from 1 and the array from 0.
            text.replace(QStringLiteral("[Z%1_%2]").arg(p).arg(r), tipps.zeile(r).felder[p - 1]);
        }
    }
    // The design's text, misspelt as players' templates expect it.
    text.replace(QStringLiteral("[MELDUNGFERTIG]"), QStringLiteral("Please ckeck the tip!"));
    text.replace(QStringLiteral("[TIPPDATEI]"), tippdatei);
    text.replace(QStringLiteral("[MI]"), jaNein(optionen.mittwoch));
    text.replace(QStringLiteral("[SA]"), jaNein(optionen.samstag));
    text.replace(QStringLiteral("[MISA]"), jaNein(optionen.samstag && optionen.mittwoch));
    text.replace(QStringLiteral("[GLUECK]"), jaNein(optionen.gluecksspirale));
    text.replace(QStringLiteral("[SPIEL77]"), jaNein(optionen.spiel77));
    text.replace(QStringLiteral("[SUPER6]"), jaNein(optionen.super6));
    return text;
}

QString SkriptDateiname(const QDate& heute) { return heute.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".vks"); }
