// The two replays of the history over the last 500 draws of a 6,000-draw
// history, each per replayed draw next to the work it must stay under: the
// draw comparison next to one pass over the history file.
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/statistics/ziehungsvergleich.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/tempenvironment.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kZiehungen = 6000;
constexpr int kLetzte = 500;

const TempEnvironment& umgebung() {
    static const TempEnvironment env;
    static const bool geschrieben = [] {
        Fixtures::writeBytes(env.path(QStringLiteral("ZahlenTir7.dat")),
                             Fixtures::randomHistory(QDate(1960, 1, 2), kZiehungen));
        return true;
    }();
    (void)geschrieben;
    return env;
}

TZiehungsArchiv archiv() { return TZiehungsArchiv(umgebung().path(QStringLiteral("ZahlenTir7.dat"))); }

void BM_EinDurchlauf(benchmark::State& state) {
    const TZiehungsArchiv a = archiv();
    for (auto _ : state) {
        int summe = 0;
        a.Durchlaufen({}, [&summe](const TZiehung& z) { summe += z.Zahlen[0]; });
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_EinDurchlauf)->Unit(benchmark::kMicrosecond);

// The whole command but its window: reading the history, then comparing
// the last 500 draws with every earlier one and the three after each.
void BM_ZiehungsvergleichJeZiehung(benchmark::State& state) {
    const TZiehungsArchiv a = archiv();
    for (auto _ : state) {
        std::vector<TZiehung> historie;
        a.Durchlaufen({}, [&](const TZiehung& z) { historie.push_back(z); });
        TZiehungsvergleich v(std::move(historie), kZiehungen - kLetzte - 1, {}, 8);
        while (!v.fertig()) v.Vergleichen([](const TZiehung&) { return true; });
        benchmark::DoNotOptimize(v.tabelle());
    }
    state.SetItemsProcessed(state.iterations() * kLetzte);
    state.counters["je_Ziehung_us"] = benchmark::Counter(static_cast<double>(kLetzte) * state.iterations(),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ZiehungsvergleichJeZiehung)->Unit(benchmark::kMillisecond);

// Keeps the real time per iteration of every benchmark, for the ratios.
class Sammler : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) zeiten[r.benchmark_name()] = r.GetAdjustedRealTime() * zuSekunden(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> zeiten;  // seconds per iteration

private:
    static double zuSekunden(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kNanosecond: return 1e-9;
            case benchmark::kMicrosecond: return 1e-6;
            case benchmark::kMillisecond: return 1e-3;
            case benchmark::kSecond: return 1.0;
        }
        return 1.0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    const auto& z = sammler.zeiten;
    if (z.count("BM_EinDurchlauf") && z.count("BM_ZiehungsvergleichJeZiehung")) {
        const double jeZiehung = z.at("BM_ZiehungsvergleichJeZiehung") / kLetzte;
        std::printf("draw comparison: %.1f us per draw = %.3f passes over the history per draw (goal: at most 1)\n",
                    jeZiehung * 1e6, jeZiehung / z.at("BM_EinDurchlauf"));
    }
    benchmark::Shutdown();
    return 0;
}
