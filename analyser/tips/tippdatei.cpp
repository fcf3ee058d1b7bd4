/*
 * Turns a tip set into the lines of a tip file and back. Writing joins the field texts unchanged,
 * while reading splits each line, normalises the fields and collects them in an Inhalt; no set
 * changes until uebernehmen copies the rows in.
 */
#include "analyser/tips/tippdatei.h"

#include "analyser/tips/tippfeldpruefen.h"
#include "common/textfile.h"

namespace TippDatei {

QString vorgeschlagenerName(const QDate& heute, const QDate& auswertungsdatum) {
    QDate tag = heute;
    // Steps to the next Wednesday or Saturday: Sunday and Wednesday lie 3 days before one,
    // Saturday 4. Other days, and an invalid date, keep today.
    switch (auswertungsdatum.dayOfWeek()) {
    case Qt::Sunday:
    case Qt::Wednesday: tag = auswertungsdatum.addDays(3); break;
    case Qt::Saturday: tag = auswertungsdatum.addDays(4); break;
    default: break;
    }
    return tag.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".vlt");
}

QStringList zeilen(const TTippSatz& satz, const QString& losnummer) {
    QStringList lines;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        const TTippTexte& f = satz.zeile(r).felder;
        lines << QStringList(f.begin(), f.end()).join(u',');
    }
    lines << losnummer;
    return lines;
}

IoResult schreiben(const QString& pfad, const TTippSatz& satz, const QString& losnummer) {
    return TextFile::writeLines(pfad, zeilen(satz, losnummer));
}

TTippTexte zeileAufteilen(const QString& text, int zeile) {
    TTippTexte felder;
    QString rest = text;
    for (int i = 0; i < 6; ++i) {
        const qsizetype komma = rest.indexOf(u',');
        // Row 4 with "1,2,3:x" gives "1" and "2", leaves fields 3 to 6 empty and puts "3" into
        // field 7.
        if (komma < 0) continue;  // the field stays empty, the rest stays whole
        felder[i] = rest.left(komma);
        rest = rest.mid(komma + 1);
    }
    if (zeile >= 3) {
        const qsizetype doppelpunkt = rest.indexOf(u':');
        if (doppelpunkt >= 0) rest = rest.left(doppelpunkt);
    }
    felder[6] = rest;
    return felder;
}

Inhalt auswerten(const QStringList& dateizeilen) {
    Inhalt inhalt;
    for (int r = 1; r <= TTippSatz::Zeilen && r <= dateizeilen.size(); ++r) {
        TTippTexte felder = zeileAufteilen(dateizeilen.at(r - 1), r);
        for (QString& f : felder) f = TippFeldPruefen(f);
        inhalt.reihen.push_back(felder);
    }
    if (dateizeilen.size() >= 13) inhalt.losnummer = dateizeilen.at(12);
    return inhalt;
}

IoValue<Inhalt> lesen(const QString& pfad) {
    const auto lines = TextFile::readLines(pfad, MaxBytes);
    if (!lines) return IoValue<Inhalt>::failure(lines.error);
    return IoValue<Inhalt>::success(auswerten(lines.value));
}

void uebernehmen(TTippSatz& satz, const Inhalt& inhalt) {
    // Rows the file lacks stay as they are, as do locks, hits and cross sums. More than 12 rows
    // would make zeile throw; auswerten stops at 12.
    for (size_t i = 0; i < inhalt.reihen.size(); ++i) {
        satz.zeile(static_cast<int>(i) + 1).felder = inhalt.reihen[i];
    }
}

}  // namespace TippDatei
