#pragma once

#include "analyser/statistics/rundung.h"

#include <QList>
#include <QString>

#include <algorithm>

// How a bar is painted: in the series colour, or red/green to tell the
// primes from the other numbers.
enum class Balkenfarbe { Serie, Rot, Gruen };

struct TBalken {
    int position = 0;  // the number, digit, cross sum or group start
    int wert = 0;
    Balkenfarbe farbe = Balkenfarbe::Serie;

    bool operator==(const TBalken&) const = default;
};

// What a statistic yields: its bars in position order, the value range that
// the chart shows and the generator takes its bands from, and the caption.
struct TStatistikErgebnis {
    QList<TBalken> balken;
    int Min = 0;
    int Max = 0;
    // The value axis is left to the chart (from 0 to the largest value)
    // instead of being fixed to Min..Max.
    bool werteachseAutomatisch = false;
    // The category axis is left to the chart too (the cross sums).
    bool kategorienAutomatisch = false;
    QString beschriftung;
    int ziehungen = 0;  // draws counted
    int gruppen = 0;    // groups found (group searches only)
    // Whether the command that ran it brings the chart page to the front.
    bool zeigtDiagrammseite = false;

    // The value of the bar at a position, 0 when there is none.
    int wert(int position) const;
};

// Bars for consecutive positions from `erste` on, in the series colour or
// red for the primes and green for the others, with Min and Max of the
// values.
template <typename Werte>
TStatistikErgebnis balkenAus(const Werte& werte, int erste, bool primzahlenRot) {
    TStatistikErgebnis e;
    for (int i = 0; i < static_cast<int>(werte.size()); ++i) {
        const int position = erste + i;
        Balkenfarbe farbe = Balkenfarbe::Serie;
        if (primzahlenRot) farbe = istPrimzahl(position) ? Balkenfarbe::Rot : Balkenfarbe::Gruen;
        e.balken.append({position, static_cast<int>(werte[i]), farbe});
    }
    const auto [mn, mx] = std::minmax_element(werte.begin(), werte.end());
    e.Min = static_cast<int>(*mn);
    e.Max = static_cast<int>(*mx);
    return e;
}
