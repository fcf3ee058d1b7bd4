#include "analyser/history/wochentagsfilter.h"

bool Wochentagsfilter::laesstDurch(const QDate& day) const {
    if (samstag && mittwoch) return true;
    const int dow = day.dayOfWeek();
    if (samstag && (dow == Qt::Saturday || dow == Qt::Sunday)) return true;
    if (mittwoch && dow == Qt::Wednesday) return true;
    return false;
}
