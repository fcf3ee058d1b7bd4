#pragma once

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <mutex>
#include <vector>

// What the searching threads share: the task over points 0..v-1, the
// smallest verified system found so far, the stop request and the deadline.
struct TSuchGemeinsam {
    using Uhr = std::chrono::steady_clock;

    int v = 0, k = 7, m = 0, t = 0;
    std::uint64_t untergrenze = 0;
    Uhr::time_point ende;

    std::atomic<bool> halt{false};
    std::atomic<int> beste{INT_MAX};
    std::atomic<std::uint64_t> zuege{0};

    // Verifies `tipps` exactly and keeps them when smaller than the best so
    // far; stops every search once the bound is reached.
    bool melden(const std::vector<std::uint64_t>& tipps);
    std::vector<std::uint64_t> besteTipps() const;

    bool abgelaufen() const { return Uhr::now() >= ende; }
    bool aufhoeren() const { return halt.load(std::memory_order_relaxed) || abgelaufen(); }

private:
    mutable std::mutex m_mutex;
    std::vector<std::uint64_t> m_beste;
};

// One searching thread: a greedy start, then simulated annealing on one
// tip fewer than the best system known, again and again.
class TSuchlauf {
public:
    TSuchlauf(TSuchGemeinsam& gemeinsam, std::uint64_t saat);
    void laufen();

private:
    std::vector<std::uint64_t> gierig();
    bool verkleinern(std::vector<std::uint64_t>& tipps, int versuch);
    std::size_t tippFuer(const std::vector<std::uint64_t>& tipps, std::uint64_t s, std::vector<std::uint32_t>& kandidaten);

    std::uint64_t zufall();
    int zufallsPunkt(std::uint64_t menge);
    double einsBisNull() { return (zufall() >> 11) * 0x1.0p-53; }

    TSuchGemeinsam& m_g;
    std::uint64_t m_zustand;
};
