#include "analyser/history/wochentagsfilter.h"

bool Wochentagsfilter::laesstDurch(const QDate& day) const { return laesstDurchAm(day.dayOfWeek()); }

bool Wochentagsfilter::laesstDurchAm(int wochentag) const {
    if (samstag && mittwoch) return true;
    if (samstag && (wochentag == Qt::Saturday || wochentag == Qt::Sunday)) return true;
    if (mittwoch && wochentag == Qt::Wednesday) return true;
    return false;
}
