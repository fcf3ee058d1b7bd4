#pragma once

#include "analyser/tips/tzahlenwahl.h"

class Zahlenpool;

// How the user left the number list.
enum class TListenAntwort {
    OK,         // keep the list as built
    Abbrechen,  // Abort or the dialog closed: end the run
    Rechnen,    // "&Rechnen" (Retry): rebuild the list from the boxes
};

struct TListenBearbeitung {
    TListenAntwort antwort = TListenAntwort::Abbrechen;
    TZahlenwahl wahl;  // the checks and weights as the user left them
};

// What the tip generator needs to let the user see and edit its number list:
// the number selection dialog in list mode, made anew for each call and
// shown modally. Tests give the generator an answer without a window.
class TZahlenlistenAnsicht {
public:
    virtual ~TZahlenlistenAnsicht() = default;
    // Box n checked when the list holds n, with the number of its entries
    // as the weight.
    virtual TListenBearbeitung Bearbeiten(const Zahlenpool& pool) = 0;
};
