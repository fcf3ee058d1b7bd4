#pragma once

#include "analyser/history/tziehung.h"
#include "analyser/history/zahlenmaske.h"
#include "analyser/statistics/meldungsquelle.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// How many numbers the draws shared: for each s from 0 to 7, how often a
// compared draw shared s numbers with an earlier draw of the period, with
// the next draw, the second-next and the third-next.
struct TVergleichstabelle {
    std::array<int, 8> frueher{};
    std::array<int, 8> naechste{};
    std::array<int, 8> uebernaechste{};
    std::array<int, 8> ueberuebernaechste{};

    bool operator==(const TVergleichstabelle&) const = default;
};

// Compares draw after draw, from a chosen one on, with every earlier draw of
// the evaluation period and with the three draws after it, as if the draw
// stood in the first tip row. It works on the history read once, since it
// goes through it once per compared draw; the caller drives it one draw at
// a time, so a window can show progress and stop between draws.
class TZiehungsvergleich {
public:
    // Asked for every earlier draw that shares at least the threshold; No
    // (false) ends the comparison without a result.
    using Frage = std::function<bool(const TZiehung& fruehere)>;

    // `historie` in file order, not empty; `position` the first draw to
    // compare; earlier draws count from `von` on.
    TZiehungsvergleich(std::vector<TZiehung> historie, int position, const QDate& von, int schwelle);

    bool fertig() const { return m_fertig; }
    // Compares the current draw and steps on to the next. False when the
    // question was answered No; the comparison is then over.
    bool Vergleichen(const Frage& frage);

    // Compared draws so far, and all there are to compare: every draw from
    // the first up to the last but one, or the first alone when it is the last.
    int erledigt() const { return m_erledigt; }
    int gesamt() const { return m_gesamt; }
    // The draw to compare next (after the end: the last one reached).
    const TZiehung& aktuelle() const { return m_historie[m_position]; }
    int position() const { return m_position; }
    // The draw in the first tip row: the one compared last (or being compared).
    const TZiehung& verglichene() const { return m_historie[m_verglichen]; }
    const TZiehung& letzte() const { return m_historie.back(); }
    const TVergleichstabelle& tabelle() const { return m_tabelle; }

    // The report, one paragraph per line.
    static QStringList Bericht(const TVergleichstabelle& tabelle, const Meldungsquelle& meldung);

private:
    int gemeinsam(int a, int b) const;

    std::vector<TZiehung> m_historie;
    std::vector<TZahlenmaske> m_masken;
    std::vector<char> m_einfach;  // seven distinct numbers 1 to 49: the mask counts right
    std::vector<qint64> m_tage;   // the draws' days, compared once per pair
    int m_position;
    int m_verglichen;
    int m_erstesFrueheres;  // the first draw dated on or after the period's start
    int m_schwelle;
    int m_erledigt = 0;
    int m_gesamt;
    bool m_fertig = false;
    TVergleichstabelle m_tabelle;
};
