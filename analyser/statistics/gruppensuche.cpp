/*
 * Counts for each start number how often the draws of a period hit a run of two, three or four
 * consecutive numbers, and turns the counts into a bar chart result. Paare, Dreier and Vierer only
 * choose the run length, starts, bars and title text; suchen makes a single pass over the archive.
 * On success the caller's current draw takes the numbers of the last draw visited.
 */
#include "analyser/statistics/gruppensuche.h"

#include "analyser/statistics/gruppenanfaenge.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

TGruppensuche::TGruppensuche(const TZiehungsArchiv& archiv, TAuswertungszeitraum zeitraum,
                             Meldungsquelle meldung)
    : m_archiv(archiv), m_zeitraum(std::move(zeitraum)), m_meldung(std::move(meldung)) {}

// The last pair is 48 and 49, so there are 48 starts and as many bars.
IoValue<TStatistikErgebnis> TGruppensuche::Paare(TAktuelleZiehung& aktuell) const {
    return suchen(2, 48, 48, 9, aktuell);
}

IoValue<TStatistikErgebnis> TGruppensuche::Dreier(TAktuelleZiehung& aktuell) const {
    return suchen(3, 47, 47, 11, aktuell);
}

IoValue<TStatistikErgebnis> TGruppensuche::Vierer(TAktuelleZiehung& aktuell) const {
    // Quadruples start at 1 to 46; the bars 47 to 49 are there but stay 0,
    // even when a damaged record holds a number above 49.
    return suchen(4, 46, 49, 15, aktuell);
}

IoValue<TStatistikErgebnis> TGruppensuche::suchen(int groesse, int starts, int balken, int titel,
                                                  TAktuelleZiehung& aktuell) const {
    std::vector<int> anzahl(balken, 0);
    int ziehungen = 0;
    int gruppen = 0;
    // Begins with the current numbers, so a period without draws leaves them unchanged.
    auto zuletzt = aktuell.ziehung.Zahlen;
    TZeitraum zeitraum;
    zeitraum.von = m_zeitraum.start;
    // A draw on the start date itself is not counted.
    zeitraum.vonEinschliesslich = false;
    zeitraum.bis = m_zeitraum.ende;
    zeitraum.filter = &m_zeitraum.filter;
    const IoResult r = m_archiv.Durchlaufen(zeitraum, [&](const TZiehung& z) {
        ++ziehungen;
        zuletzt = z.Zahlen;
        // Each round takes the lowest start and clears its bit. A draw with 3, 4 and 5 has the
        // pair starts 3 and 4, so anzahl[2] and anzahl[3] grow and gruppen rises by 2.
        for (TZahlenmaske a = Gruppenanfaenge(z, groesse, starts); a != 0; a &= a - 1) {
            ++anzahl[std::countr_zero(a) - 1];
            ++gruppen;
        }
    });
    // A failed read leaves the current draw as it was.
    if (!r) return IoValue<TStatistikErgebnis>::failure(r.error);
    aktuell.ziehung.Zahlen = zuletzt;

    TStatistikErgebnis e;
    for (int s = 1; s <= balken; ++s) e.balken.append({s, anzahl[s - 1], Balkenfarbe::Serie});
    const auto [mn, mx] = std::minmax_element(anzahl.begin(), anzahl.end());
    e.Min = *mn;
    e.Max = *mx;
    // The quadruple chart lets the axis start at 0; the bars 47 to 49 keep
    // Min at 0 anyway.
    e.werteachseAutomatisch = groesse == 4;
    e.ziehungen = ziehungen;
    e.gruppen = gruppen;
    e.beschriftung = m_meldung(1) + QStringLiteral(": ") + QString::number(ziehungen) +
                     QStringLiteral("     ") + m_meldung(titel) + QLatin1Char(' ') + m_meldung(10) +
                     QStringLiteral(" : ") + QString::number(gruppen);
    e.zeigtDiagrammseite = true;
    return IoValue<TStatistikErgebnis>::success(std::move(e));
}
