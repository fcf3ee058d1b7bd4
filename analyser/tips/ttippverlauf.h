#pragma once

#include "analyser/tips/ttippsatz.h"

#include <vector>

// The tip rows before each of the last commands that replaced them, newest
// last, so that a generator run, a clear or a loaded file one click too many
// never loses a set of tips.
class TTippVerlauf {
public:
    static constexpr int Tiefe = 20;

    // Keeps the rows' numbers and locks; a set equal to the newest kept one
    // is not kept twice, and the oldest goes when the depth is reached.
    void merken(const TTippSatz& satz);
    bool leer() const { return m_saetze.empty(); }
    // The newest kept set, taken off the list; an empty set when none is kept.
    TTippSatz zurueck();

private:
    std::vector<TTippSatz> m_saetze;
};
