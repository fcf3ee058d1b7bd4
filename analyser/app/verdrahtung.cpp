/*
 * Creates the command objects for one window and returns plain pointers to them. Most need only
 * the form, but the generator and the tip hand-in also take the statistics commands by reference,
 * which fixes part of the order.
 */
#include "analyser/app/verdrahtung.h"

#include "analyser/app/aktualisierungsbefehle.h"
#include "analyser/app/austauschbefehle.h"
#include "analyser/app/generatorbefehle.h"
#include "analyser/app/sprachanbindung.h"
#include "analyser/app/ziehungsbefehle.h"
#include "analyser/output/ui/tippabgabe.h"
#include "analyser/output/ui/tippausgabe.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/statistics/ui/historischeanalyse.h"
#include "analyser/statistics/ui/tstatistikbefehle.h"
#include "analyser/systeme/ui/systembefehle.h"
#include "analyser/texte/meldung.h"
#include "analyser/tips/ui/tippbearbeitung.h"

TBefehle verdrahten(TForm1& form) {
    TBefehle b;
    b.ziehungen = new TZiehungsBefehle(form);
    b.aktualisierung = new TAktualisierungsBefehle(form);
    b.austausch = new TAustauschBefehle(form);
    b.tipps = TippsAnschliessen(form);
    b.bearbeitung = new TippBearbeitung(form);
    // Must stay above the generator and the hand-in: both dereference this pointer, which is null
    // until this line has run.
    b.statistik = new TStatistikBefehle(form, Meldung);
    b.generator = new TGeneratorBefehle(form, *b.statistik);
    HistorischeAnalyseAnschliessen(form);
    b.ausgabe = new TippAusgabe(form);
    b.abgabe = new TippAbgabe(form, *b.statistik);
    b.systeme = new TSystembefehle(form);
    b.sprache = SpracheAnbinden(form);
    return b;
}
