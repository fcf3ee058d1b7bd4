#pragma once

#include "analyser/evaluation/ttreffer.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/tips/ttippsatz.h"
#include "common/ioresult.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The hit counts of the twelve rows in one draw, row 1 first. The search
// shows nothing but the count: the bonus mark is never set by the match.
using TTippSucheTreffer = std::array<std::uint8_t, TTippSatz::Zeilen>;

// What the search shows and asks while it walks the history.
class TTippSucheAnsicht {
public:
    virtual ~TTippSucheAnsicht() = default;
    // Before the walk: the first chart series shown and emptied, the second hidden.
    virtual void diagrammVorbereiten() = 0;
    // A taken draw becomes the current draw (its position stays), and each
    // row shows its hits in it: the count, red from three on.
    virtual void ziehungGeprueft(const TZiehung& ziehung, const TTippSucheTreffer& treffer) = 0;
    // Row `zeile` reached the threshold in this draw; the rows below it are
    // still to come in the order of the walk. false ends the search.
    virtual bool weiter(const TZiehung& ziehung, int zeile) = 0;
    // After the last record: ten bars of height 0 at the positions 0 to 9.
    virtual void diagrammNullbalken() = 0;
};

struct TTippSuchbereich {
    QDate von;  // both inclusive
    QDate bis;
    bool samstag = true;   // "Samstag Ziehungen": Saturday and Sunday draws
    bool mittwoch = true;  // "Mittwoch Ziehungen": Wednesday draws
    int schwelle = 6;
};

// The threshold answer as a number; none when it is not an integer.
std::optional<int> TippSucheSchwelle(const QString& antwort);

// Walks every record in file order, takes those inside the range that fall on
// a chosen draw day (unlike Wochentagsfilter, both boxes together still take
// only Wednesday and weekend draws), matches every row as it stands and asks
// at each row that reaches the threshold. An answer of No ends the walk.
IoResult TippSuche(const TZiehungsArchiv& archiv, const TTippSatz& satz,
                   const TTippSuchbereich& bereich, TTippSucheAnsicht& ansicht);
