/*
 * Decides whether a drawn candidate becomes a tip. `einstellen` stores options and dates and cuts
 * the history windows of the enabled filters; `TippAnnehmen` then runs the rules in turn and stops
 * at the first one broken. It must therefore follow `einstellen`, and `setLetzteZiehungen` if the
 * previous draws are to count. Number sets are compared as bit masks, so most rules cost only a
 * few bit operations.
 */
#include "analyser/generator/tippannehmen.h"

#include "analyser/statistics/primzahlen.h"
#include "common/cpudispatch.h"
#include "common/tdatetime.h"

#include <algorithm>

namespace {

// Bits of the even numbers from 2 to 48.
constexpr TZahlenmaske geradeMaske() {
    TZahlenmaske m = 0;
    for (int z = 2; z <= 48; z += 2) m |= zahlBit(z);
    return m;
}

// Relies on the ascending order TKandidat::aus produces: only neighbours are compared. A run of
// three also counts as a pair.
bool hatPaar(const TKandidat& k) {
    for (int i = 0; i + 1 < 7; ++i) {
        if (k.zahlen[i + 1] == k.zahlen[i] + 1) return true;
    }
    return false;
}

// Two separate pairs such as 3, 4 and 20, 21 are no run of three; 9, 10, 11 is one.
bool hatDreierfolge(const TKandidat& k) {
    for (int i = 0; i + 2 < 7; ++i) {
        if (k.zahlen[i + 1] == k.zahlen[i] + 1 && k.zahlen[i + 2] == k.zahlen[i + 1] + 1) return true;
    }
    return false;
}

}  // namespace

int uebereinstimmungen(const TKandidat& kandidat, const TTipp& frueher) {
    int a = 0;
    for (const auto& z : frueher.zahlen) {
        if (z && (kandidat.maske & zahlBit(*z))) ++a;
    }
    return a;
}

// Dividing by 2.0 keeps the half week of an odd count: 5 draws reach back 17.5 days, where integer
// division would give 14.
double TTippfilter::fensterBeginn(const QDate& auswertungstag, int ziehungen) {
    // Two draws a week.
    return TDateTime::fromDate(auswertungstag) - ziehungen / 2.0 * 7.0;
}

void TTippfilter::schneiden(Fenster& f, double von, double bis) {
    const Wochentagsfilter& filter = m_zeitraum.filter;
    // Comparing the doubles exactly is enough, since equal dates and counts give equal bounds. The
    // history is not part of the comparison, so a filter must not outlive a change of it;
    // TTippgenerator::filterBereit drops its filter after reading anew.
    if (f.gesetzt && f.von == von && f.bis == bis && f.filter.samstag == filter.samstag &&
        f.filter.mittwoch == filter.mittwoch) {
        return;
    }
    f.von = von;
    f.bis = bis;
    f.filter = filter;
    f.gesetzt = true;
    f.draws = m_historie.fenster(von, bis, filter);
}

void TTippfilter::einstellen(const TFilterOptionen& optionen, const TAnnahmeZeitraum& zeitraum) {
    m_optionen = optionen;
    // Has to be stored before the windows are cut, because `schneiden` takes the weekday filter
    // from this member.
    m_zeitraum = zeitraum;
    const double bis = TDateTime::fromDate(zeitraum.auswertungstag);
    const TKeineTreffer* keine[] = {&m_optionen.keineTreffer1, &m_optionen.keineTreffer2};
    for (int i = 0; i < 2; ++i) {
        if (keine[i]->an) schneiden(m_keineTreffer[i], fensterBeginn(zeitraum.auswertungstag, keine[i]->ziehungen), bis);
    }
    if (m_optionen.keineZiehungMit.an) schneiden(m_periode, TDateTime::fromDate(zeitraum.startDatum), bis);
}

// True means the candidate passes. The window must have been cut by `einstellen` while this option
// was on; an empty window lets every candidate through.
bool TTippfilter::dreierodervierer(const TKandidat& kandidat, int welcher) const {
    const TKeineTreffer& o = welcher == 0 ? m_optionen.keineTreffer1 : m_optionen.keineTreffer2;
    return !m_keineTreffer[welcher].draws.erreicht(kandidat, o.richtige);
}

bool TTippfilter::Secheroderfuenfer(const TKandidat& kandidat) const {
    return !m_periode.draws.erreicht(kandidat, m_optionen.keineZiehungMit.anzahl);
}

ZAHLORAK_CPU_CLONES bool TTippfilter::TippAnnehmen(const TKandidat& c, const std::vector<TTipp>& fruehereTipps) const {
    const TFilterOptionen& o = m_optionen;
    // 1. Agreement with the tips of the rows handled before.
    if (!fruehereTipps.empty()) {
        const int a = o.maxUebereinstimmungen.anzahl;
        const int b = o.minUebereinstimmungen.anzahl;
        // Starting values outside the possible 0 to 7, so the first earlier tip replaces both.
        int amin = 8;
        int amax = -1;
        for (const TTipp& t : fruehereTipps) {
            const int at = uebereinstimmungen(c, t);
            // The per-tip rule takes A and B whether or not their own boxes
            // are checked.
            if (o.jederMitJedem && (at > a || at < b)) return false;
            amin = std::min(amin, at);
            amax = std::max(amax, at);
        }
        // Without the per-tip rule a single fitting tip is enough. With a = 2, agreements of 3 and
        // 5 give amin = 3 and reject, while 1 and 5 pass. Likewise with b = 2, agreements of 0 and
        // 1 give amax = 1 and reject, while 0 and 3 pass.
        if (o.maxUebereinstimmungen.an && amin > a) return false;
        if (o.minUebereinstimmungen.an && amax < b) return false;
    }
    // 2., 3. Runs of consecutive numbers.
    if (o.paarErzwingen && !hatPaar(c)) return false;
    if (o.keineFolgen && hatDreierfolge(c)) return false;
    // 4. The cross sum, bounds included.
    if (c.quersumme < o.quersummeMin || c.quersumme > o.quersummeMax) return false;
    // 5. to 7. With a count of 0 the pool already left those numbers out.
    const TGrenze* vor[] = {&o.vorziehungen.letzte, &o.vorziehungen.vorletzte, &o.vorziehungen.vorvorletzte};
    for (int i = 0; i < 3; ++i) {
        // The count is the most that may be shared: with 2, two common numbers pass and three
        // reject.
        if (vor[i]->an && vor[i]->anzahl > 0 && gemeinsame(c.maske, m_letzte[i]) > vor[i]->anzahl) return false;
    }
    // 8., 9. Even and odd minimums over all seven positions.
    const int gerade = gemeinsame(c.maske, geradeMaske());
    if (o.mindestGerade.an && gerade < o.mindestGerade.anzahl) return false;
    // The odd count is the rest of seven, which holds because the numbers are distinct. For 3, 9,
    // 14, 20, 33, 41, 47 there are 2 even and 5 odd.
    if (o.mindestUngerade.an && 7 - gerade < o.mindestUngerade.anzahl) return false;
    // 10. to 12. The history, most expensive last.
    if (o.keineTreffer1.an && !dreierodervierer(c, 0)) return false;
    if (o.keineTreffer2.an && !dreierodervierer(c, 1)) return false;
    if (o.keineZiehungMit.an && !Secheroderfuenfer(c)) return false;
    // 13.
    if (o.mindestPrimzahlen.an && primzahlen(c.zahlen) < o.mindestPrimzahlen.anzahl) return false;
    return true;
}
