#include "analyser/app/verdrahtung.h"

#include "analyser/evaluation/ui/tippsanschliessen.h"
#include "analyser/app/aktualisierungsbefehle.h"
#include "analyser/app/austauschbefehle.h"
#include "analyser/app/generatorbefehle.h"
#include "analyser/app/sprachanbindung.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/app/ziehungsbefehle.h"
#include "analyser/output/ui/tippabgabe.h"
#include "analyser/output/ui/tippausgabe.h"
#include "analyser/texte/meldung.h"
#include "analyser/statistics/ui/historischeanalyse.h"
#include "analyser/statistics/ui/tstatistikbefehle.h"
#include "analyser/systeme/ui/systembefehle.h"
#include "analyser/tips/ui/tippbearbeitung.h"

void verdrahten(TForm1& form) {
    new TZiehungsBefehle(form);
    new TAktualisierungsBefehle(form);
    new TAustauschBefehle(form);
    TippsAnschliessen(form);
    new TippBearbeitung(form);
    new TStatistikBefehle(form, Meldung);
    new TGeneratorBefehle(form);
    HistorischeAnalyseAnschliessen(form);
    new TippAusgabe(form);
    new TippAbgabe(form);
    new TSystembefehle(form);
    SpracheAnbinden(form);
}
