#include "analyser/tips/ttippverlauf.h"

namespace {

// Hits and cross sums belong to a check, which runs again after an undo.
TTippSatz nurTipps(const TTippSatz& satz) {
    TTippSatz tipps;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        tipps.zeile(r).felder = satz.zeile(r).felder;
        tipps.zeile(r).Gesperrt = satz.zeile(r).Gesperrt;
    }
    return tipps;
}

}  // namespace

void TTippVerlauf::merken(const TTippSatz& satz) {
    TTippSatz tipps = nurTipps(satz);
    if (!m_saetze.empty() && m_saetze.back() == tipps) return;
    if (static_cast<int>(m_saetze.size()) == Tiefe) m_saetze.erase(m_saetze.begin());
    m_saetze.push_back(std::move(tipps));
}

TTippSatz TTippVerlauf::zurueck() {
    if (m_saetze.empty()) return {};
    TTippSatz satz = std::move(m_saetze.back());
    m_saetze.pop_back();
    return satz;
}
