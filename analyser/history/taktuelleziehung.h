#pragma once

#include "analyser/history/tziehung.h"

// The draw the main window shows and its 0-based position in the history
// file. Reading commands may overwrite the numbers while keeping the date
// and position of the draw still shown.
struct TAktuelleZiehung {
    TZiehung ziehung;
    int position = 0;
};
