/*
 * Turns a date into its weekday and lets laesstDurchAm decide.
 */
#include "analyser/history/wochentagsfilter.h"

bool Wochentagsfilter::laesstDurch(const QDate& day) const { return laesstDurchAm(day.dayOfWeek()); }
