#include "analyser/shell/verdrahtung.h"

#include "analyser/shell/tform1.h"

void verdrahten(TForm1& form) {
    (void)form;
}
