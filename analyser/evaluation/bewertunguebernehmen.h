#pragma once

#include "analyser/evaluation/bewertungzumdatum.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class TSitzung;

// Where BewertungZumDatum reports: a read or create error, and the notice
// that the history file was missing.
struct TBewertungsMeldungen {
    std::function<void(const QString&)> fehler;
    std::function<void(const QString&)> hinweis;
};

// BewertungZumDatum on the session: the one path of the window and of the
// runs without one. The draw found becomes the current draw and the end
// date follows it; with an empty history the end date follows the draw
// shown. Nothing when the command stops here (an error, or the missing
// file); otherwise what was found, for the caller to show and check.
std::optional<TBewertung> BewertungUebernehmen(TSitzung& sitzung, const QDate& tag,
                                               const TBewertungsMeldungen& meldungen);
