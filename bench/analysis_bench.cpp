// The two replays of the history over the last 500 draws of a 6,000-draw
// history, each per replayed draw next to the work it must stay under: the
// generator back-test next to one generator run, the draw comparison next to
// one pass over the history file and next to a bare loop doing the same
// comparison (bench/comparisonfloor.cpp, checked to give the same table).
#include "analyser/analysis/tparameteranalyse.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/statistics/ziehungsvergleich.h"
#include "analyser/texte/meldung.h"
#include "bench/comparisonfloor.h"
#include "tests/support/scripteddialogs.h"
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
int g_auswertungen = 0;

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
        (void)a.Durchlaufen({}, [&summe](const TZiehung& z) { summe += z.Zahlen[0]; });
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
        (void)a.Durchlaufen({}, [&](const TZiehung& z) { historie.push_back(z); });
        TZiehungsvergleich v(std::move(historie), kZiehungen - kLetzte - 1, {}, 8);
        while (!v.fertig()) v.Vergleichen([](const TZiehung&) { return true; });
        benchmark::DoNotOptimize(v.tabelle());
    }
    state.SetItemsProcessed(state.iterations() * kLetzte);
    state.counters["je_Ziehung_us"] = benchmark::Counter(static_cast<double>(kLetzte) * state.iterations(),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ZiehungsvergleichJeZiehung)->Unit(benchmark::kMillisecond);

TVergleichstabelle vergleichen() {
    std::vector<TZiehung> historie;
    archiv().Durchlaufen({}, [&](const TZiehung& z) { historie.push_back(z); });
    TZiehungsvergleich v(std::move(historie), kZiehungen - kLetzte - 1, {}, 8);
    while (!v.fertig()) v.Vergleichen([](const TZiehung&) { return true; });
    return v.tabelle();
}

void BM_ZiehungsvergleichBoden(benchmark::State& state) {
    const QString pfad = umgebung().path(QStringLiteral("ZahlenTir7.dat"));
    const TVergleichstabelle t = vergleichen();
    const auto boden = ComparisonFloor::compare(pfad, kZiehungen - kLetzte - 1);
    if (boden.counts[0] != t.frueher || boden.counts[1] != t.naechste || boden.counts[2] != t.uebernaechste ||
        boden.counts[3] != t.ueberuebernaechste) {
        qFatal("the comparison floor gives another table than the program");
    }
    for (auto _ : state) benchmark::DoNotOptimize(ComparisonFloor::compare(pfad, kZiehungen - kLetzte - 1));
}
BENCHMARK(BM_ZiehungsvergleichBoden)->Unit(benchmark::kMillisecond);

// The date of the draw 500 before the last.
QDate abTag() {
    QDate tag;
    int i = 0;
    (void)archiv().Durchlaufen({}, [&](const TZiehung& z) {
        if (i++ == kZiehungen - kLetzte - 1) tag = z.tag();
    });
    return tag;
}

// A session with every option at its default, over the history.
void einrichten(TSitzung& sitzung) {
    sitzung.programmverzeichnis = umgebung().programDir();
    sitzung.PruefungAktiv = true;
}

void BM_EinGeneratorlauf(benchmark::State& state) {
    ScriptedDialogs dialoge;
    TSitzung sitzung;
    einrichten(sitzung);
    TAnalyseAnsicht ansicht(sitzung);
    TTippgenerator generator(sitzung, ansicht, Meldung);
    const QDate tag = abTag();
    for (auto _ : state) {
        sitzung.setEndDatum(tag);
        sitzung.zufallszustand = 4711;
        generator.TippsBerechnen();
    }
}
BENCHMARK(BM_EinGeneratorlauf)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ParameteranalyseJeZiehung(benchmark::State& state) {
    ScriptedDialogs dialoge;
    TSitzung sitzung;
    einrichten(sitzung);
    TAnalyseAnsicht ansicht(sitzung);
    const QDate tag = abTag();
    for (auto _ : state) {
        sitzung.setEndDatum(tag);
        TParameteranalyse analyse(sitzung, ansicht, Meldung);
        (void)analyse.starten(4711);
        while (!analyse.fertig()) (void)analyse.Schritt();
        g_auswertungen = analyse.erledigt();
    }
    // From the last 500 draws on, every draw is evaluated, the last one twice.
    state.counters["Auswertungen"] = g_auswertungen;
}
BENCHMARK(BM_ParameteranalyseJeZiehung)->Unit(benchmark::kMillisecond)->Iterations(1);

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
    const std::string lauf = "BM_EinGeneratorlauf/iterations:20", analyse = "BM_ParameteranalyseJeZiehung/iterations:1";
    if (z.count(lauf) && z.count(analyse) && g_auswertungen > 0) {
        const double jeZiehung = z.at(analyse) / g_auswertungen;
        std::printf("generator back-test: %.2f ms per evaluated draw = %.2f generator runs (goal: at most 1.5)\n",
                    jeZiehung * 1e3, jeZiehung / z.at(lauf));
    }
    if (z.count("BM_EinDurchlauf") && z.count("BM_ZiehungsvergleichJeZiehung")) {
        const double jeZiehung = z.at("BM_ZiehungsvergleichJeZiehung") / kLetzte;
        std::printf("draw comparison: %.1f us per draw = %.3f passes over the history per draw (goal: at most 1)\n",
                    jeZiehung * 1e6, jeZiehung / z.at("BM_EinDurchlauf"));
    }
    if (z.count("BM_ZiehungsvergleichBoden") && z.count("BM_ZiehungsvergleichJeZiehung")) {
        std::printf("draw comparison: %.2f x its bare loop (goal: at most 2)\n",
                    z.at("BM_ZiehungsvergleichJeZiehung") / z.at("BM_ZiehungsvergleichBoden"));
    }
    benchmark::Shutdown();
    return 0;
}
