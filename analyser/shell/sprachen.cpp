/*
 * Holds the fixed table of languages in menu order and finds an entry by its number. The table is
 * built on the first call and lives until the program ends, so the pointer from nachNummer stays
 * valid and nobody frees it.
 */
#include "analyser/shell/sprachen.h"

#include <algorithm>

namespace Sprachen {

const std::array<TSprache, Anzahl>& inMenueReihenfolge() {
    // The number is not the place in the menu: Polnisch stands at index 6 with number 8,
    // Niederländisch at index 8 with number 6.
    static const std::array<TSprache, Anzahl> sprachen = {{
        {0, QStringLiteral("Deutsch"), QStringLiteral("de"), QStringLiteral("Deutsch1")},
        {1, QStringLiteral("Englisch"), QStringLiteral("en"), QStringLiteral("Englisch1")},
        {2, QStringLiteral("Französisch"), QStringLiteral("fr"), QStringLiteral("Franzoesisch1")},
        {3, QStringLiteral("Spanisch"), QStringLiteral("sp"), QStringLiteral("Spanisch1")},
        {4, QStringLiteral("Türkisch"), QStringLiteral("tr"), QStringLiteral("Tuerkisch1")},
        {5, QStringLiteral("Russisch"), QStringLiteral("ru"), QStringLiteral("Russisch1")},
        {8, QStringLiteral("Polnisch"), QStringLiteral("pl"), QStringLiteral("Polnisch1")},
        {7, QStringLiteral("Tschechisch"), QStringLiteral("cz"), QStringLiteral("Tschechisch1")},
        {6, QStringLiteral("Niederländisch"), QStringLiteral("nl"), QStringLiteral("Niederlaendisch1")},
    }};
    return sprachen;
}

const TSprache* nachNummer(int nummer) {
    const auto& alle = inMenueReihenfolge();
    const auto it = std::find_if(alle.begin(), alle.end(),
                                 [nummer](const TSprache& s) { return s.nummer == nummer; });
    // An unknown number, such as 9, gives null.
    return it == alle.end() ? nullptr : &*it;
}

}  // namespace Sprachen
