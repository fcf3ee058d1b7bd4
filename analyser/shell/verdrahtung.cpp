#include "analyser/shell/verdrahtung.h"

#include "analyser/evaluation/tippsanschliessen.h"
#include "analyser/shell/tform1.h"
#include "analyser/shell/ziehungsbefehle.h"

void verdrahten(TForm1& form) {
    new TZiehungsBefehle(form);
    TippsAnschliessen(form);
}
