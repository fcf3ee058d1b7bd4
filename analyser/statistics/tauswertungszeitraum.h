#pragma once

#include "analyser/history/tziehungsarchiv.h"
#include "analyser/history/wochentagsfilter.h"

#include <QDate>

// The evaluation period as the window's two date fields and the weekday
// boxes set it. Each statistic decides itself whether the start day counts
// and whether the weekday rule applies.
struct TAuswertungszeitraum {
    QDate start;  // the start date on the chart page
    QDate ende;   // the end date on the history page; later draws never count
    Wochentagsfilter filter;

    // The draws after the start day up to the end day that pass the weekday
    // rule. The reading pass refers to this period's filter.
    TZeitraum nachStarttagGefiltert() const { return {start, false, ende, &filter}; }
};
