#pragma once

#include "analyser/generator/tkandidat.h"
#include "analyser/generator/ziehungsmasken.h"
#include "analyser/history/wochentagsfilter.h"
#include "analyser/shell/optionen.h"
#include "analyser/tips/ttipp.h"

#include <QDate>

#include <array>
#include <vector>

// The dates the history filters measure their windows from: the evaluation
// date (the "Datenbank" page), the start of the evaluation period (the chart
// page) and the weekday boxes.
struct TAnnahmeZeitraum {
    QDate auswertungstag;
    QDate startDatum;
    Wochentagsfilter filter;

    bool operator==(const TAnnahmeZeitraum& o) const {
        return auswertungstag == o.auswertungstag && startDatum == o.startDatum &&
               filter.samstag == o.filter.samstag && filter.mittwoch == o.filter.mittwoch;
    }
};

// The numbers the earlier tip holds that the candidate holds too; a number
// standing twice in the earlier tip counts twice, an empty position never.
int uebereinstimmungen(const TKandidat& kandidat, const TTipp& frueher);

// The acceptance filters a candidate passes through, cheapest first, with
// the history windows cut once from the history read for the run.
class TTippfilter {
public:
    explicit TTippfilter(const TZiehungsmasken& historie) : m_historie(historie) {}

    // The options and dates as they stand at the time of the test. Windows
    // are cut anew only when their bounds changed.
    void einstellen(const TFilterOptionen& optionen, const TAnnahmeZeitraum& zeitraum);
    // The last, second-last and third-last draw.
    void setLetzteZiehungen(const std::array<TZahlenmaske, 3>& ziehungen) { m_letzte = ziehungen; }

    bool TippAnnehmen(const TKandidat& kandidat, const std::vector<TTipp>& fruehereTipps) const;

    // False when the candidate reaches X or more hits in a draw of the last
    // N draws (the N / 2 weeks before the evaluation date); only for the
    // X and N of the two options, as set.
    bool dreierodervierer(const TKandidat& kandidat, int welcher) const;
    // False when the candidate reaches X3 or more hits in a draw of the
    // evaluation period.
    bool Secheroderfuenfer(const TKandidat& kandidat) const;

    // The window of "the last N draws": after the evaluation date minus
    // N / 2 weeks, which may fall inside a day.
    static double fensterBeginn(const QDate& auswertungstag, int ziehungen);

private:
    struct Fenster {
        double von = 0;
        double bis = 0;
        Wochentagsfilter filter;
        bool gesetzt = false;
        TTrefferfenster draws;
    };
    void schneiden(Fenster& f, double von, double bis);

    const TZiehungsmasken& m_historie;
    TFilterOptionen m_optionen;
    TAnnahmeZeitraum m_zeitraum;
    std::array<TZahlenmaske, 3> m_letzte{};
    std::array<Fenster, 2> m_keineTreffer;
    Fenster m_periode;
};
