#pragma once

#include <QString>

#include <array>

// The nine interface languages. The number is what the setting "Sprache"
// stores; the code names the language files in "land"; the menu shows them in
// its own order, which differs from the numbering.
struct TSprache {
    int nummer;
    QString menueEintrag;  // German caption of its menu entry
    QString code;
    QString objektName;    // object name of its menu entry
};

namespace Sprachen {

constexpr int Anzahl = 9;

// In the order of the menu "Sprache/Language/Langue".
const std::array<TSprache, Anzahl>& inMenueReihenfolge();

// nullptr for a number that names no language.
const TSprache* nachNummer(int nummer);

}  // namespace Sprachen
