/*
 * Holds the fixed language table in menu order and looks entries up by their stored number.
 */
#include "analyser/texte/sprachen.h"

#include <algorithm>

namespace Sprachen {

// Position and number differ for two entries: Polnisch, number 8, stands at index 6 and
// Niederländisch, number 6, at index 8. Look a number up through nachNummer, not by index.
const std::array<TSprache, Anzahl>& inMenueReihenfolge() {
    static const std::array<TSprache, Anzahl> sprachen = {{
        {0, QStringLiteral("Deutsch"), QStringLiteral("de"), QStringLiteral("DeutschMenu")},
        {1, QStringLiteral("Englisch"), QStringLiteral("en"), QStringLiteral("EnglischMenu")},
        {2, QStringLiteral("Französisch"), QStringLiteral("fr"), QStringLiteral("FranzoesischMenu")},
        {3, QStringLiteral("Spanisch"), QStringLiteral("sp"), QStringLiteral("SpanischMenu")},
        {4, QStringLiteral("Türkisch"), QStringLiteral("tr"), QStringLiteral("TuerkischMenu")},
        {5, QStringLiteral("Russisch"), QStringLiteral("ru"), QStringLiteral("RussischMenu")},
        {8, QStringLiteral("Polnisch"), QStringLiteral("pl"), QStringLiteral("PolnischMenu")},
        {7, QStringLiteral("Tschechisch"), QStringLiteral("cz"), QStringLiteral("TschechischMenu")},
        {6, QStringLiteral("Niederländisch"), QStringLiteral("nl"), QStringLiteral("NiederlaendischMenu")},
    }};
    return sprachen;
}

// The pointer leads into the static table, so the caller must not delete it; test it for nullptr
// when the number comes from a stored setting.
const TSprache* nachNummer(int nummer) {
    const auto& alle = inMenueReihenfolge();
    const auto it = std::find_if(alle.begin(), alle.end(),
                                 [nummer](const TSprache& s) { return s.nummer == nummer; });
    return it == alle.end() ? nullptr : &*it;
}

}  // namespace Sprachen
