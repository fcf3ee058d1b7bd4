/*
 * Builds a list in which a number's weight is how often it is entered. PoolAufbauen runs its steps
 * in a fixed order: groups, single-number bands, neighbours and the base list add entries, and the
 * last steps take entries out again. Each statistic comes through statistik(), which also shows it
 * and leaves an error text in m_fehler; that text stops the build before the neighbours. Pool and
 * error are reset at the start, so one object can build repeatedly.
 */
#include "analyser/generator/poolaufbauen.h"

#include "analyser/generator/tgeneratoransicht.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/statistics/gruppensuche.h"
#include "analyser/statistics/rundung.h"
#include "analyser/statistics/zahlenstatistik.h"

namespace {

// The share of the range is taken in integers so that a bound ending in .5
// rounds to the even neighbour exactly, whatever a double would make of it.
int gerundet(qint64 zaehler, qint64 teiler) { return static_cast<int>(gerundetesMittel(zaehler, teiler)); }

}  // namespace

TBand TBand::vomMaximum(const TStatistikErgebnis& s, int prozent, int teiler, bool untenOffen) {
    const qint64 spanne = qint64(s.Max) - s.Min;
    // Everything is scaled by teiler so that only one rounding happens. Min 10, Max 25 and 30 of
    // 100 give (2500 - 450) / 100 = 20.5, rounded to 20; with the open bound the band holds 21 to
    // 25.
    return {gerundet(teiler * qint64(s.Max) - prozent * spanne, teiler), s.Max, untenOffen};
}

TBand TBand::vomMinimum(const TStatistikErgebnis& s, int prozent, int teiler) {
    const qint64 spanne = qint64(s.Max) - s.Min;
    // The same figures from below give (1000 + 450) / 100 = 14.5, rounded to 14, so the band is 10
    // to 14.
    return {s.Min, gerundet(teiler * qint64(s.Min) + prozent * spanne, teiler), false};
}

TPoolbau::TPoolbau(TSitzung& sitzung, TGeneratorAnsicht& ansicht, Meldungsquelle meldung)
    : m_sitzung(sitzung), m_ansicht(ansicht), m_meldung(std::move(meldung)) {}

void TPoolbau::ankuendigen(int titel) {
    m_ansicht.status(m_meldung(17) + QLatin1Char(' ') + m_meldung(titel));
    m_ansicht.diagrammseiteZeigen();
}

// The last figure is the pool's size at the time of the call, so callers add the band's entries
// first.
void TPoolbau::bandZeigen(const TBand& b, bool einBlank) {
    m_ansicht.status(QStringLiteral("Min: ") + QString::number(b.unten) +
                     (einBlank ? QStringLiteral(" Max: ") : QStringLiteral("  Max: ")) + QString::number(b.oben) +
                     QStringLiteral("  ") + QString::number(m_pool.anzahl()));
}

bool TPoolbau::statistik(Statistik art, int titel, TStatistikErgebnis& ergebnis, bool schonGelaufen) {
    ankuendigen(titel);
    // The caller's result still holds the values of the earlier run; only the announcement is
    // repeated, not the chart.
    if (schonGelaufen) return true;
    const TZiehungsArchiv archiv = m_sitzung.archiv();
    const TAuswertungszeitraum zeitraum = m_sitzung.auswertungszeitraum();
    IoValue<TStatistikErgebnis> r;
    if (art == Statistik::Verteilung || art == Statistik::Ausstehend) {
        const TZahlenstatistik s(archiv, zeitraum, m_meldung);
        r = art == Statistik::Verteilung ? s.Zahlenverteilung() : s.AusstehendeZahlen();
    } else {
        // The searches match each draw as the current draw, which keeps the
        // numbers of the last one afterwards, as the chart commands do.
        const TGruppensuche s(archiv, zeitraum, m_meldung);
        TAktuelleZiehung aktuell = m_sitzung.aktuelleZiehung();
        r = art == Statistik::Paare ? s.Paare(aktuell) : art == Statistik::Dreier ? s.Dreier(aktuell) : s.Vierer(aktuell);
        // Written back before the error check, so it also happens when the search failed.
        m_sitzung.setAktuelleZiehung(aktuell);
    }
    if (!r) {
        // The later steps recognise a failure only by this text not being empty.
        m_fehler = r.error;
        return false;
    }
    ergebnis = r.value;
    m_ansicht.statistikZeigen(ergebnis);
    return true;
}

// A group is a run of neighbouring numbers named by its first, so starts is 50 - groesse: the last
// pair is 48 and 49, the last four begin at 46.
void TPoolbau::gruppen(Statistik art, int titel, int groesse, int starts, bool haeufig, bool selten,
                       bool einBlankSelten) {
    TStatistikErgebnis e;
    const auto hinzufuegen = [&](const TBand& band) {
        for (int s = 1; s <= starts; ++s) {
            if (!band.enthaelt(e.wert(s))) continue;
            // Overlapping groups add up: if the pairs from 7 and from 8 both lie in the band, 8 is
            // entered twice.
            for (int i = 0; i < groesse; ++i) m_pool.hinzufuegen(s + i);
        }
        return band;
    };
    if (haeufig) {
        if (!statistik(art, titel, e, false)) return;
        bandZeigen(hinzufuegen(TBand::vomMaximum(e, 30, 100, true)));
    }
    if (selten) {
        // If the frequent groups were wanted, e is already filled, as a failed run would have
        // returned above.
        if (!statistik(art, titel, e, haeufig)) return;
        // Groups never drawn are no "rare" groups.
        TBand band = TBand::vomMinimum(e, 30, 100);
        // Only the lower bound moves; the upper one still comes from Min. With Min 0 and Max 10 it
        // is 3, so groups drawn one to three times are taken.
        band.unten = 0;
        band.untenOffen = true;
        bandZeigen(hinzufuegen(band), einBlankSelten);
    }
}

void TPoolbau::zahlen(Statistik art, int titel, const TBevorzugung& b, bool vonOben, bool einBlankErste,
                      TStatistikErgebnis& e, bool schonGelaufen) {
    if (!b.an || !statistik(art, titel, e, schonGelaufen)) return;
    // The whole band twice, its half nearer the extreme once more.
    const struct {
        int teiler;
        int mal;
    } stufen[] = {{100, 2}, {200, 1}};
    bool erste = true;
    // Doubling the divisor halves the share. With Min 0, Max 50 and 20 percent from above, the
    // bands start at 40 and 45, so values of 40 to 44 give two entries and 45 to 50 three.
    for (const auto& stufe : stufen) {
        const TBand band = vonOben ? TBand::vomMaximum(e, b.prozent, stufe.teiler, false)
                                   : TBand::vomMinimum(e, b.prozent, stufe.teiler);
        for (int n = 1; n <= 49; ++n) {
            if (band.enthaelt(e.wert(n))) m_pool.hinzufuegen(n, stufe.mal);
        }
        bandZeigen(band, erste && einBlankErste);
        erste = false;
    }
}

IoValue<Zahlenpool> TPoolbau::PoolAufbauen(const TGeneratorOptionen& o, const TLetzteZiehungen& letzte) {
    m_pool = Zahlenpool();
    m_fehler.clear();
    const auto fehlgeschlagen = [this] { return !m_fehler.isEmpty(); };
    // 1. to 4.
    gruppen(Statistik::Paare, 18, 2, 48, o.paareBevorzugen, o.paareSeltenste, false);
    if (!fehlgeschlagen()) gruppen(Statistik::Dreier, 19, 3, 47, o.dreierBevorzugen, o.dreierSeltenste, false);
    if (!fehlgeschlagen()) gruppen(Statistik::Vierer, 20, 4, 46, o.viererBevorzugen, o.viererSeltenste, true);
    // 5. to 7.
    TStatistikErgebnis verteilung;
    TStatistikErgebnis ausstehend;
    if (!fehlgeschlagen()) zahlen(Statistik::Verteilung, 0, o.oftGezogen, true, false, verteilung, false);
    if (!fehlgeschlagen()) {
        // oftGezogen.an tells whether the call before filled verteilung; had that run failed, this
        // line would not be reached.
        zahlen(Statistik::Verteilung, 0, o.seltenGezogen, false, false, verteilung, o.oftGezogen.an);
    }
    if (!fehlgeschlagen()) zahlen(Statistik::Ausstehend, 21, o.ueberfaellig, true, true, ausstehend, false);
    if (fehlgeschlagen()) return IoValue<Zahlenpool>::failure(m_fehler);
    // 8. Numbers outside 1 to 49 (an empty history's current draw) have no
    // neighbours.
    if (o.nachbarnDerLetztenZiehung) {
        ankuendigen(22);
        for (const int n : letzte[0]) {
            if (n < 1 || n > 49) continue;
            // The range does not wrap: 1 favours only 2, and 49 only 48. Shares add up, so 5 and 7
            // in the draw give 6 eight entries.
            if (n > 1) m_pool.hinzufuegen(n - 1, 4);
            if (n < 49) m_pool.hinzufuegen(n + 1, 4);
        }
    }
    // 9. The base list runs through 1 to 49 and starts over with 1.
    if (!o.nurBevorzugteZahlen) {
        for (int n = 1; n <= 49; ++n) m_pool.hinzufuegen(n);
        // This gives 1 two base entries where the other numbers have one.
        m_pool.hinzufuegen(1);
    }
    // 10. A count of 0 leaves that draw's numbers out altogether.
    const TGrenze* vor[] = {&o.vorziehungen.letzte, &o.vorziehungen.vorletzte, &o.vorziehungen.vorvorletzte};
    // Removal has to follow all adding, or the neighbours and the base list would bring the
    // numbers back. Limits other than 0 have no effect on the pool.
    for (int i = 0; i < 3; ++i) {
        if (!vor[i]->an || vor[i]->anzahl != 0) continue;
        const std::array<int, 7>& ziehung = letzte[i];
        m_pool.entfernen([&ziehung](int z) { return std::find(ziehung.begin(), ziehung.end(), z) != ziehung.end(); });
    }
    // 11.
    if (o.monatszahlenMeiden) m_pool.entfernen([](int z) { return z <= 12; });
    // 12. One entry of each number a date can hold.
    if (o.datumszahlenAbwerten) {
        // With the base list in, this cancels the base entry of 2 to 31 and one of the two of 1,
        // while weight from preferences stays.
        for (int n = 1; n <= 31; ++n) m_pool.erstenEntfernen(n);
    }
    // Success means only that the statistics could be read: with preferred numbers only and no
    // preference chosen, nothing was added to the pool.
    return IoValue<Zahlenpool>::success(m_pool);
}
