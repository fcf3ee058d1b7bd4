/*
 * Counts a property of the numbers in each draw of the period and turns the tallies into bars, a
 * percentage and a caption. The three draw statistics differ only in the counting function,
 * message number and separator they hand to proZiehung, which reads the archive, updates the
 * current draw and builds the result. Tippverteilung needs no archive: it tallies the given fields
 * directly and so returns a plain result instead of an IoValue.
 */
#include "analyser/statistics/tippstatistik.h"

#include "analyser/statistics/primzahlen.h"
#include "analyser/statistics/rundung.h"

#include <array>

TTippstatistik::TTippstatistik(const TZiehungsArchiv& archiv, TAuswertungszeitraum zeitraum,
                               Meldungsquelle meldung)
    : m_archiv(archiv), m_zeitraum(std::move(zeitraum)), m_meldung(std::move(meldung)) {}

IoValue<TStatistikErgebnis> TTippstatistik::Primzahlen(TAktuelleZiehung& aktuell) const {
    return proZiehung([](const TZiehung& z) { return primzahlen(z.Zahlen); }, 44, QStringLiteral(". "),
                      aktuell);
}

IoValue<TStatistikErgebnis> TTippstatistik::Ungerade(TAktuelleZiehung& aktuell) const {
    return proZiehung(
        [](const TZiehung& z) {
            int k = 0;
            for (const int n : z.Zahlen) k += n % 2;
            return k;
        },
        46, QStringLiteral(".  "), aktuell);
}

IoValue<TStatistikErgebnis> TTippstatistik::Gerade(TAktuelleZiehung& aktuell) const {
    return proZiehung(
        [](const TZiehung& z) {
            int k = 0;
            // Inverts the remainder: 1 for an even number, 0 for an odd one.
            for (const int n : z.Zahlen) k += 1 - n % 2;
            return k;
        },
        48, QStringLiteral(".  "), aktuell);
}

template <typename Eigenschaft>
IoValue<TStatistikErgebnis> TTippstatistik::proZiehung(Eigenschaft zaehlen, int titel, const QString& trenner,
                                                       TAktuelleZiehung& aktuell) const {
    // Index k holds the number of draws with k hits among their seven numbers, hence eight slots.
    std::array<int, 8> wert{};
    int ziehungen = 0;
    // Starts with the present numbers, so a period without a counted draw leaves the current draw
    // unchanged.
    auto zuletzt = aktuell.ziehung.Zahlen;
    const IoResult r = m_archiv.Durchlaufen(m_zeitraum.nachStarttagGefiltert(), [&](const TZiehung& z) {
        ++ziehungen;
        zuletzt = z.Zahlen;
        ++wert[zaehlen(z)];
    });
    // A failed read leaves the current draw as it was.
    if (!r) return IoValue<TStatistikErgebnis>::failure(r.error);
    aktuell.ziehung.Zahlen = zuletzt;

    TStatistikErgebnis e = balkenAus(wert, 0, false);
    e.ziehungen = ziehungen;
    // The caption's first text is message titel, its closing one titel + 1.
    e.beschriftung = m_meldung(titel) + QLatin1Char(' ') + QString::number(ziehungen) + QLatin1Char(' ') +
                     m_meldung(1);
    if (ziehungen > 0) {
        // The share of such numbers among all numbers drawn, S / 7D.
        qint64 summe = 0;
        for (int k = 0; k <= 7; ++k) summe += k * wert[k];
        // With 10 draws and 25 hits this is 2500 / 70 = 35, remainder 50, which is more than half
        // of 70, so the caption shows 36%. Multiplying by 100 first keeps the sum exact until the
        // rounding.
        e.beschriftung += trenner + QString::number(gerundetesMittel(100 * summe, 7 * qint64{ziehungen})) +
                          QStringLiteral("% ") + m_meldung(titel + 1);
    }
    // Without a draw there is no share; the count of 0 says why.
    e.beschriftung += QLatin1Char('.');
    e.zeigtDiagrammseite = true;
    return IoValue<TStatistikErgebnis>::success(std::move(e));
}

TStatistikErgebnis TTippstatistik::Tippverteilung(const std::vector<std::optional<int>>& felder,
                                                  const Meldungsquelle& meldung) {
    std::array<int, 49> anzahl{};
    for (const std::optional<int>& feld : felder) {
        if (!feld) break;
        // A typed number outside the game has no bar to count in.
        if (*feld >= 1 && *feld <= 49) ++anzahl[*feld - 1];
    }
    // Index 0 stands for the number 1, so the positions start at 1; primes come out red and the
    // others green.
    TStatistikErgebnis e = balkenAus(anzahl, 1, true);
    e.beschriftung = meldung(29);
    e.zeigtDiagrammseite = true;
    return e;
}
