// Reduced systems. First the move of the search: what a number moved in one
// tip changes, for 4 if 4 and 3 if 6 over 20 numbers, next to its floor, the
// same sums read from a list of the changed subsets made beforehand (so the
// floor pays the memory reads and nothing of finding the subsets).
//
// Then, with --tabelle [SECONDS] [FIRST-V LAST-V], the table of the search
// on every core: for 3 if 3, 3 if 4, 4 if 4, 4 if 5, 5 if 5 and 3 if 6 over
// v = 10 to 24 numbers, the size found within SECONDS (default 10), the
// lower bound (Schönheim for t = m, counting otherwise) and the best
// published size.
//
// Published sizes: none are filled in. The sources are the La Jolla Covering
// Repository (D. Gordon, C(v,7,t) for t = m) and P. C. Li, G. H. J. van Rees,
// "Lotto Design Tables" (L(v,7,m,t) for t < m); neither table could be read
// where this benchmark was written, and a figure that cannot be checked
// against its source is left empty rather than guessed. Where the size found
// equals the bound, the size is optimal and the table says so.
#include "analyser/systeme/tabdeckung.h"
#include "analyser/systeme/tsystemsuche.h"
#include "bench/floorreporter.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

namespace {

struct Zug {
    std::uint64_t tipp;
    int raus, rein;
};

// A coverage of 40 random tips and 4096 random moves on it.
struct Aufbau {
    Aufbau(int t, int m) : abdeckung(20, 7, m, t), rang(20, m) {
        std::mt19937_64 zufall(t * 10 + m);
        const auto punkt = [&](std::uint64_t menge) {
            for (int n = static_cast<int>(zufall() % std::popcount(menge)); n > 0; --n) menge &= menge - 1;
            return std::countr_zero(menge);
        };
        const std::uint64_t alle = (1u << 20) - 1;
        for (int i = 0; i < 40; ++i) {
            std::uint64_t tipp = 0;
            while (std::popcount(tipp) < 7) tipp |= std::uint64_t{1} << punkt(alle & ~tipp);
            tipps.push_back(tipp);
            abdeckung.hinzufuegen(tipp);
        }
        for (int i = 0; i < 4096; ++i) {
            const std::uint64_t tipp = tipps[zufall() % tipps.size()];
            zuege.push_back({tipp, punkt(tipp), punkt(alle & ~tipp)});
        }
    }
    TAbdeckung abdeckung;
    TMengenRang rang;
    std::vector<std::uint64_t> tipps;
    std::vector<Zug> zuege;
};

Aufbau& aufbau(int t, int m) {
    static Aufbau a44(4, 4), a36(3, 6);
    return t == 4 && m == 4 ? a44 : a36;
}

std::int64_t g_summe[2][2];

void zugGemessen(benchmark::State& state, bool boden) {
    const int t = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    Aufbau& a = aufbau(t, m);
    // The floor's list: the changed subsets of each move, and their counts
    // as the move finds them (one entry per subset: +1 when it opens, -1
    // when it closes), built before the clock runs.
    static std::vector<std::vector<std::pair<std::uint32_t, int>>> listen[2];
    auto& liste = listen[t == 4 ? 0 : 1];
    if (boden && liste.empty()) {
        for (const Zug& z : a.zuege) {
            std::vector<std::pair<std::uint32_t, int>> l;
            const std::uint64_t bleibt = z.tipp & ~(std::uint64_t{1} << z.raus);
            const std::uint64_t aussen = a.abdeckung.alle() & ~z.tipp & ~(std::uint64_t{1} << z.rein);
            fuerTeilmengen(bleibt, t - 1, [&](std::uint64_t innen) {
                fuerTeilmengen(aussen, m - t, [&](std::uint64_t rest) {
                    l.push_back({a.rang.rang(innen | rest | (std::uint64_t{1} << z.raus)), 1});
                    l.push_back({a.rang.rang(innen | rest | (std::uint64_t{1} << z.rein)), -1});
                });
            });
            liste.push_back(std::move(l));
        }
    }
    // The counts of the coverage, read the plain way for the floor.
    static std::vector<std::uint32_t> anzahlen[2];
    std::vector<std::uint32_t>& anzahl = anzahlen[t == 4 ? 0 : 1];
    if (boden && anzahl.empty()) {
        anzahl.assign(a.rang.anzahl(), 0);
        for (const std::uint64_t tipp : a.tipps) {
            for (int j = t; j <= std::min(7, m); ++j)
                fuerTeilmengen(tipp, j, [&](std::uint64_t innen) {
                    fuerTeilmengen(a.abdeckung.alle() & ~tipp, m - j,
                                   [&](std::uint64_t rest) { ++anzahl[a.rang.rang(innen | rest)]; });
                });
        }
    }
    std::int64_t summe = 0;
    for (auto _ : state) {
        summe = 0;
        if (boden) {
            for (const auto& l : liste)
                for (const auto& [r, richtung] : l) summe += richtung > 0 ? anzahl[r] == 1 : -(anzahl[r] == 0);
        } else {
            for (const Zug& z : a.zuege) summe += a.abdeckung.aenderung(z.tipp, z.raus, z.rein);
        }
        benchmark::DoNotOptimize(summe);
    }
    g_summe[t == 4 ? 0 : 1][boden ? 1 : 0] = summe;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(a.zuege.size()));
}

void BM_Zug(benchmark::State& state) { zugGemessen(state, false); }
void BM_ZugBoden(benchmark::State& state) { zugGemessen(state, true); }
BENCHMARK(BM_Zug)->Name("zug:aenderung")->Args({4, 4})->Args({3, 6})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZugBoden)->Name("floor:zug")->Args({4, 4})->Args({3, 6})->Unit(benchmark::kMicrosecond);

struct Fall {
    int t, m;
};
constexpr Fall Garantien[] = {{3, 3}, {3, 4}, {4, 4}, {4, 5}, {5, 5}, {3, 6}};

int tabelle(double sekunden, int von, int bis) {
    std::printf("\nReduced systems found within %.0f s on %u threads (machine shared with other work:\n"
                "the figures are what this run got, not what the machine can do alone).\n\n",
                sekunden, std::thread::hardware_concurrency());
    std::printf("%4s %6s %8s %8s %10s %8s  %s\n", "v", "t if m", "found", "bound", "published", "found/bd", "note");
    int fehler = 0;
    for (const Fall g : Garantien) {
        for (int v = von; v <= bis; ++v) {
            TSystemaufgabe a;
            for (int z = 1; z <= v; ++z) a.zahlen.push_back(z);
            a.t = g.t;
            a.m = g.m;
            if (a.pruefen()) continue;
            TSystemsuche suche;
            TSystemsuche::Optionen o;
            o.sekunden = sekunden;
            suche.starten(a, o);
            suche.warten();
            const TVerkuerztesSystem s = suche.ergebnis();
            if (!s.geprueft) ++fehler;
            const double verhaeltnis = static_cast<double>(s.tipps.size()) / static_cast<double>(s.untergrenze);
            std::printf("%4d %3d/%-2d %8zu %8llu %10s %8.2f  %s\n", v, g.t, g.m, s.tipps.size(),
                        static_cast<unsigned long long>(s.untergrenze), "", verhaeltnis,
                        !s.geprueft                       ? "NOT VERIFIED"
                        : s.tipps.size() == s.untergrenze ? "optimal (= bound), verified"
                                                          : "verified");
            std::fflush(stdout);
        }
    }
    return fehler == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tabelle") != 0) continue;
        const double sekunden = i + 1 < argc ? std::atof(argv[i + 1]) : 10;
        const int von = i + 2 < argc ? std::atoi(argv[i + 2]) : 10;
        const int bis = i + 3 < argc ? std::atoi(argv[i + 3]) : 24;
        return tabelle(sekunden > 0 ? sekunden : 10, von, bis);
    }
    const int ergebnis = FloorReporter::runAll(&argc, argv);
    for (int i = 0; i < 2; ++i) {
        if (g_summe[i][0] != g_summe[i][1]) {
            std::printf("MISMATCH: the move and its floor disagree (%lld vs %lld)\n",
                        static_cast<long long>(g_summe[i][0]), static_cast<long long>(g_summe[i][1]));
            return 1;
        }
    }
    return ergebnis;
}
