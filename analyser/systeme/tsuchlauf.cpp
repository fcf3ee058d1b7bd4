#include "analyser/systeme/tsuchlauf.h"

#include "analyser/systeme/schnell.h"
#include "analyser/systeme/systempruefung.h"
#include "analyser/systeme/tabdeckung.h"

#include <algorithm>
#include <bit>
#include <cmath>

bool TSuchGemeinsam::melden(const std::vector<std::uint64_t>& tipps) {
    const int groesse = static_cast<int>(tipps.size());
    if (groesse >= beste.load()) return false;
    if (!garantieErfuellt(v, m, t, tipps)) return false;
    {
        const std::lock_guard lock(m_mutex);
        if (groesse >= beste.load()) return false;
        m_beste = tipps;
        beste.store(groesse);
    }
    if (static_cast<std::uint64_t>(groesse) <= untergrenze) halt.store(true);
    return true;
}

std::vector<std::uint64_t> TSuchGemeinsam::besteTipps() const {
    const std::lock_guard lock(m_mutex);
    return m_beste;
}

TSuchlauf::TSuchlauf(TSuchGemeinsam& gemeinsam, std::uint64_t saat) : m_g(gemeinsam), m_zustand(saat) {}

// splitmix64: fast, and every thread's sequence differs by its seed.
std::uint64_t TSuchlauf::zufall() {
    std::uint64_t z = (m_zustand += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int TSuchlauf::zufallsPunkt(std::uint64_t menge) {
    for (int n = static_cast<int>(zufall() % std::popcount(menge)); n > 0; --n) menge &= menge - 1;
    return std::countr_zero(menge);
}

void TSuchlauf::laufen() {
    std::vector<std::uint64_t> start = gierig();
    if (start.empty()) return;
    m_g.melden(start);
    int ziel = INT_MAX;
    int versuch = 0;
    while (!m_g.aufhoeren()) {
        std::vector<std::uint64_t> tipps = m_g.besteTipps();
        if (static_cast<std::uint64_t>(tipps.size()) <= m_g.untergrenze) return;
        const int neuesZiel = static_cast<int>(tipps.size()) - 1;
        versuch = neuesZiel == ziel ? versuch + 1 : 0;
        ziel = neuesZiel;
        if (verkleinern(tipps, versuch)) m_g.melden(tipps);
    }
}

// Tips that each meet a random open subset in t points, the best of a few
// random completions each time, until every subset is met; then tips that
// nothing needs are dropped. Only a stop request ends it early: a search
// always has a system to show, even after a very short time.
SYSTEME_SCHNELL std::vector<std::uint64_t> TSuchlauf::gierig() {
    TAbdeckung a(m_g.v, m_g.k, m_g.m, m_g.t);
    // More completions give fewer tips, each costs one look at the subsets a
    // tip reaches; past the deadline only a few, to show a system soon.
    const int viele = static_cast<int>(std::clamp<std::uint64_t>(4'000'000 / std::max<std::uint64_t>(a.jeTipp(), 1), 4, 256));
    std::vector<std::uint64_t> tipps;
    while (a.offen() > 0) {
        if (m_g.halt.load(std::memory_order_relaxed)) return {};
        const std::uint64_t s = a.offeneMenge(zufall() % a.offen());
        std::uint64_t bester = 0, besterGewinn = 0;
        const int kandidaten = m_g.abgelaufen() ? 4 : viele;
        for (int i = 0; i < kandidaten; ++i) {
            std::uint64_t tipp = 0;
            for (int j = 0; j < m_g.t; ++j) tipp |= std::uint64_t{1} << zufallsPunkt(s & ~tipp);
            while (std::popcount(tipp) < m_g.k) tipp |= std::uint64_t{1} << zufallsPunkt(a.alle() & ~tipp);
            const std::uint64_t g = a.gewinn(tipp);
            if (g > besterGewinn) bester = tipp, besterGewinn = g;
        }
        a.hinzufuegen(bester);
        tipps.push_back(bester);
    }
    for (std::size_t i = tipps.size(); i-- > 0;) {
        if (a.verlust(tipps[i]) == 0) {
            a.entfernen(tipps[i]);
            tipps.erase(tipps.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return tipps;
}

// A random tip one number short of meeting the open subset s (none meets
// it in t). Random draws find one in a few tries for most guarantees; only
// when they do not, all tips are looked at for the ones closest to s.
std::size_t TSuchlauf::tippFuer(const std::vector<std::uint64_t>& tipps, std::uint64_t s,
                                std::vector<std::uint32_t>& kandidaten) {
    for (int versuch = 0; versuch < 24; ++versuch) {
        const std::size_t i = zufall() % tipps.size();
        if (std::popcount(tipps[i] & s) == m_g.t - 1) return i;
    }
    int besteSchnitt = -1;
    std::size_t gleiche = 0;
    for (std::size_t i = 0; i < tipps.size(); ++i) {
        const int schnitt = std::popcount(tipps[i] & s);
        if (schnitt > besteSchnitt) besteSchnitt = schnitt, gleiche = 0;
        if (schnitt == besteSchnitt) kandidaten[gleiche++] = static_cast<std::uint32_t>(i);
    }
    return kandidaten[zufall() % gleiche];
}

// Drops the tip whose loss opens the fewest subsets, then moves single
// numbers of single tips (always towards a random open subset, as
// Nurmela and Östergård's covering search does) while the temperature
// falls, until no subset is open. Later tries at the same size get longer.
SYSTEME_SCHNELL bool TSuchlauf::verkleinern(std::vector<std::uint64_t>& tipps, int versuch) {
    const int ziel = static_cast<int>(tipps.size()) - 1;
    TAbdeckung a(m_g.v, m_g.k, m_g.m, m_g.t);
    for (const std::uint64_t tipp : tipps) a.hinzufuegen(tipp);
    std::size_t weg = 0;
    std::uint64_t wenigste = UINT64_MAX;
    for (std::size_t i = 0; i < tipps.size(); ++i) {
        const std::uint64_t verlust = a.verlust(tipps[i]) * 1024 + zufall() % 1024;
        if (verlust < wenigste) wenigste = verlust, weg = i;
    }
    a.entfernen(tipps[weg]);
    tipps.erase(tipps.begin() + static_cast<std::ptrdiff_t>(weg));

    const std::uint64_t zuege = (20'000 + 400 * static_cast<std::uint64_t>(ziel)) << std::min(versuch, 12);
    constexpr int Stufen = 100;
    const std::uint64_t jeStufe = std::max<std::uint64_t>(zuege / Stufen, 1);
    std::vector<std::uint32_t> kandidaten(tipps.size());
    double temperatur = 0;
    double kuehlung = 1;
    std::uint64_t gezaehlt = 0;
    for (std::uint64_t zug = 0; zug < zuege; ++zug) {
        if (a.offen() == 0) break;
        if ((zug & 63) == 0) {
            m_g.zuege.fetch_add(gezaehlt, std::memory_order_relaxed);
            gezaehlt = 0;
            if (m_g.aufhoeren() || m_g.beste.load(std::memory_order_relaxed) <= ziel) return false;
        }
        ++gezaehlt;
        const std::uint64_t s = a.offeneMenge(zufall() % a.offen());
        std::uint64_t& tipp = tipps[tippFuer(tipps, s, kandidaten)];
        const int raus = zufallsPunkt(tipp & ~s);
        const int rein = zufallsPunkt(s & ~tipp);
        const std::int64_t d = a.aenderung(tipp, raus, rein);
        if (temperatur == 0 && d > 0) {
            // The scale of a worsening differs by orders of magnitude between
            // guarantees, so it is taken from the first one. Starting cool
            // keeps most of the system the removed tip leaves behind; a
            // hot start found larger systems in the same time.
            temperatur = 0.1 * static_cast<double>(d) / std::log(3.0);
            kuehlung = std::pow(1.0 / 30, 1.0 / Stufen);
        }
        if (d <= 0 || (temperatur > 0 && einsBisNull() < std::exp(-static_cast<double>(d) / temperatur))) {
            a.tauschen(tipp, raus, rein);
            tipp ^= (std::uint64_t{1} << raus) | (std::uint64_t{1} << rein);
        }
        if (zug % jeStufe == jeStufe - 1) temperatur *= kuehlung;
    }
    m_g.zuege.fetch_add(gezaehlt, std::memory_order_relaxed);
    return a.offen() == 0;
}
