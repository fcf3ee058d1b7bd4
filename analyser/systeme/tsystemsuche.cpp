/*
 * Runs the search in background threads and turns its bit masks into tips for the player.
 * starten() sets up a shared TSuchGemeinsam and one TSuchlauf per thread; stand() and ergebnis()
 * read from it while the threads work or after they end. m_aktiv counts the threads still at work,
 * and the shared object has to outlive them, so they are joined before it is replaced or
 * destroyed.
 */
#include "analyser/systeme/tsystemsuche.h"

#include "analyser/systeme/binomial.h"
#include "analyser/systeme/systempruefung.h"
#include "analyser/systeme/tabdeckung.h"
#include "analyser/systeme/tsuchlauf.h"
#include "analyser/systeme/untergrenze.h"

#include <algorithm>
#include <bit>

namespace {

// Each thread keeps its own counters per subset; together they stay below this.
constexpr std::uint64_t SpeicherGrenze = std::uint64_t{1} << 28;

}  // namespace

TSystemsuche::TSystemsuche() = default;

TSystemsuche::~TSystemsuche() {
    abbrechen();
    warten();
}

int TSystemsuche::threadsFuer(const TSystemaufgabe& aufgabe, int gewuenscht) {
    const int kerne = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int n = gewuenscht > 0 ? gewuenscht : kerne;
    const std::uint64_t jeThread = Binomial::c(aufgabe.v(), aufgabe.m) * TAbdeckung::BytesJeMenge + 1;
    // The smaller of n and what fits the memory limit, but at least one thread even when a single
    // one needs more. The + 1 above keeps the divisor from being zero.
    return static_cast<int>(std::clamp<std::uint64_t>(SpeicherGrenze / jeThread, 1, static_cast<std::uint64_t>(n)));
}

void TSystemsuche::starten(const TSystemaufgabe& aufgabe, const Optionen& optionen) {
    abbrechen();
    warten();
    m_aufgabe = aufgabe;
    m_optionen = optionen;
    // Cleared after abbrechen(), which sets it when an earlier search was still running.
    m_abgebrochen = false;
    m_dauerNs = 0;
    m_beginn = Uhr::now();
    m_g = std::make_unique<TSuchGemeinsam>();
    m_g->v = aufgabe.v();
    m_g->k = TSystemaufgabe::TippGroesse;
    m_g->m = aufgabe.m;
    m_g->t = aufgabe.t;
    m_g->untergrenze = untergrenze(m_g->v, m_g->k, m_g->m, m_g->t);
    m_g->ende = m_beginn + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(optionen.sekunden));
    const std::uint64_t saat =
        optionen.saat != 0 ? optionen.saat : static_cast<std::uint64_t>(Uhr::now().time_since_epoch().count());
    const int n = threadsFuer(aufgabe, optionen.threads);
    // Set to the full count before the first thread starts; counted up one by one, it could drop
    // to zero while threads are still being started.
    m_aktiv = n;
    for (int i = 0; i < n; ++i) {
        m_threads.emplace_back([this, i, saat] {
            TSuchlauf(*m_g, saat + 0x9e3779b97f4a7c15ull * static_cast<std::uint64_t>(i + 1)).laufen();
            if (m_aktiv.fetch_sub(1) == 1) m_dauerNs = (Uhr::now() - m_beginn).count();
        });
    }
}

void TSystemsuche::abbrechen() {
    // Leaves m_abgebrochen alone once the threads are done, so a search that ended by itself does
    // not count as stopped.
    if (!m_g || m_aktiv.load() == 0) return;
    m_abgebrochen = true;
    m_g->halt = true;
}

void TSystemsuche::warten() {
    for (std::thread& t : m_threads) t.join();
    m_threads.clear();
}

bool TSystemsuche::laeuft() const { return m_aktiv.load() > 0; }

TSuchstand TSystemsuche::stand() const {
    TSuchstand s;
    if (!m_g) return s;
    s.laeuft = laeuft();
    const int beste = m_g->beste.load();
    s.groesse = beste == INT_MAX ? 0 : beste;
    s.untergrenze = m_g->untergrenze;
    s.sekunden = s.laeuft ? std::chrono::duration<double>(Uhr::now() - m_beginn).count() : m_dauerNs.load() / 1e9;
    s.anteil = m_optionen.sekunden > 0 ? std::min(1.0, s.sekunden / m_optionen.sekunden) : 1.0;
    // A search that ended early, stopped or at the bound, still counts as complete.
    if (!s.laeuft) s.anteil = 1;
    s.zuege = m_g->zuege.load();
    return s;
}

TVerkuerztesSystem TSystemsuche::ergebnis() const {
    TVerkuerztesSystem e;
    if (!m_g) return e;
    const TSuchstand s = stand();
    e.zahlen = m_aufgabe.zahlen;
    e.t = m_aufgabe.t;
    e.m = m_aufgabe.m;
    e.untergrenze = s.untergrenze;
    e.sekunden = s.sekunden;
    e.abgebrochen = m_abgebrochen.load();
    const std::vector<std::uint64_t> masken = m_g->besteTipps();
    // Checked again here, on what the player gets, whatever the search did.
    e.geprueft = !masken.empty() && garantieErfuellt(m_g->v, m_g->m, m_g->t, masken);
    if (!e.geprueft) return e;
    for (const std::uint64_t maske : masken) {
        TSystemtipp tipp{};
        int i = 0;
        // Each set bit is an index into zahlen, taken from the lowest up: bits 0, 2 and 3 over
        // 3,8,12,20 give 3,12,20. As zahlen is sorted, the tip is ascending.
        for (std::uint64_t rest = maske; rest; rest &= rest - 1) tipp[i++] = e.zahlen[std::countr_zero(rest)];
        e.tipps.push_back(tipp);
    }
    std::sort(e.tipps.begin(), e.tipps.end());
    return e;
}
