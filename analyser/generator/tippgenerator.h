#pragma once

#include "analyser/generator/poolaufbauen.h"
#include "analyser/generator/tippannehmen.h"
#include "analyser/generator/ziehungsmasken.h"
#include "analyser/statistics/meldungsquelle.h"
#include "analyser/tips/ttipp.h"
#include "analyser/tips/zahlenpool.h"

#include <QMetaObject>

#include <optional>
#include <vector>

class TGeneratorAnsicht;
class TSitzung;

// How the last run went.
struct TGeneratorLauf {
    int laeufe = 0;      // attempts over all tips of the run
    int maxLaeufe = 0;   // "Max. Berechnungsläufe" x 1000
    bool gestoppt = false;     // a second click on the command ended it
    bool poolZuKlein = false;  // fewer than seven different numbers to draw from
    bool ohneZiehen = false;   // ended before drawing: the list was abandoned or a statistic failed
    // At half the budget the run gives up the forced pair; the stored
    // option stays as the player set it.
    bool paarAufgegeben = false;
    Zahlenpool pool;           // the list the tips were drawn from

    // The budget was used up: not every wanted tip could be found.
    bool erschoepft() const { return poolZuKlein || laeufe >= maxLaeufe; }
};

// "Tipps &berechnen": fills the unlocked tip rows of the session with tips
// drawn from a weighted number pool and passed through the acceptance
// filters, within an attempt budget shared by all rows of the run. The
// window (or a test, or a back-test) supplies what a run shows and asks.
class TTippgenerator {
public:
    TTippgenerator(TSitzung& sitzung, TGeneratorAnsicht& ansicht, Meldungsquelle meldung);
    ~TTippgenerator();
    TTippgenerator(const TTippgenerator&) = delete;
    TTippgenerator& operator=(const TTippgenerator&) = delete;

    // Starts a run; called again while the run lets events through, it asks
    // the run to stop before its next attempt.
    void TippsBerechnen();
    bool laeuft() const { return m_laeuft; }
    const TGeneratorLauf& letzterLauf() const { return m_lauf; }

private:
    std::optional<TTipp> TippZiehen(int zeile, const std::vector<TTipp>& fruehereTipps);
    TLetzteZiehungen letzteZiehungen();
    // The filter options as they stand now, read again only after the
    // session changed.
    bool filterBereit();
    void laufBeenden(const QString& beschriftung);

    TSitzung& m_sitzung;
    TGeneratorAnsicht& m_ansicht;
    Meldungsquelle m_meldung;
    TGeneratorLauf m_lauf;
    bool m_laeuft = false;
    bool m_stopp = false;
    QString m_tippWort;

    TZiehungsmasken m_historie;
    bool m_historieGelesen = false;
    std::optional<TTippfilter> m_filter;
    std::array<TZahlenmaske, 3> m_letzte{};
    bool m_optionenVeraltet = true;
    std::vector<QMetaObject::Connection> m_beobachter;
};
