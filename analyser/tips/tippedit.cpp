/*
 * Translates between a row's field texts and the checked boxes of the number dialog.
 */
#include "analyser/tips/tippedit.h"

#include <algorithm>

namespace TippEdit {

std::vector<int> Markierungen(const TTippTexte& felder) {
    std::vector<int> zahlen;
    for (const QString& f : felder) {
        const auto n = TTipp::zahlAusText(f);
        // The first gap ends the marking: "3", "12", "", "40" marks 3 and 12 only.
        if (!n || *n < 1 || *n > 49) break;
        zahlen.push_back(*n);
    }
    return zahlen;
}

TTippTexte Uebernehmen(const TTippTexte& felder, const std::vector<int>& gepruefte) {
    std::vector<int> sortiert = gepruefte;
    std::sort(sortiert.begin(), sortiert.end());
    TTippTexte neu = felder;
    // Checking 5 and 2 over "1", "8", "9" gives "2", "5", "9".
    for (size_t i = 0; i < sortiert.size() && i < neu.size(); ++i) neu[i] = QString::number(sortiert[i]);
    return neu;
}

}  // namespace TippEdit
