#pragma once

#include "analyser/statistics/meldungsquelle.h"

class TSitzung;

// "Glückszahl setzen": the player's number becomes the random generator's
// state, so the same number, options and history give the same tips. The
// proposal shown first advances the generator; cancelling changes nothing
// more, and an answer that is no integer is named with message 34.
void Glueckszahl(TSitzung& sitzung, const Meldungsquelle& meldung);
