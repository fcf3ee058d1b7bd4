#pragma once

#include "analyser/texte/meldung.h"

// Puts the application's message table back to the German design texts
// when a test ends, however it ends: a failed assertion must not leave the
// next test of the binary in another language.
class Meldungswaechter {
public:
    Meldungswaechter() = default;
    ~Meldungswaechter() { Meldungstabelle().zuruecksetzen(); }
    Meldungswaechter(const Meldungswaechter&) = delete;
    Meldungswaechter& operator=(const Meldungswaechter&) = delete;
};
