/*
 * Attaches the draw, tip, statistics and language commands to one main window, in that order; the
 * statistics commands also get Meldung.
 */
#include "analyser/shell/verdrahtung.h"

#include "analyser/evaluation/tippsanschliessen.h"
#include "analyser/shell/sprachanbindung.h"
#include "analyser/shell/tform1.h"
#include "analyser/shell/ziehungsbefehle.h"
#include "analyser/shell/meldung.h"
#include "analyser/statistics/tstatistikbefehle.h"

void verdrahten(TForm1& form) {
    new TZiehungsBefehle(form);
    TippsAnschliessen(form);
    new TStatistikBefehle(form, Meldung);
    SpracheAnbinden(form);
}
