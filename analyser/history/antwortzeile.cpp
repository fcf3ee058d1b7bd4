#include "analyser/history/antwortzeile.h"

#include "common/textfile.h"

#include <algorithm>

namespace Antwortzeile {

namespace {

// A decimal number without sign, blanks around it allowed, up to the
// separator; the view moves past the separator.
std::optional<int> zahlBis(QStringView& rest, QChar trenner) {
    const qsizetype ende = rest.indexOf(trenner);
    if (ende < 0) return std::nullopt;
    const QStringView feld = rest.left(ende).trimmed();
    rest = rest.mid(ende + 1);
    if (feld.isEmpty() || feld.size() > 3) return std::nullopt;
    int wert = 0;
    for (const QChar c : feld) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        wert = wert * 10 + (c.unicode() - '0');
    }
    // Anything else would index past the statistics' 49 numbers.
    if (wert < 1 || wert > 49) return std::nullopt;
    return wert;
}

}  // namespace

std::optional<TZiehung> lesen(QStringView zeile, const QDate& tag) {
    const qsizetype erstes = zeile.indexOf(QLatin1Char(','));
    if (erstes < 0) return std::nullopt;
    QStringView rest = zeile.mid(erstes + 1);
    TZiehung z;
    z.setTag(tag);
    for (int i = 0; i < 7; ++i) {
        const auto zahl = zahlBis(rest, i < 6 ? QLatin1Char(',') : QLatin1Char(';'));
        if (!zahl) return std::nullopt;
        // A draw holds seven different numbers; the statistics count on it.
        if (std::find(z.Zahlen.begin(), z.Zahlen.begin() + i, *zahl) != z.Zahlen.begin() + i) return std::nullopt;
        z.Zahlen[i] = static_cast<std::uint8_t>(*zahl);
    }
    return z;
}

QStringList zeilen(const QByteArray& body) {
    return TextFile::splitLines(TextFile::decode(body));
}

QString auszug(const QByteArray& body) {
    const QString text = TextFile::decode(body.left(MaxAuszug * 4));
    if (text.size() <= MaxAuszug && body.size() <= MaxAuszug * 4) return text;
    return text.left(MaxAuszug) + QStringLiteral(" …");
}

Antwort auswerten(const QByteArray& body, const QDate& tag) {
    Antwort antwort;
    if (body.size() > MaxBytes) {
        antwort.abgelehnt = QStringLiteral("Die Antwort ist länger als %1 Bytes.").arg(MaxBytes);
        return antwort;
    }
    const QStringList alle = zeilen(body);
    if (alle.size() > MaxZeilen) {
        antwort.abgelehnt =
            QStringLiteral("Die Antwort hat %1 Zeilen; ein Tag hat höchstens %2 Ziehungen.").arg(alle.size()).arg(MaxZeilen);
        return antwort;
    }
    for (const QString& zeile : alle) {
        const auto ziehung = lesen(zeile, tag);
        if (!ziehung) {
            antwort.unlesbareZeile = true;
            return antwort;
        }
        // A line the server repeats is the draw already stored for that day.
        if (!antwort.ziehungen.contains(*ziehung)) antwort.ziehungen << *ziehung;
    }
    return antwort;
}

}  // namespace Antwortzeile
