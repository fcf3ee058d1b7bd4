#pragma once

#include "analyser/shell/optionen.h"
#include "analyser/tips/ttippsatz.h"
#include "common/ioresult.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The domain steps of "Tipp &abgeben" that need no window: the day the
// tips are for, the super digit of the ticket and the tip file that the
// click script names.
namespace TippUebergabeSchritte {

// The next Wednesday or Saturday after the day: a Sunday and a Wednesday
// give the day plus 3, a Saturday plus 4, and the days between draws the
// draw that follows them.
QDate NaechsteZiehung(const QDate& tag);

// "yyyymmdd.vlt" of the draw day.
QString Tippdateiname(const QDate& ziehung);

// One line per row whose first field holds something, rows in order: the
// seven field texts joined by ",".
QStringList TippdateiZeilen(const TTippSatz& tipps);
IoResult TippdateiSchreiben(const QString& pfad, const TTippSatz& tipps);

// A value per super digit 0 to 9.
using TZiffernwerte = std::array<int, 10>;

// Where the super digit choice gets its chances and statistics. Each
// statistic is asked for only when the option needs it, since running it
// also redraws the chart; no value means the history could not be read.
struct TSuperzahlQuellen {
    std::function<int(int)> zufall;  // the analyser's Random(n)
    std::function<std::optional<TZiffernwerte>()> haeufigkeit;
    std::function<std::optional<TZiffernwerte>()> ausstand;
};

// The ticket's super digit by "Superzahl Option": 0 a random digit, 1 the
// least drawn, 2 the longest overdue. With `meiden` on, a digit drawn in the
// last `meiden.anzahl` draws (overdue value that many or less) is passed
// over; when every digit is, the longest overdue one is taken, so the
// choice always ends. No value when a statistic could not be read.
std::optional<int> SuperzahlWaehlen(int option, const TGrenze& meiden, const TSuperzahlQuellen& quellen);

// "000000" and the digit.
QString Losnummer(int superzahl);

}  // namespace TippUebergabeSchritte
