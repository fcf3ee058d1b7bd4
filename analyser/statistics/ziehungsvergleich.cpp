/*
 * Walks through a history held in memory, with masks and day numbers worked out once so that the
 * many pair comparisons stay cheap. One Vergleichen call adds one draw's counts to the shared
 * table and moves the position on, until the last draw is reached or the question is answered with
 * false. Bericht needs no object and turns such a table into lines of text.
 */
#include "analyser/statistics/ziehungsvergleich.h"

#include "common/cpudispatch.h"

#include <algorithm>

// m_historie is declared first, so it is filled before the clamp reads its size. An empty history
// would give the clamp an upper limit of -1.
TZiehungsvergleich::TZiehungsvergleich(std::vector<TZiehung> historie, int position, const QDate& von,
                                       int schwelle)
    : m_historie(std::move(historie)),
      m_position(std::clamp(position, 0, static_cast<int>(m_historie.size()) - 1)),
      m_verglichen(m_position),
      m_schwelle(schwelle) {
    const int n = static_cast<int>(m_historie.size());
    m_masken.reserve(n);
    m_einfach.reserve(n);
    m_tage.reserve(n);
    for (const TZiehung& z : m_historie) {
        m_masken.push_back(ziehungsMaske(z, true));
        // A mask shared with itself counts its distinct numbers, so a repeated number gives less
        // than 7.
        m_einfach.push_back(gemeinsame(m_masken.back(), m_masken.back()) == 7);
        m_tage.push_back(z.tag().toJulianDay());
    }
    const auto erstes = std::find_if(m_historie.begin(), m_historie.end(),
                                     [&](const TZiehung& z) { return !von.isValid() || z.tag() >= von; });
    m_erstesFrueheres = static_cast<int>(erstes - m_historie.begin());
    // With 10 draws and position 7, draws 7 and 8 are compared, which makes 2; position 9 still
    // gives 1.
    m_gesamt = std::max(1, n - 1 - m_position);
}

ZAHLORAK_FORCE_INLINE int TZiehungsvergleich::gemeinsam(int a, int b) const {
    if (m_einfach[a] && m_einfach[b]) return gemeinsame(m_masken[a], m_masken[b]);
    // A damaged record may hold a number twice, and the tip check counts
    // such a number once per equal field.
    int anzahl = 0;
    for (const int d : m_historie[b].Zahlen) {
        for (const int t : m_historie[a].Zahlen) anzahl += t == d ? 1 : 0;
    }
    return anzahl;
}

ZAHLORAK_CPU_CLONES bool TZiehungsvergleich::Vergleichen(const Frage& frage) {
    if (m_fertig) return true;
    const int c = m_position;
    m_verglichen = c;
    // Stops at the first draw that is not dated before c, so draws of the same day do not count;
    // this relies on ascending dates.
    for (int i = m_erstesFrueheres; i < c && m_tage[i] < m_tage[c]; ++i) {
        const int s = gemeinsam(c, i);
        // Repeated numbers can push s above 7, where the table has no slot.
        if (s <= 7) ++m_tabelle.frueher[s];
        if (s >= m_schwelle && !frage(m_historie[i])) {
            m_fertig = true;
            return false;
        }
    }
    const int n = static_cast<int>(m_historie.size());
    std::array<int, 8>* folgende[] = {&m_tabelle.naechste, &m_tabelle.uebernaechste, &m_tabelle.ueberuebernaechste};
    for (int k = 1; k <= 3 && c + k < n; ++k) {
        const int s = gemeinsam(c, c + k);
        if (s <= 7) ++(*folgende[k - 1])[s];
    }
    ++m_erledigt;
    if (c + 1 < n) m_position = c + 1;
    m_fertig = m_position >= n - 1;
    return true;
}

QStringList TZiehungsvergleich::Bericht(const TVergleichstabelle& tabelle, const Meldungsquelle& meldung) {
    QStringList zeilen;
    const std::pair<int, const std::array<int, 8>*> teile[] = {
        {40, &tabelle.frueher}, {41, &tabelle.naechste}, {42, &tabelle.uebernaechste}, {43, &tabelle.ueberuebernaechste}};
    for (const auto& [titel, werte] : teile) {
        if (!zeilen.isEmpty()) zeilen << QStringLiteral(" ");
        zeilen << meldung(titel);
        for (int s = 0; s <= 7; ++s) zeilen << QString::number(s) + QStringLiteral("x    =>") + QString::number((*werte)[s]);
    }
    return zeilen;
}
