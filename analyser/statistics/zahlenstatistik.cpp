/*
 * Counts numbers, cross sums and super digits, each statistic in a single pass over the archive. A
 * callback fills local arrays, the read result is checked, and only then do the arrays become bars
 * with a caption; nothing is carried from one call to the next. The statistics differ in which
 * draws count: Zahlenverteilung includes the start day and sets no weekday filter, those using
 * gefiltert leave the start day out and apply the filter, and SuperzahlHaeufigkeit tests start and
 * weekday itself.
 */
#include "analyser/statistics/zahlenstatistik.h"

#include "analyser/statistics/rundung.h"
#include "common/tdatetime.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kZahlen = 49;
constexpr int kZiffern = 10;

// Moves the error text into the result type the statistics return.
IoValue<TStatistikErgebnis> fehler(const IoResult& r) {
    return IoValue<TStatistikErgebnis>::failure(r.error);
}

}  // namespace

// The archive is kept by reference and must outlive this object; period and message source are
// held as members.
TZahlenstatistik::TZahlenstatistik(const TZiehungsArchiv& archiv, TAuswertungszeitraum zeitraum,
                                   Meldungsquelle meldung)
    : m_archiv(archiv), m_zeitraum(std::move(zeitraum)), m_meldung(std::move(meldung)) {}

QDate TZahlenstatistik::samstagsSuperzahlAb() { return {1991, 12, 7}; }
QDate TZahlenstatistik::mittwochsSuperzahlAb() { return {1995, 12, 1}; }
QDate TZahlenstatistik::superzahlAusstehendAb() { return {1995, 8, 1}; }

TZeitraum TZahlenstatistik::gefiltert(const QDate& von) const {
    TZeitraum z;
    z.von = von;
    z.vonEinschliesslich = false;
    z.bis = m_zeitraum.ende;
    // Points into this object's own period, so the returned value must not be used after the
    // object is gone.
    z.filter = &m_zeitraum.filter;
    return z;
}

// The int titles are message numbers. The average is rounded by gerundetesMittel.
QString TZahlenstatistik::mittelwertZeile(int titel, int mittelTitel, int ziehungen,
                                          qint64 summe) const {
    QString text = m_meldung(titel) + QStringLiteral("     ") + m_meldung(1) +
                   QStringLiteral(": ") + QString::number(ziehungen);
    // Without a draw there is no average; the count of 0 says why.
    if (ziehungen > 0) {
        text += QStringLiteral("    ") + m_meldung(mittelTitel) + QStringLiteral(": ") +
                QString::number(gerundetesMittel(summe, ziehungen));
    }
    return text;
}

IoValue<TStatistikErgebnis> TZahlenstatistik::Zahlenverteilung() const {
    std::array<int, kZahlen> anzahl{};
    int ziehungen = 0;
    qint64 summe = 0;
    TZeitraum zeitraum;
    zeitraum.von = m_zeitraum.start;
    zeitraum.vonEinschliesslich = true;
    zeitraum.bis = m_zeitraum.ende;
    const IoResult r = m_archiv.Durchlaufen(zeitraum, [&](const TZiehung& z) {
        for (const int n : z.Zahlen) {
            // Number 1 sits at index 0 and 49 at index 48. A number outside the range is skipped,
            // yet its draw still counts in the total and the cross sum.
            if (n >= 1 && n <= kZahlen) ++anzahl[n - 1];
        }
        ++ziehungen;
        summe += z.quersumme();
    });
    if (!r) return fehler(r);
    TStatistikErgebnis e = balkenAus(anzahl, 1, true);
    e.ziehungen = ziehungen;
    e.beschriftung = mittelwertZeile(0, 2, ziehungen, summe);
    return IoValue<TStatistikErgebnis>::success(std::move(e));
}

IoValue<TStatistikErgebnis> TZahlenstatistik::AusstehendeZahlen() const {
    // Each value is one more than the counted draws since the number was
    // last drawn: remembering where that was spares counting up all 49
    // values at every draw.
    std::array<int, kZahlen> zuletzt{};
    int ziehungen = 0;
    const IoResult r = m_archiv.Durchlaufen(gefiltert(m_zeitraum.start), [&](const TZiehung& z) {
        // Raised before the numbers are noted, so the first draw is 1 and 0 remains free for "not
        // drawn in this period".
        ++ziehungen;
        for (const int n : z.Zahlen) {
            if (n >= 1 && n <= kZahlen) zuletzt[n - 1] = ziehungen;
        }
    });
    if (!r) return fehler(r);
    std::array<int, kZahlen> wert;
    // With 10 counted draws, a number last seen in the 7th gets 10 - 7 + 1 = 4, one in the latest
    // draw gets 1, and one that never came gets 11.
    for (int i = 0; i < kZahlen; ++i) wert[i] = ziehungen - zuletzt[i] + 1;
    TStatistikErgebnis e = balkenAus(wert, 1, true);
    e.ziehungen = ziehungen;
    e.beschriftung = m_meldung(28);
    e.zeigtDiagrammseite = true;
    return IoValue<TStatistikErgebnis>::success(std::move(e));
}

IoValue<TStatistikErgebnis> TZahlenstatistik::Quersummenverteilung() const {
    // Every sum that can occur, even of damaged records: seven bytes.
    constexpr int kGroessteSumme = 7 * 255;
    std::array<int, kGroessteSumme + 1> anzahl{};
    // The start values lie outside the possible sums and are crossed, so without any draw the loop
    // below runs from 1786 to -1, that is not at all.
    int kleinste = kGroessteSumme + 1;
    int groesste = -1;
    int ziehungen = 0;
    qint64 summe = 0;
    const IoResult r = m_archiv.Durchlaufen(gefiltert(m_zeitraum.start), [&](const TZiehung& z) {
        const int qs = z.quersumme();
        // The sum is the index without a range check, which holds as long as it is made of seven
        // byte values.
        ++anzahl[qs];
        kleinste = std::min(kleinste, qs);
        groesste = std::max(groesste, qs);
        ++ziehungen;
        summe += qs;
    });
    if (!r) return fehler(r);
    TStatistikErgebnis e;
    // Sums in between that did not occur get a bar of height 0: with only 100 and 103 drawn, four
    // bars appear, two of them empty.
    for (int qs = kleinste; qs <= groesste; ++qs) {
        e.balken.append({qs, anzahl[qs], Balkenfarbe::Serie});
        e.Max = std::max(e.Max, anzahl[qs]);
    }
    // The range of sums depends on the draws, so both axes are left to the chart.
    e.werteachseAutomatisch = true;
    e.kategorienAutomatisch = true;
    e.ziehungen = ziehungen;
    e.beschriftung = mittelwertZeile(13, 14, ziehungen, summe);
    return IoValue<TStatistikErgebnis>::success(std::move(e));
}

// Each weekday starts on the later of the period's start and its own first day, that day included.
// A period from 1990 counts Saturdays from 7 December 1991; one from 2000 counts them from its own
// start.
IoValue<TStatistikErgebnis> TZahlenstatistik::SuperzahlHaeufigkeit() const {
    std::array<int, kZiffern> anzahl{};
    int ziehungen = 0;
    // The first days as record dates, so that no record needs its calendar day.
    const double samstagsAb = TDateTime::fromDate(std::max(m_zeitraum.start, samstagsSuperzahlAb()));
    const double mittwochsAb = TDateTime::fromDate(std::max(m_zeitraum.start, mittwochsSuperzahlAb()));
    TZeitraum zeitraum;
    // Only the end is set: one lower bound could not serve both weekdays, so the callback checks
    // start and weekday.
    zeitraum.bis = m_zeitraum.ende;
    const IoResult r = m_archiv.Durchlaufen(zeitraum, [&](const TZiehung& z) {
        const int wochentag = z.wochentag();
        const bool samstag =
            wochentag == Qt::Saturday && m_zeitraum.filter.samstag && z.Datum >= samstagsAb;
        const bool mittwoch =
            wochentag == Qt::Wednesday && m_zeitraum.filter.mittwoch && z.Datum >= mittwochsAb;
        if (!samstag && !mittwoch) return;
        // A value of 10 or more adds to no digit, but its draw is still counted, so the bars can
        // add up to less than ziehungen.
        if (z.Superzahl < kZiffern) ++anzahl[z.Superzahl];
        ++ziehungen;
    });
    if (!r) return fehler(r);
    TStatistikErgebnis e = balkenAus(anzahl, 0, false);
    e.ziehungen = ziehungen;
    e.beschriftung = m_meldung(3);
    return IoValue<TStatistikErgebnis>::success(std::move(e));
}

IoValue<TStatistikErgebnis> TZahlenstatistik::SuperzahlAusstehend() const {
    // Counted draws since each digit was last drawn, or all of them for a
    // digit never drawn.
    std::array<int, kZiffern> zuletzt{};
    std::array<bool, kZiffern> gezogen{};
    int ziehungen = 0;
    // The later day wins, and gefiltert then leaves it out: with an earlier period start, counting
    // begins after 1 August 1995.
    const QDate von = std::max(m_zeitraum.start, superzahlAusstehendAb());
    const IoResult r = m_archiv.Durchlaufen(gefiltert(von), [&](const TZiehung& z) {
        ++ziehungen;
        if (z.Superzahl < kZiffern) {
            zuletzt[z.Superzahl] = ziehungen;
            gezogen[z.Superzahl] = true;
        }
    });
    if (!r) return fehler(r);
    std::array<int, kZiffern> wert;
    // With 10 counted draws, a digit last seen in the 7th gets 10 - 7 + 1 = 4. One never drawn
    // gets 10, not the 11 that AusstehendeZahlen would give, which is why gezogen is kept.
    for (int i = 0; i < kZiffern; ++i) wert[i] = ziehungen - zuletzt[i] + (gezogen[i] ? 1 : 0);
    // Digits begin at 0, so index and digit agree, unlike the numbers, which begin at 1.
    TStatistikErgebnis e = balkenAus(wert, 0, false);
    e.ziehungen = ziehungen;
    e.beschriftung = m_meldung(38);
    e.zeigtDiagrammseite = true;
    return IoValue<TStatistikErgebnis>::success(std::move(e));
}
