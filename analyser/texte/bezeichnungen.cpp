/*
 * Matches components to base file entries by a short search that moves forward with the matches.
 */
#include "analyser/texte/bezeichnungen.h"

std::optional<int> TBezeichnungen::zeichensatzNummer(int k) const {
    bool ok = false;
    const int nummer = zeichensatz(k).trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return nummer;
}

std::optional<int> TEintragssuche::finde(const QString& fenster, const QString& komponente) {
    const QString f = fenster.trimmed();
    const QString c = komponente.trimmed();
    // From start 20 this covers entries 20 to 30, fewer near the end of the file.
    const int ende = std::min(m_start + Fenster, m_basis.anzahl());
    for (int k = m_start; k < ende; ++k) {
        if (m_basis.fenster(k) == f && m_basis.komponente(k) == c) {
            // The match itself stays in range, so asking again finds it; a miss leaves the start
            // unmoved.
            m_start = k;
            return k;
        }
    }
    return std::nullopt;
}

int TEintragssuche::ersterEintrag(const TBezeichnungen& basis, const QString& fenster) {
    const QString f = fenster.trimmed();
    for (int k = 0; k < basis.anzahl(); ++k) {
        if (basis.fenster(k) == f) return k;
    }
    return 0;
}
