/*
 * Creates one CommandProgress, owned by the window, and hands the same object to both commands, so
 * it has to exist first.
 */
#include "analyser/statistics/ui/historischeanalyse.h"

#include "analyser/statistics/ui/commandprogress.h"
#include "analyser/statistics/ui/parameteranalysebefehl.h"
#include "analyser/statistics/ui/ziehungsvergleichbefehl.h"

void HistorischeAnalyseAnschliessen(TForm1& form) {
    auto* fortschritt = new CommandProgress(form);
    new TParameteranalyseBefehl(form, *fortschritt);
    new TZiehungsvergleichBefehl(form, *fortschritt);
}
