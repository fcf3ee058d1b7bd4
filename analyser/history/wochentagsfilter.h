#pragma once

#include <QDate>

// The rule of the two weekday boxes "Samstag Ziehungen" and
// "Mittwoch Ziehungen": which draws a filtered reader takes.
struct Wochentagsfilter {
    bool samstag = true;
    bool mittwoch = true;

    // Saturday draws include Sunday ones; with both boxes every day passes.
    bool laesstDurch(const QDate& day) const;
    // The same for a day of the week, Qt::Monday to Qt::Sunday.
    bool laesstDurchAm(int wochentag) const {
        if (samstag && mittwoch) return true;
        if (samstag && samstagsziehung(wochentag)) return true;
        return mittwoch && wochentag == Qt::Wednesday;
    }
    // A draw of the Saturday game: Saturday, or a Sunday that stood in for it.
    static bool samstagsziehung(int wochentag) { return wochentag == Qt::Saturday || wochentag == Qt::Sunday; }
    // Every day passes: a reader need not look at the weekday.
    bool alle() const { return samstag && mittwoch; }
};
