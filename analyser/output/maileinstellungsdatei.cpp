/*
 * Reads and writes the mail settings as key=value lines in the sections SMTP and MAIL. Both
 * directions walk the table kSchluessel and locate each key with finden, so they agree on which
 * line counts. Writing edits the lines already in the file, which keeps comments, order and
 * unknown keys. The password passes through SecretStore: protected before it is written, revealed
 * after it is read.
 */
#include "analyser/output/maileinstellungsdatei.h"

#include "common/secretstore.h"
#include "common/textfile.h"

#include <QFile>

#include <optional>

namespace {

struct Schluessel {
    const char* abschnitt;
    const char* name;
    QString TMailEinstellungen::*feld;
};

// The member pointer ties a key to its field, so a new setting needs only a row here to be both
// read and written. Missing entries are added in this order.
const Schluessel kSchluessel[] = {
    {"SMTP", "Host", &TMailEinstellungen::host},      {"SMTP", "User", &TMailEinstellungen::benutzer},
    {"SMTP", "Pass", &TMailEinstellungen::passwort},  {"MAIL", "From", &TMailEinstellungen::absender},
    {"MAIL", "To", &TMailEinstellungen::empfaenger},  {"MAIL", "CC", &TMailEinstellungen::kopie},
};

// "[name]" gives the section's name.
std::optional<QString> abschnittVon(const QString& zeile) {
    const QString t = zeile.trimmed();
    if (t.startsWith(u'[') && t.endsWith(u']')) return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

// "key=value" gives the key; comments and other lines none.
std::optional<QString> schluesselVon(const QString& zeile) {
    const QString t = zeile.trimmed();
    const qsizetype gleich = t.indexOf(u'=');
    // A line starting with "=" has no key and is ignored too.
    if (t.startsWith(u';') || gleich <= 0) return std::nullopt;
    return t.left(gleich).trimmed();
}

QString wertVon(const QString& zeile) {
    // The first "=" separates, so a value may contain more of them. One matching pair of quotes is
    // removed, and blanks inside the quotes stay.
    QString wert = zeile.mid(zeile.indexOf(u'=') + 1).trimmed();
    if (wert.size() >= 2 && ((wert.startsWith(u'"') && wert.endsWith(u'"')) ||
                             (wert.startsWith(u'\'') && wert.endsWith(u'\''))))
        wert = wert.mid(1, wert.size() - 2);
    return wert;
}

bool gleich(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The line of a key in its section: {section found, index of the line or -1,
// index after the section's last entry}.
struct Fundort {
    bool abschnitt = false;
    qsizetype zeile = -1;
    qsizetype ende = -1;
};

// For "[SMTP]", "Host=a", "", "[MAIL]", a search for User in SMTP gives a found section, line -1
// and end 2, so the new entry goes before the blank line.
Fundort finden(const QStringList& zeilen, const char* abschnitt, const char* name) {
    Fundort f;
    bool drin = false;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (const auto a = abschnittVon(zeilen[i])) {
            drin = gleich(*a, abschnitt);
            if (drin) {
                f.abschnitt = true;
                f.ende = i + 1;
            }
            continue;
        }
        if (!drin) continue;
        if (!zeilen[i].trimmed().isEmpty()) f.ende = i + 1;
        const auto s = schluesselVon(zeilen[i]);
        // The first of several equal keys wins. The search still goes on, because the end of the
        // section has to be found as well.
        if (s && gleich(*s, name) && f.zeile < 0) f.zeile = i;
    }
    return f;
}

}  // namespace

namespace MailEinstellungsdatei {

TMailEinstellungen lesen(const QString& pfad, QString* fehler) {
    TMailEinstellungen werte;
    // A missing file is no error; the settings keep their defaults.
    if (!QFile::exists(pfad)) return werte;
    const IoValue<QStringList> zeilen = TextFile::readLines(pfad);
    if (!zeilen) {
        if (fehler) *fehler = zeilen.error;
        return werte;
    }
    for (const Schluessel& s : kSchluessel) {
        const Fundort f = finden(zeilen.value, s.abschnitt, s.name);
        if (f.zeile >= 0) werte.*s.feld = wertVon(zeilen.value[f.zeile]);
    }
    // A password that cannot be revealed does not cost the other settings: they are returned, and
    // the error goes to `fehler`.
    const IoValue<QString> passwort = SecretStore::reveal(werte.passwort);
    werte.passwort = passwort.value;
    if (!passwort && fehler) *fehler = passwort.error;
    return werte;
}

IoResult schreiben(const QString& pfad, const TMailEinstellungen& werte) {
    QStringList zeilen;
    if (QFile::exists(pfad)) {
        IoValue<QStringList> alt = TextFile::readLines(pfad);
        // An existing file that cannot be read ends the call before anything is written, so its
        // content is not replaced.
        if (!alt) return IoResult::failure(alt.error);
        zeilen = alt.value;
    }
    TMailEinstellungen gespeichert = werte;
    const IoValue<QString> geschuetzt = SecretStore::protect(werte.passwort);
    gespeichert.passwort = geschuetzt.value;

    for (const Schluessel& s : kSchluessel) {
        // When protecting the password failed, an existing Pass line stays as it was; the other
        // settings are still written, and the failure is returned at the end.
        if (s.feld == &TMailEinstellungen::passwort && !geschuetzt) continue;
        const QString zeile = QLatin1String(s.name) + u'=' + gespeichert.*s.feld;
        // The search is repeated for each key because an insertion shifts the lines after it.
        const Fundort f = finden(zeilen, s.abschnitt, s.name);
        if (f.zeile >= 0) {
            zeilen[f.zeile] = zeile;
        } else if (f.abschnitt) {
            zeilen.insert(f.ende, zeile);
        } else {
            // A blank line sets the new section apart, unless the file is empty or already ends
            // with one.
            if (!zeilen.isEmpty() && !zeilen.last().trimmed().isEmpty()) zeilen << QString();
            zeilen << u'[' + QLatin1String(s.abschnitt) + u']' << zeile;
        }
    }
    const IoResult ergebnis = TextFile::writeLines(pfad, zeilen);
    // A write error takes precedence over a password error, since then none of the settings were
    // saved.
    if (!ergebnis) return ergebnis;
    if (!geschuetzt) return IoResult::failure(geschuetzt.error);
    return IoResult::success();
}

}  // namespace MailEinstellungsdatei
