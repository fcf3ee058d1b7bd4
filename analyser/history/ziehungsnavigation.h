#pragma once

#include "analyser/history/tziehungsarchiv.h"
#include "common/ioresult.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <optional>

// The steps behind the draw bar's arrows and the manual entry, free of any
// window so they can be tested on files alone.
namespace ZiehungsNavigation {

// The draw one step before (schritt -1) or after (+1) the position; the
// position is clamped to the history. None for an empty history.
IoValue<std::optional<TFundstelle>> Schritt(const TZiehungsArchiv& archiv, int position, int schritt);

// The draw the entry dialog starts from: the one dated on the picker's day,
// else the latest. None for an empty history.
IoValue<std::optional<TZiehung>> Vorbelegung(const TZiehungsArchiv& archiv, const QDate& tag);

// What the entry dialog holds.
struct TEingabe {
    QDate datum;
    std::array<int, 7> zahlen{};  // the seventh is the bonus number
    int superzahl = 0;
    QStringList spiel77;  // seven texts
    QStringList super6;   // six texts
};

// The prefill of the dialog from a draw.
TEingabe AusZiehung(const TZiehung& ziehung);

// The draw to store: numbers 1 to 6 sorted ascending, the seventh in place,
// the digit texts read as decimal numbers. Fails with the conversion message
// when a digit text is not a number.
IoValue<TZiehung> ZiehungAusEingabe(const TEingabe& eingabe);

}  // namespace ZiehungsNavigation
