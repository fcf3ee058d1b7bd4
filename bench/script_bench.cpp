// How fast the interpreter consumes its queue: one tick per line, each tick
// taking the head line off the editor's text. The run's pace is set by
// the tick timer (100 ms by default); this shows the work inside a tick
// stays small and does not grow with the length of the script.
#include "automaton/script/tscriptinterpreter.h"
#include "automaton/script/tscriptzustand.h"
#include "tests/automaton/script/fakeansicht.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void consume(benchmark::State& state, const QString& line) {
    const int lines = static_cast<int>(state.range(0));
    const QStringList script(lines, line);
    for (auto _ : state) {
        state.PauseTiming();
        TScriptZustand zustand;
        FakeAnsicht ansicht;
        FakeEingabe eingabe;
        FakeClock clock;
        TScriptInterpreter interpreter(zustand, ansicht, eingabe, clock);
        ansicht.setScript(script);
        state.ResumeTiming();
        for (int i = 0; i < lines; ++i) interpreter.Tick();
        benchmark::DoNotOptimize(ansicht.script().size());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

void BM_CommentLines(benchmark::State& state) { consume(state, QStringLiteral("// Kommentar")); }
void BM_PlaceholderLines(benchmark::State& state) {
    consume(state, QStringLiteral("SETSCRIPTW=[ScriptWidth]"));
}

BENCHMARK(BM_CommentLines)->Arg(100)->Arg(10000);
BENCHMARK(BM_PlaceholderLines)->Arg(100)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
