#pragma once

#include "automaton/script/teditoransicht.h"
#include "automaton/script/tfensteransicht.h"
#include "automaton/script/tfernmodus.h"
#include "automaton/script/tseitenansicht.h"
#include "automaton/script/tstatusansicht.h"

// Everything the click-script interpreter needs from the host it runs in,
// as the few ports the host implements: the page, remote mode, the editor,
// status and panels, and the window. The main window implements all of them;
// tests implement them on an in-memory page. Each part of the interpreter
// takes only the ports it uses.
struct TBrowserAnsicht {
    TSeitenAnsicht& seite;
    TFernmodus& fernmodus;
    TEditorAnsicht& editor;
    TStatusAnsicht& status;
    TFensterAnsicht& fenster;
};
