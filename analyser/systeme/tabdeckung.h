#pragma once

#include "analyser/systeme/mengenrang.h"

#include <cstdint>
#include <vector>

// The search's view of a system under construction: for every m-subset of
// the points 0..v-1, how many tips meet it in at least t points, and the
// list of those no tip meets yet. A tip is a bit mask of k points.
class TAbdeckung {
public:
    TAbdeckung(int v, int k, int m, int t);

    void hinzufuegen(std::uint64_t tipp);
    void entfernen(std::uint64_t tipp);

    // Open subsets after moving `tipp` from point `raus` to point `rein`,
    // minus open subsets now; the state stays as it is.
    std::int64_t aenderung(std::uint64_t tipp, int raus, int rein);
    // Makes that move; right after aenderung() of the same move it reuses
    // the subsets aenderung() found.
    void tauschen(std::uint64_t tipp, int raus, int rein);

    // Open subsets that `tipp` would meet: what adding it gains.
    std::uint64_t gewinn(std::uint64_t tipp) const;
    // Subsets that only `tipp` meets: what removing it loses.
    std::uint64_t verlust(std::uint64_t tipp) const;

    std::size_t offen() const { return m_offen.size(); }
    std::uint64_t offeneMenge(std::size_t i) const { return m_rang.menge(m_offen[i]); }
    // Subsets that each tip reaches.
    std::uint64_t jeTipp() const;

    int v() const { return m_v; }
    int k() const { return m_k; }
    int m() const { return m_m; }
    int t() const { return m_t; }
    std::uint64_t alle() const { return (std::uint64_t{1} << m_v) - 1; }

    // Bytes of state per subset, for sizing how many searches fit in memory.
    static constexpr std::size_t BytesJeMenge = 3 * sizeof(std::uint32_t);

private:
    // Calls f(rank) for every m-subset that `tipp` meets in at least t points.
    template <class F>
    void fuerErreichte(std::uint64_t tipp, F&& f) const;
    // Calls f(rank with raus, rank with rein) for every m-subset whose
    // reach changes when the tip moves from `raus` to `rein`.
    template <class F>
    void fuerGeaenderte(std::uint64_t tipp, int raus, int rein, F&& f) const;

    void zaehlerHoch(std::uint32_t rang);
    void zaehlerRunter(std::uint32_t rang);

    int m_v, m_k, m_m, m_t;
    TMengenRang m_rang;
    std::vector<std::uint32_t> m_anzahl;
    std::vector<std::uint32_t> m_offen;   // ranks of the open subsets
    std::vector<std::uint32_t> m_stelle;  // position of a rank in m_offen
    // The subsets the last aenderung() went through, for tauschen().
    std::vector<std::uint32_t> m_geaendert;
    std::uint64_t m_geaendertFuer = 0;  // tip, raus and rein of that move
};
