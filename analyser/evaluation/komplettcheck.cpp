/*
 * Checks a set of tips against one draw in two steps: Komplettcheck computes a result and leaves
 * the set alone, then uebernehmen writes the texts back. Row r of the set belongs to entry r - 1
 * of the result in both.
 */
#include "analyser/evaluation/komplettcheck.h"

#include "analyser/evaluation/zettelcheck.h"

#include <algorithm>

namespace {

TZeilenpruefung zeilePruefen(const TTippTexte& felder, const TZiehung& ziehung) {
    TZeilenpruefung z;
    const TTipp tipp = TTipp::ausTexten(felder);
    if (!tipp.vollstaendig()) return z;

    std::array<int, 7> zahlen{};
    // Dereferencing is allowed only because incomplete tips have returned above.
    for (int i = 0; i < 7; ++i) zahlen[i] = *tipp.zahlen[i];
    std::sort(zahlen.begin(), zahlen.end());

    z.geprueft = true;
    z.quersumme = QString::number(tipp.quersumme());
    for (int i = 0; i < 7; ++i) z.felder[i] = QString::number(zahlen[i]);
    // The match runs on the sorted fields, so that mark i belongs to the field shown at place i;
    // matching the player's order would mark the wrong ones.
    z.treffer = Zettelcheck(z.felder, ziehung);
    z.markiert = z.treffer.Markiert;
    z.trefferText = trefferText(z.treffer);
    // The bonus does not count towards the three: "2 + B" is neither red nor heard.
    z.rot = z.treffer.Anzahl >= 3;
    z.klang = z.rot;
    return z;
}

}  // namespace

int TKomplettergebnis::klaenge() const {
    return static_cast<int>(std::count_if(zeilen.begin(), zeilen.end(),
                                          [](const TZeilenpruefung& z) { return z.klang; }));
}

QString trefferText(const TTreffer& treffer) {
    QString text = QString::number(treffer.Anzahl);
    if (treffer.Bonus) text += QStringLiteral(" + B");
    return text;
}

TKomplettergebnis Komplettcheck(const TTippSatz& satz, const TZiehung& ziehung, bool pruefungAktiv,
                                const TSchein& schein) {
    TKomplettergebnis ergebnis;
    if (!pruefungAktiv) return ergebnis;
    ergebnis.ausgefuehrt = true;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        TZeilenpruefung& z = ergebnis.zeilen[r - 1];
        z = zeilePruefen(satz.zeile(r).felder, ziehung);
        if (!z.geprueft) continue;
        ergebnis.zaehler.zaehlen(z.treffer.Anzahl, z.treffer.Bonus);
        ergebnis.hoechste = std::max<int>(ergebnis.hoechste, z.treffer.Anzahl);
    }
    ergebnis.losnummer = Losnummernvergleich(schein, ziehung);
    return ergebnis;
}

void uebernehmen(TTippSatz& satz, const TKomplettergebnis& ergebnis) {
    if (!ergebnis.ausgefuehrt) return;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        const TZeilenpruefung& z = ergebnis.zeilen[r - 1];
        TTippZeile& zeile = satz.zeile(r);
        // An unchecked row keeps what the player typed; only its result texts are cleared.
        if (z.geprueft) zeile.felder = z.felder;
        zeile.treffer = z.trefferText;
        zeile.quersumme = z.quersumme;
    }
}
