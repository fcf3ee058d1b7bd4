#pragma once

#include "analyser/systeme/tsystemaufgabe.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

struct TSuchGemeinsam;

using TSystemtipp = std::array<int, TSystemaufgabe::TippGroesse>;

// A reduced system as shown to the player: its tips over the player's own
// numbers, verified against every m-subset.
struct TVerkuerztesSystem {
    std::vector<int> zahlen;
    int t = 0, m = 0;
    std::vector<TSystemtipp> tipps;  // each ascending, in ascending order
    std::uint64_t untergrenze = 0;
    double sekunden = 0;
    bool geprueft = false;    // the exact check passed
    bool abgebrochen = false;  // the player stopped the search

    int v() const { return static_cast<int>(zahlen.size()); }
};

// Where a running search stands, for a progress display.
struct TSuchstand {
    bool laeuft = false;
    int groesse = 0;  // tips of the best system so far, 0 before the first
    std::uint64_t untergrenze = 0;
    double sekunden = 0;
    double anteil = 0;  // of the time allowed, 0 to 1
    std::uint64_t zuege = 0;
};

// Searches a small system for a task on every core, in the background:
// each thread builds a greedy start and then anneals with one tip fewer
// than the best verified system so far, until the time is up, the bound is
// reached or the search is stopped.
class TSystemsuche {
public:
    struct Optionen {
        double sekunden = 5;
        int threads = 0;  // 0: every core
        std::uint64_t saat = 0;  // 0: from the clock
    };

    TSystemsuche();
    ~TSystemsuche();
    TSystemsuche(const TSystemsuche&) = delete;
    TSystemsuche& operator=(const TSystemsuche&) = delete;

    // `aufgabe` must have passed pruefen().
    void starten(const TSystemaufgabe& aufgabe, const Optionen& optionen);
    void abbrechen();
    void warten();
    bool laeuft() const;
    TSuchstand stand() const;
    // The best system so far; after warten(), the result.
    TVerkuerztesSystem ergebnis() const;

    // Threads that fit the machine and the memory a task needs per thread.
    static int threadsFuer(const TSystemaufgabe& aufgabe, int gewuenscht);

private:
    using Uhr = std::chrono::steady_clock;
    TSystemaufgabe m_aufgabe;
    Optionen m_optionen;
    Uhr::time_point m_beginn;
    std::atomic<bool> m_abgebrochen{false};
    std::atomic<int> m_aktiv{0};
    std::atomic<std::int64_t> m_dauerNs{0};
    std::unique_ptr<TSuchGemeinsam> m_g;
    std::vector<std::thread> m_threads;
};
