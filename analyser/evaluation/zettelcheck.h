#pragma once

#include "analyser/evaluation/ttreffer.h"
#include "analyser/history/tziehung.h"
#include "analyser/tips/ttipp.h"

// Matches one tip, given as its seven field texts, against a draw's seven
// numbers. Each drawn number is compared with all seven positions, so a
// number standing twice in the tip counts twice. The fields are converted
// anew for every drawn number and the first one that holds no number ends
// the matching at once: what was found before it stays in the result.
// Several statistics rely on exactly this behaviour.
TTreffer Zettelcheck(const TTippTexte& felder, const TZiehung& ziehung);
// The same for a tip already converted, for callers that match one tip
// against many draws; an empty position ends the matching likewise.
TTreffer Zettelcheck(const TTipp& tipp, const TZiehung& ziehung);
