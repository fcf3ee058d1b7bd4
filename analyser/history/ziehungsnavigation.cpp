/*
 * Finds the draw to show or prefill and converts between a stored draw and the texts and numbers
 * of the entry dialog. Schritt and Vorbelegung read through the archive and keep two outcomes
 * apart: a read error is a failure, an empty history a success without a value. AusZiehung and
 * ZiehungAusEingabe are the two directions of the conversion.
 */
#include "analyser/history/ziehungsnavigation.h"

#include <algorithm>

namespace ZiehungsNavigation {

IoValue<std::optional<TFundstelle>> Schritt(const TZiehungsArchiv& archiv, int position, int schritt) {
    // Stepping back from position 0 gives -1, which is held at 0, so the first draw is returned
    // again.
    const int ziel = std::max(0, position + schritt);
    const auto fund = archiv.ZiehungAnPosition(ziel);
    if (!fund) return IoValue<std::optional<TFundstelle>>::failure(fund.error);
    if (!fund.value.gefunden) return IoValue<std::optional<TFundstelle>>::success(std::nullopt);
    return IoValue<std::optional<TFundstelle>>::success(fund.value);
}

IoValue<std::optional<TZiehung>> Vorbelegung(const TZiehungsArchiv& archiv, const QDate& tag) {
    std::optional<TZiehung> gefunden;
    const IoResult r = archiv.lesen([&](const TZiehung& z, int) {
        // Each record overwrites the one before, and the pass stops at the wanted day. What
        // remains is that day's draw or, without a match, the last record, which is the latest.
        gefunden = z;
        return z.tag() != tag;
    });
    if (!r) return IoValue<std::optional<TZiehung>>::failure(r.error);
    return IoValue<std::optional<TZiehung>>::success(gefunden);
}

TEingabe AusZiehung(const TZiehung& ziehung) {
    TEingabe e;
    e.datum = ziehung.tag();
    for (int i = 0; i < 7; ++i) e.zahlen[i] = ziehung.Zahlen[i];
    e.superzahl = ziehung.Superzahl;
    for (auto d : ziehung.Spiel77) e.spiel77 << QString::number(d);
    for (auto d : ziehung.Super6) e.super6 << QString::number(d);
    return e;
}

namespace {
bool ziffernLesen(const QStringList& texte, std::uint8_t* ziel, int anzahl, QString* fehler) {
    for (int i = 0; i < anzahl; ++i) {
        // A missing text counts as empty, which toInt refuses, so a list that is too short fails
        // like a wrong entry.
        const QString text = i < texte.size() ? texte[i] : QString();
        bool ok = false;
        const int wert = text.trimmed().toInt(&ok);
        if (!ok) {
            *fehler = QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text);
            return false;
        }
        ziel[i] = static_cast<std::uint8_t>(wert);
    }
    return true;
}
}  // namespace

IoValue<TZiehung> ZiehungAusEingabe(const TEingabe& eingabe) {
    TZiehung z;
    z.setTag(eingabe.datum);
    for (int i = 0; i < 7; ++i) z.Zahlen[i] = static_cast<std::uint8_t>(eingabe.zahlen[i]);
    // The bonus number stays out of the sort: 49 3 17 8 25 11 with bonus 5 becomes 3 8 11 17 25
    // 49, still with bonus 5.
    std::sort(z.Zahlen.begin(), z.Zahlen.begin() + 6);
    z.Superzahl = static_cast<std::uint8_t>(eingabe.superzahl);
    QString fehler;
    if (!ziffernLesen(eingabe.spiel77, z.Spiel77.data(), 7, &fehler) ||
        !ziffernLesen(eingabe.super6, z.Super6.data(), 6, &fehler)) {
        return IoValue<TZiehung>::failure(fehler);
    }
    return IoValue<TZiehung>::success(z);
}

}  // namespace ZiehungsNavigation
