#pragma once

#include "automaton/host/tskriptdokument.h"

class QWebEnginePage;

// A document of the embedded browser: the page code of TSkriptDokument run
// through the engine's script bridge (SeitenBruecke).
class TWebDokument : public TSkriptDokument {
public:
    explicit TWebDokument(QWebEnginePage* page);
};
