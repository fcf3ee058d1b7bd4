#include "analyser/statistics/zahlenstatistik.h"

#include "analyser/statistics/rundung.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr int kZahlen = 49;
constexpr int kZiffern = 10;

IoValue<TStatistikErgebnis> fehler(const IoResult& r) {
    return IoValue<TStatistikErgebnis>::failure(r.error);
}

}  // namespace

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
    z.filter = &m_zeitraum.filter;
    return z;
}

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
    std::array<int, kZahlen> wert;
    wert.fill(1);
    int ziehungen = 0;
    const IoResult r = m_archiv.Durchlaufen(gefiltert(m_zeitraum.start), [&](const TZiehung& z) {
        for (int& w : wert) ++w;
        for (const int n : z.Zahlen) {
            if (n >= 1 && n <= kZahlen) wert[n - 1] = 1;
        }
        ++ziehungen;
    });
    if (!r) return fehler(r);
    TStatistikErgebnis e = balkenAus(wert, 1, true);
    e.ziehungen = ziehungen;
    e.beschriftung = m_meldung(28);
    e.zeigtDiagrammseite = true;
    return IoValue<TStatistikErgebnis>::success(std::move(e));
}

IoValue<TStatistikErgebnis> TZahlenstatistik::Quersummenverteilung() const {
    std::map<int, int> anzahl;  // every sum that can occur, even of damaged records
    int ziehungen = 0;
    qint64 summe = 0;
    const IoResult r = m_archiv.Durchlaufen(gefiltert(m_zeitraum.start), [&](const TZiehung& z) {
        const int qs = z.quersumme();
        ++anzahl[qs];
        ++ziehungen;
        summe += qs;
    });
    if (!r) return fehler(r);
    TStatistikErgebnis e;
    if (!anzahl.empty()) {
        const int kleinste = anzahl.begin()->first;
        const int groesste = anzahl.rbegin()->first;
        for (int qs = kleinste; qs <= groesste; ++qs) {
            const auto it = anzahl.find(qs);
            const int wert = it == anzahl.end() ? 0 : it->second;
            e.balken.append({qs, wert, Balkenfarbe::Serie});
            e.Max = std::max(e.Max, wert);
        }
    }
    e.werteachseAutomatisch = true;
    e.kategorienAutomatisch = true;
    e.ziehungen = ziehungen;
    e.beschriftung = mittelwertZeile(13, 14, ziehungen, summe);
    return IoValue<TStatistikErgebnis>::success(std::move(e));
}

IoValue<TStatistikErgebnis> TZahlenstatistik::SuperzahlHaeufigkeit() const {
    std::array<int, kZiffern> anzahl{};
    int ziehungen = 0;
    const QDate samstagsAb = std::max(m_zeitraum.start, samstagsSuperzahlAb());
    const QDate mittwochsAb = std::max(m_zeitraum.start, mittwochsSuperzahlAb());
    TZeitraum zeitraum;
    zeitraum.bis = m_zeitraum.ende;
    const IoResult r = m_archiv.Durchlaufen(zeitraum, [&](const TZiehung& z) {
        const QDate tag = z.tag();
        const int wochentag = tag.dayOfWeek();
        const bool samstag =
            wochentag == Qt::Saturday && m_zeitraum.filter.samstag && tag >= samstagsAb;
        const bool mittwoch =
            wochentag == Qt::Wednesday && m_zeitraum.filter.mittwoch && tag >= mittwochsAb;
        if (!samstag && !mittwoch) return;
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
    std::array<int, kZiffern> wert{};
    int ziehungen = 0;
    const QDate von = std::max(m_zeitraum.start, superzahlAusstehendAb());
    const IoResult r = m_archiv.Durchlaufen(gefiltert(von), [&](const TZiehung& z) {
        for (int& w : wert) ++w;
        if (z.Superzahl < kZiffern) wert[z.Superzahl] = 1;
        ++ziehungen;
    });
    if (!r) return fehler(r);
    TStatistikErgebnis e = balkenAus(wert, 0, false);
    e.ziehungen = ziehungen;
    e.beschriftung = m_meldung(38);
    e.zeigtDiagrammseite = true;
    return IoValue<TStatistikErgebnis>::success(std::move(e));
}
