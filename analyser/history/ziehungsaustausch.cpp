/*
 * Converts draws between text lines and TZiehung records, in both directions. On import, lesen
 * passes each line that is not blank to zeileLesen, which splits it with felder and checks the
 * fields from left to right; a rejected line is reported with its number and reason, and the
 * import goes on. On export, schreiben puts kopfzeile and one zeileSchreiben line per draw into a
 * list and hands it to TextFile. The two sides depend on each other: a change to the written form
 * must remain readable by zeileLesen.
 */
#include "analyser/history/ziehungsaustausch.h"

#include "common/textfile.h"

#include <QDate>
#include <QHash>
#include <QVarLengthArray>

#include <algorithm>

namespace ZiehungsAustausch {

namespace {

// Progress is reported at indexes 0, 1000, 2000 and so on, before that entry is handled; there is
// no closing call with the full count.
constexpr int kFortschrittsSchritt = 1000;

// The digits of feld[von, von + n) as a number, or -1.
int ziffern(QStringView feld, qsizetype von, qsizetype n) {
    // The caller keeps von + n within the field and n at 9 or less, so the int cannot overflow.
    // "2025" builds up as 2, 20, 202, 2025.
    int wert = 0;
    for (qsizetype i = von; i < von + n; ++i) {
        const QChar c = feld.at(i);
        if (c < u'0' || c > u'9') return -1;
        wert = wert * 10 + (c.unicode() - '0');
    }
    return wert;
}

// A part that is no number (-1) makes no date, even where the calendar
// would take it (the year -1).
QDate tagAus(int jahr, int monat, int tag) {
    if (jahr < 1 || monat < 1 || tag < 1) return {};
    return {jahr, monat, tag};
}

QDate datumLesen(QStringView feld) {
    if (feld.size() == 10 && feld.at(2) == u'.' && feld.at(5) == u'.') {
        return tagAus(ziffern(feld, 6, 4), ziffern(feld, 3, 2), ziffern(feld, 0, 2));
    }
    if (feld.size() == 10 && feld.at(4) == u'-' && feld.at(7) == u'-') {
        return tagAus(ziffern(feld, 0, 4), ziffern(feld, 5, 2), ziffern(feld, 8, 2));
    }
    if (feld.size() == 8 && feld.at(2) == u'.' && feld.at(5) == u'.') {
        // Two-digit years of lottery tables run from 1955 on.
        const int jahr = ziffern(feld, 6, 2);
        // A failed read must stop here: 2000 + -1 would pass as the year 1999.
        if (jahr < 0) return {};
        // 54 becomes 2054, 55 becomes 1955.
        return tagAus(jahr < 55 ? 2000 + jahr : 1900 + jahr, ziffern(feld, 3, 2), ziffern(feld, 0, 2));
    }
    return {};
}

// Only ASCII digits count, because the conversions subtract '0'; QChar::isDigit would also accept
// digits of other scripts.
bool nurZiffern(QStringView feld) {
    return !feld.isEmpty() && std::all_of(feld.begin(), feld.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

template <std::size_t N>
void ziffernSetzen(std::array<std::uint8_t, N>& ziel, QStringView feld) {
    // The field must hold at least N characters, all digits; zeileLesen checks both before
    // calling.
    for (std::size_t i = 0; i < N; ++i) ziel[i] = static_cast<std::uint8_t>(feld.at(i).unicode() - '0');
}

bool trenner(QChar c) { return c == u',' || c == u';' || c == u'\t' || c == u' '; }

// The fields as views into the line: an import reads thousands of lines,
// and a copy per field would cost more than reading them. Spreadsheets save
// every field in double quotes ("17.12.2025";"3";...); a separator inside
// quotes belongs to the field, and the quotes around it go.
using Felder = QVarLengthArray<QStringView, 16>;

QStringView ohneAnfuehrung(QStringView feld) {
    feld = feld.trimmed();
    // The size check keeps a lone quote, which is both front and back, from being cut as a pair.
    if (feld.size() >= 2 && feld.front() == u'"' && feld.back() == u'"') feld = feld.mid(1, feld.size() - 2).trimmed();
    return feld;
}

Felder felder(QStringView zeile) {
    Felder f;
    qsizetype anfang = 0;
    bool zitiert = false;
    // The loop runs one step past the end, so the last field is closed without a separator after
    // it.
    for (qsizetype i = 0; i <= zeile.size(); ++i) {
        if (i < zeile.size() && zeile.at(i) == u'"') zitiert = !zitiert;
        if (i == zeile.size() || (!zitiert && trenner(zeile.at(i)))) {
            const QStringView feld = ohneAnfuehrung(zeile.mid(anfang, i - anfang));
            // Empty fields are dropped, so "3; 4" gives two fields although it has two separators.
            // Positions after the seven numbers therefore say nothing about which game a field
            // belongs to.
            if (!feld.isEmpty()) f.append(feld);
            anfang = i + 1;
        }
    }
    return f;
}

}  // namespace

// `grund` must not be null; it is written only when the line is rejected.
std::optional<TZiehung> zeileLesen(QStringView zeile, QString* grund) {
    const Felder f = felder(zeile);
    if (f.isEmpty()) {
        *grund = QStringLiteral("leere Zeile");
        return std::nullopt;
    }
    const QDate tag = datumLesen(f[0]);
    if (!tag.isValid()) {
        *grund = QStringLiteral("kein Datum: „%1“").arg(f[0]);
        return std::nullopt;
    }
    TZiehung z;
    z.setTag(tag);
    int zahlen = 0;
    qsizetype i = 1;
    for (; i < f.size() && zahlen < 7; ++i, ++zahlen) {
        // Nine digits are at most 999999999 and fit an int; longer fields are refused before they
        // are converted.
        if (!nurZiffern(f[i]) || f[i].size() > 9) {
            *grund = QStringLiteral("keine Zahl: „%1“").arg(f[i]);
            return std::nullopt;
        }
        const int n = ziffern(f[i], 0, f[i].size());
        if (n < 1 || n > 49) {
            *grund = QStringLiteral("die Zahl %1 liegt nicht zwischen 1 und 49").arg(n);
            return std::nullopt;
        }
        // Only the first `zahlen` entries are filled yet, so the search ends there. The bonus
        // number is compared too and may not repeat a main number.
        if (std::find(z.Zahlen.begin(), z.Zahlen.begin() + zahlen, n) != z.Zahlen.begin() + zahlen) {
            *grund = QStringLiteral("die Zahl %1 kommt zweimal vor").arg(n);
            return std::nullopt;
        }
        z.Zahlen[zahlen] = static_cast<std::uint8_t>(n);
    }
    if (zahlen < 7) {
        *grund = QStringLiteral("%1 statt sieben Zahlen").arg(zahlen);
        return std::nullopt;
    }
    // The extra games tell themselves apart by their length.
    bool spiel77 = false, super6 = false;
    // The Superzahl counts only directly after the seven numbers. Spiel 77 must come before Super
    // 6 and each may appear once; any other field rejects the whole line.
    for (bool erstes = true; i < f.size(); ++i, erstes = false) {
        const QStringView feld = f[i];
        if (erstes && feld.size() == 1 && nurZiffern(feld)) {
            z.Superzahl = static_cast<std::uint8_t>(feld.at(0).unicode() - '0');
        } else if (!spiel77 && !super6 && feld.size() == 7 && nurZiffern(feld)) {
            spiel77 = true;
            ziffernSetzen(z.Spiel77, feld);
        } else if (!super6 && feld.size() == 6 && nurZiffern(feld)) {
            super6 = true;
            ziffernSetzen(z.Super6, feld);
        } else {
            *grund = QStringLiteral("unbekanntes Feld: „%1“").arg(feld);
            return std::nullopt;
        }
    }
    return z;
}

TImportErgebnis lesen(const QStringList& zeilen, const Fortschritt& fortschritt, const QDate& spaetestens) {
    TImportErgebnis ergebnis;
    QHash<double, int> gelesenIn;  // date -> line
    for (qsizetype n = 0; n < zeilen.size(); ++n) {
        if (fortschritt && n % kFortschrittsSchritt == 0) fortschritt(static_cast<int>(n), static_cast<int>(zeilen.size()));
        const QString& zeile = zeilen[n];
        if (QStringView(zeile).trimmed().isEmpty()) continue;
        QString grund;
        const auto z = zeileLesen(zeile, &grund);
        const int nummer = static_cast<int>(n) + 1;
        if (!z) {
            // Only the first line gets this leniency, and only when it has no date. With a valid
            // date but bad numbers it is reported like the others. The default value covers a line
            // made of separators alone, which has no fields.
            if (n == 0 && !datumLesen(felder(zeile).value(0, QStringView())).isValid()) continue;  // the header
            ergebnis.uebersprungen.append({nummer, grund});
            continue;
        }
        if (spaetestens.isValid() && z->tag() > spaetestens) {
            ergebnis.uebersprungen.append(
                {nummer, QStringLiteral("das Datum %1 liegt in der Zukunft")
                             .arg(z->tag().toString(QStringLiteral("dd.MM.yyyy")))});
            continue;
        }
        if (const auto it = gelesenIn.constFind(z->Datum); it != gelesenIn.cend()) {
            ergebnis.uebersprungen.append(
                {nummer, QStringLiteral("das Datum %1 stand schon in Zeile %2")
                             .arg(z->tag().toString(QStringLiteral("dd.MM.yyyy")))
                             .arg(*it)});
            continue;
        }
        // Only accepted draws are remembered, so a rejected line does not block a later good line
        // of the same date.
        gelesenIn.insert(z->Datum, nummer);
        ergebnis.ziehungen.append(*z);
    }
    // The result is in date order with one draw per date, as TZiehungsArchiv::Zusammenfuehren
    // requires.
    std::stable_sort(ergebnis.ziehungen.begin(), ergebnis.ziehungen.end(),
                     [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    return ergebnis;
}

QString kopfzeile() {
    // The first field, "Datum", is no date, so lesen skips this line as a header.
    return QStringLiteral("Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Zusatzzahl;Superzahl;Spiel 77;Super 6");
}

QString zeileSchreiben(const TZiehung& z) {
    QString zeile = z.tag().toString(QStringLiteral("dd.MM.yyyy"));
    for (const std::uint8_t n : z.Zahlen) zeile += QLatin1Char(';') + QString::number(n);
    // The separators are written even when an extra game is missing, so each line has eleven
    // columns. A draw without both games ends in ";5;;" for Superzahl 5, and reading drops the two
    // empty fields.
    zeile += QLatin1Char(';') + QString::number(z.Superzahl) + QLatin1Char(';');
    if (z.hatSpiel77()) {
        for (const std::uint8_t d : z.Spiel77) zeile += QChar(u'0' + d);
    }
    zeile += QLatin1Char(';');
    if (z.hatSuper6()) {
        for (const std::uint8_t d : z.Super6) zeile += QChar(u'0' + d);
    }
    return zeile;
}

IoResult schreiben(const QString& pfad, const QList<TZiehung>& ziehungen, const Fortschritt& fortschritt) {
    QStringList zeilen{kopfzeile()};
    zeilen.reserve(ziehungen.size() + 1);
    for (qsizetype n = 0; n < ziehungen.size(); ++n) {
        if (fortschritt && n % kFortschrittsSchritt == 0) fortschritt(static_cast<int>(n), static_cast<int>(ziehungen.size()));
        zeilen << zeileSchreiben(ziehungen[n]);
    }
    // Nothing is written before this call, so the progress covers only the building of the lines.
    return TextFile::writeLines(pfad, zeilen);
}

}  // namespace ZiehungsAustausch
