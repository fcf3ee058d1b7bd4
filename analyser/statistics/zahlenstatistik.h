#pragma once

#include "analyser/history/tziehungsarchiv.h"
#include "analyser/statistics/meldungsquelle.h"
#include "analyser/statistics/tauswertungszeitraum.h"
#include "analyser/statistics/tstatistikergebnis.h"
#include "common/ioresult.h"

// How often and how long ago the numbers and the super digit were drawn, and
// how the cross sums are spread, over the evaluation period. Each operation
// reads the history file once and leaves it closed; a read error yields the
// file's error and no result.
class TZahlenstatistik {
public:
    TZahlenstatistik(const TZiehungsArchiv& archiv, TAuswertungszeitraum zeitraum,
                     Meldungsquelle meldung);

    // Times each number 1..49 was drawn; the start day counts, every weekday.
    IoValue<TStatistikErgebnis> Zahlenverteilung() const;
    // Counted draws since each number was last drawn, plus one.
    IoValue<TStatistikErgebnis> AusstehendeZahlen() const;
    // Draws per cross sum, from the smallest to the largest that occurred.
    IoValue<TStatistikErgebnis> Quersummenverteilung() const;
    // Times each super digit was drawn, Saturdays and Wednesdays only, each
    // from the day that weekday's draw first carried one.
    IoValue<TStatistikErgebnis> SuperzahlHaeufigkeit() const;
    // Counted draws since each super digit was last drawn.
    IoValue<TStatistikErgebnis> SuperzahlAusstehend() const;

    // The first day that Saturday and Wednesday draws carried a super digit,
    // and the earliest start of the super digit overdue values.
    static QDate samstagsSuperzahlAb();
    static QDate mittwochsSuperzahlAb();
    static QDate superzahlAusstehendAb();

private:
    // The period between the start (exclusive) and the end, weekday rule on.
    TZeitraum gefiltert(const QDate& von) const;
    QString mittelwertZeile(int titel, int mittelwortTitel, int ziehungen, qint64 summe) const;

    const TZiehungsArchiv& m_archiv;
    TAuswertungszeitraum m_zeitraum;
    Meldungsquelle m_meldung;
};
