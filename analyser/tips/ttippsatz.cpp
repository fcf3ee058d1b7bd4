#include "analyser/tips/ttippsatz.h"

void TTippSatz::TippsLeeren() {
    for (TTippZeile& z : m_zeilen) {
        if (z.Gesperrt) continue;
        z.felder = {};
        z.treffer.clear();
        z.quersumme.clear();
    }
}

bool TTippSatz::hatUngesperrteTipps() const {
    for (const TTippZeile& z : m_zeilen) {
        if (z.Gesperrt) continue;
        for (const QString& feld : z.felder) {
            if (!feld.trimmed().isEmpty()) return true;
        }
    }
    return false;
}

int TTippSatz::feldNummer(int zeile, int position) {
    // The design left gaps in the numbering (Edit36 to Edit41, Edit56,
    // Edit78 to Edit93 are other fields), so rows start where they start.
    static constexpr std::array<int, Zeilen> erstes{1, 8, 15, 22, 29, 42, 49, 57, 64, 71, 94, 101};
    return erstes.at(zeile - 1) + position - 1;
}

QString TTippSatz::feldName(int zeile, int position) {
    return QStringLiteral("Edit%1").arg(feldNummer(zeile, position));
}
