#pragma once

#include "analyser/tips/ttipp.h"

#include <initializer_list>

// The seven field texts of a tip row, written as a test reads them:
// texte({"3", "11", "", ...}); missing fields stay empty.
inline TTippTexte texte(std::initializer_list<const char*> felder) {
    TTippTexte t;
    int i = 0;
    for (const char* f : felder) t[i++] = QString::fromUtf8(f);
    return t;
}
