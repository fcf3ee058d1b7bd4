#pragma once

#include <QDate>

// The rule of the two weekday boxes "Samstag Ziehungen" and
// "Mittwoch Ziehungen": which draws a filtered reader takes.
struct Wochentagsfilter {
    bool samstag = true;
    bool mittwoch = true;

    // Saturday draws include Sunday ones; with both boxes every day passes.
    bool laesstDurch(const QDate& day) const;
};
