/*
 * Keeps one counter per m-subset and a list of the subsets whose counter is 0, both updated as
 * tips come, go or move. Subsets are addressed by rank, and the tip's reach is enumerated anew
 * instead of being stored. A tip must be removed or moved with the same mask it was added with, or
 * the counters no longer fit the system. The tips themselves are not kept here, so the caller
 * updates its own masks.
 */
#include "analyser/systeme/tabdeckung.h"

#include "analyser/systeme/schnell.h"
#include "analyser/systeme/untergrenze.h"

#include <algorithm>
#include <numeric>

TAbdeckung::TAbdeckung(int v, int k, int m, int t)
    : m_v(v), m_k(k), m_m(m), m_t(t), m_rang(v, m), m_anzahl(m_rang.anzahl(), 0), m_offen(m_rang.anzahl()),
      m_stelle(m_rang.anzahl()) {
    // Without tips every subset is open, and each rank stands at its own position.
    std::iota(m_offen.begin(), m_offen.end(), 0u);
    std::iota(m_stelle.begin(), m_stelle.end(), 0u);
}

namespace {

// The r-subsets of `menge`, listed once per call rather than once per
// subset of the other side.
const std::vector<std::uint64_t>& teilmengenListe(std::uint64_t menge, int r) {
    // The next call on the same thread overwrites the list, so a caller must be done with it
    // before asking for another.
    thread_local std::vector<std::uint64_t> liste;
    liste.clear();
    fuerTeilmengen(menge, r, [](std::uint64_t teil) { liste.push_back(teil); });
    return liste;
}

}  // namespace

template <class F>
void TAbdeckung::fuerErreichte(std::uint64_t tipp, F&& f) const {
    const std::uint64_t aussen = alle() & ~tipp;
    // Splits by the number j of points inside the tip, so no subset comes up twice. For v = 10, k
    // = 7, m = 4, t = 3 that is 35 * 3 + 35 * 1 = 140 subsets.
    for (int j = m_t; j <= std::min(m_k, m_m); ++j) {
        const std::vector<std::uint64_t>& reste = teilmengenListe(aussen, m_m - j);
        fuerTeilmengen(tipp, j, [&](std::uint64_t innen) {
            for (const std::uint64_t rest : reste) f(m_rang.rang(innen | rest));
        });
    }
}

// Only a subset that holds exactly one of the two points and t-1 of the
// tip's other points changes: it is met before or after the move, not both.
template <class F>
void TAbdeckung::fuerGeaenderte(std::uint64_t tipp, int raus, int rein, F&& f) const {
    const std::uint64_t a = std::uint64_t{1} << raus;
    const std::uint64_t b = std::uint64_t{1} << rein;
    const std::uint64_t bleibt = tipp & ~a;
    // Neither moved point may be in the rest: t - 1 kept points, m - t outside ones and one of a
    // or b make up m.
    const std::uint64_t aussen = alle() & ~tipp & ~b;
    const std::vector<std::uint64_t>& reste = teilmengenListe(aussen, m_m - m_t);
    fuerTeilmengen(bleibt, m_t - 1, [&](std::uint64_t innen) {
        for (const std::uint64_t rest : reste) {
            const std::uint64_t s = innen | rest;
            f(m_rang.rang(s | a), m_rang.rang(s | b));
        }
    });
}

void TAbdeckung::zaehlerHoch(std::uint32_t rang) {
    // Only the step from 0 to 1 closes a subset. The last open rank takes over the freed place,
    // which keeps removal at constant cost but does not preserve the list's order.
    if (m_anzahl[rang]++ != 0) return;
    // Swap the subset out of the open list.
    const std::uint32_t stelle = m_stelle[rang];
    const std::uint32_t letzte = m_offen.back();
    m_offen[stelle] = letzte;
    m_stelle[letzte] = stelle;
    m_offen.pop_back();
}

void TAbdeckung::zaehlerRunter(std::uint32_t rang) {
    // The counter must be above 0 here, since an unsigned 0 would wrap around.
    if (--m_anzahl[rang] != 0) return;
    m_stelle[rang] = static_cast<std::uint32_t>(m_offen.size());
    m_offen.push_back(rang);
}

SYSTEME_SCHNELL void TAbdeckung::hinzufuegen(std::uint64_t tipp) {
    fuerErreichte(tipp, [&](std::uint32_t r) { zaehlerHoch(r); });
}

SYSTEME_SCHNELL void TAbdeckung::entfernen(std::uint64_t tipp) {
    fuerErreichte(tipp, [&](std::uint32_t r) { zaehlerRunter(r); });
}

namespace {

// One number per move: the tip's points and the two points moved.
std::uint64_t zugSchluessel(std::uint64_t tipp, int raus, int rein) {
    // Bit 63 keeps a key from ever being 0, the value for "no move". The fields stay apart as long
    // as the tip's points lie below 46.
    return tipp | (std::uint64_t{1} << 63) | (std::uint64_t(raus) << 52) | (std::uint64_t(rein) << 46);
}

}  // namespace

SYSTEME_SCHNELL std::int64_t TAbdeckung::aenderung(std::uint64_t tipp, int raus, int rein) {
    std::int64_t d = 0;
    m_geaendert.clear();
    fuerGeaenderte(tipp, raus, rein, [&](std::uint32_t verliert, std::uint32_t gewinnt) {
        // A subset met once opens and adds 1, one met by no tip closes and subtracts 1. No subset
        // occurs in two pairs, so the sum is exact.
        d += (m_anzahl[verliert] == 1) - (m_anzahl[gewinnt] == 0);
        m_geaendert.push_back(verliert);
        m_geaendert.push_back(gewinnt);
    });
    m_geaendertFuer = zugSchluessel(tipp, raus, rein);
    return d;
}

SYSTEME_SCHNELL void TAbdeckung::tauschen(std::uint64_t tipp, int raus, int rein) {
    // The stored ranks depend on the move alone, not on the counters; for another move they are
    // collected first.
    if (m_geaendertFuer != zugSchluessel(tipp, raus, rein)) aenderung(tipp, raus, rein);
    for (std::size_t i = 0; i < m_geaendert.size(); i += 2) {
        zaehlerRunter(m_geaendert[i]);
        zaehlerHoch(m_geaendert[i + 1]);
    }
    m_geaendertFuer = 0;
}

SYSTEME_SCHNELL std::uint64_t TAbdeckung::gewinn(std::uint64_t tipp) const {
    std::uint64_t n = 0;
    fuerErreichte(tipp, [&](std::uint32_t r) { n += m_anzahl[r] == 0; });
    return n;
}

// Expects a tip already added: a counter of 1 is then its own.
SYSTEME_SCHNELL std::uint64_t TAbdeckung::verlust(std::uint64_t tipp) const {
    std::uint64_t n = 0;
    fuerErreichte(tipp, [&](std::uint32_t r) { n += m_anzahl[r] == 1; });
    return n;
}

std::uint64_t TAbdeckung::jeTipp() const { return erreichteMengen(m_v, m_k, m_m, m_t); }
