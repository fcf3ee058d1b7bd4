// Attempts per second of whole "Tipps &berechnen" runs on the main window
// (off screen) over 6,000 draws, with the default options and with tight
// history filters that use up the budget, next to the same three history
// tests as a bare loop of set AND + popcount (the floor) and as a re-read
// of the history file per candidate. The ratios are printed at the end.
#include "analyser/app/generatorbefehle.h"
#include "analyser/app/verdrahtung.h"
#include "analyser/generator/tippannehmen.h"
#include "analyser/generator/ziehungsmasken.h"
#include "bench/generatorfloor.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/tform1.h"
#include "common/tdatetime.h"
#include "tests/analyser/generator/trefferreferenz.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdio>
#include <memory>

namespace {

constexpr int kZiehungen = 6000;

struct Umgebung {
    Umgebung() {
        Fixtures::writeBytes(env.path(QStringLiteral("ZahlenTir7.dat")),
                             Fixtures::randomHistory(QDate(1969, 1, 4), kZiehungen));
        form = std::make_unique<TForm1>();
        verdrahten(*form);
        befehle = form->findChild<TGeneratorBefehle*>();
        form->show();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    TSitzung& sitzung() const { return form->sitzung(); }

    // The order of declaration matters: env and dialoge exist before the window is built and
    // outlive it on destruction.
    TempEnvironment env;
    ScriptedDialogs dialoge;
    std::unique_ptr<TForm1> form;
    TGeneratorBefehle* befehle = nullptr;
};

Umgebung& umgebung() {
    // Built on first use rather than at program start, because a window needs the QApplication
    // that main creates first.
    static Umgebung u;
    return u;
}

// X1 = 2 over 500 draws, X2 = 3 over 500 draws, X3 = 4 over the evaluation
// period from its earliest start: hardly a candidate passes.
void scharf(TSitzung& s, bool an, int tausend = 50) {
    // Both modes set the same switches and start date; an only changes the required hits and the
    // periods.
    s.setSchalter(28, true);
    s.setUpDown(17, an ? 2 : 3);
    s.setUpDown(18, an ? 500 : 10);
    s.setSchalter(34, true);
    s.setUpDown(20, an ? 3 : 4);
    s.setUpDown(21, an ? 500 : 100);
    s.setSchalter(9, true);
    s.setUpDown(6, an ? 4 : 5);
    s.setStartDatum(QDate(2011, 5, 22));
    s.setUpDown(7, tausend);
}

struct Rate {
    double proSekunde = 0;
    double sekundenJeLauf = 0;
    double versucheJeLauf = 0;
};
// Filled by the benchmarks and read by main; a rate still 0 there means its benchmark did not run.
Rate g_standard, g_scharf, g_scharfLang, g_floor, g_neuLesen;

// Runs the generator through the shared window and stores its rate. The library may call a
// benchmark several times with growing iteration counts; each call overwrites rate, so the last
// one stands.
void laeufe(benchmark::State& state, bool eng, Rate& rate, int tausend = 50) {
    Umgebung& u = umgebung();
    scharf(u.sitzung(), eng, tausend);
    qint64 versuche = 0;
    QElapsedTimer uhr;
    // Started after the window exists and the options are set, so that neither counts as run time.
    uhr.start();
    for (auto _ : state) {
        u.befehle->TippsBerechnen();
        versuche += u.befehle->generator().letzterLauf().laeufe;
    }
    const double sekunden = uhr.nsecsElapsed() / 1e9;
    rate.proSekunde = versuche / sekunden;
    rate.sekundenJeLauf = sekunden / state.iterations();
    rate.versucheJeLauf = double(versuche) / state.iterations();
    state.counters["Versuche"] = benchmark::Counter(static_cast<double>(versuche), benchmark::Counter::kIsRate);
    // The window is shared, so the wide limits and the budget of 50 are put back for the next
    // benchmark.
    scharf(u.sitzung(), false);
}

void BM_TippsBerechnenStandard(benchmark::State& state) { laeufe(state, false, g_standard); }
BENCHMARK(BM_TippsBerechnenStandard)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TippsBerechnenScharf(benchmark::State& state) { laeufe(state, true, g_scharf); }
BENCHMARK(BM_TippsBerechnenScharf)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten times the budget: what an attempt costs once the run's fixed work
// (statistics, chart, repaint, reading the history) is paid.
void BM_TippsBerechnenScharf500k(benchmark::State& state) { laeufe(state, true, g_scharfLang, 500); }
BENCHMARK(BM_TippsBerechnenScharf500k)->Unit(benchmark::kMillisecond)->UseRealTime();

// Random candidates of seven distinct numbers, the same for both references.
std::array<int, 7> kandidat(quint32& zustand) {
    std::array<int, 7> z{};
    // Uses the floor's own generator, so the same state gives the same numbers here as in the bare
    // loop.
    TZahlenmaske rest = GeneratorFloor::candidate(zustand);
    // Takes the lowest set bit, then clears it: bits 3 and 7 give 3, then 7, so the numbers come
    // out ascending.
    for (int n = 0; n < 7; ++n, rest &= rest - 1) z[n] = std::countr_zero(rest);
    return z;
}

// The three windows of the tight run, from the dates a run leaves behind.
struct Fenster {
    QDate auswertungstag;
    QDate start;
    Wochentagsfilter filter;
    // Entry i of masken, richtige and von belongs to the same window.
    std::array<std::vector<TZahlenmaske>, 3> masken;
    std::array<int, 3> richtige = {2, 3, 4};
    std::array<QDate, 3> von;
    GeneratorFloor::Windows boden;
};

// Takes the end date and weekday filter from the session, fills the windows from the history and
// compares them with the program's own before the caller starts its clock.
Fenster fenster() {
    Umgebung& u = umgebung();
    Fenster f;
    f.auswertungstag = u.sitzung().endDatum();
    f.start = QDate(2011, 5, 22);
    f.filter = u.sitzung().wochentagsfilter();
    // These dates are exclusive: the test below wants a day after von, up to and including the
    // evaluation day.
    f.von = {Trefferreferenz::fensterVon(f.auswertungstag, 500), Trefferreferenz::fensterVon(f.auswertungstag, 500),
             f.start};
    (void)u.sitzung().archiv().lesen([&f](const TZiehung& z, int) {
        for (int i = 0; i < 3; ++i) {
            if (z.tag() > f.von[i] && z.tag() <= f.auswertungstag && f.filter.laesstDurch(z.tag())) {
                f.masken[i].push_back(ziehungsMaske(z, true));
            }
        }
        return true;
    });
    f.boden.draws = f.masken;
    f.boden.hits = f.richtige;
    // The floor must reject exactly the candidates the run's own windows
    // reject.
    const TZiehungsmasken historie = TZiehungsmasken::lesen(u.sitzung().archiv()).value;
    const Wochentagsfilter filter = f.filter;
    std::array<TTrefferfenster, 3> programm;
    for (int i = 0; i < 3; ++i) {
        programm[i] = historie.fenster(TDateTime::fromDate(f.von[i]), TDateTime::fromDate(f.auswertungstag), filter);
    }
    quint32 zustand = 4711;
    // Both sides judge the same 20,000 candidates, and a single disagreement ends the program
    // before this floor is timed.
    for (int n = 0; n < 20000; ++n) {
        const TKandidat c = TKandidat::aus(kandidat(zustand));
        bool abgelehnt = false;
        for (int i = 0; i < 3 && !abgelehnt; ++i) abgelehnt = programm[i].erreicht(c, f.richtige[i]);
        if (abgelehnt != GeneratorFloor::rejected(f.boden, c.maske)) qFatal("the floor rejects other candidates");
    }
    return f;
}

void BM_HistorientestsBlosseSchleife(benchmark::State& state) {
    const Fenster f = fenster();
    // zustand runs on from iteration to iteration, so each tests the next candidate; the file
    // variant starts at 4711 too and gets the same sequence.
    quint32 zustand = 4711;
    qint64 kandidaten = 0;
    QElapsedTimer uhr;
    uhr.start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GeneratorFloor::run(f.boden, zustand, 1));
        ++kandidaten;
    }
    g_floor.proSekunde = kandidaten / (uhr.nsecsElapsed() / 1e9);
    state.counters["Kandidaten"] = benchmark::Counter(static_cast<double>(kandidaten), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HistorientestsBlosseSchleife)->UseRealTime();

void BM_HistorientestsDateiJeKandidat(benchmark::State& state) {
    const Fenster f = fenster();
    const TZiehungsArchiv archiv = umgebung().sitzung().archiv();
    quint32 zustand = 4711;
    qint64 kandidaten = 0;
    QElapsedTimer uhr;
    uhr.start();
    for (auto _ : state) {
        // Drawn inside the timed loop, as in the bare loop, so both rates include the cost of
        // drawing.
        const auto c = TKandidat::aus(kandidat(zustand)).zahlen;
        bool abgelehnt = false;
        // Stops at the first window that rejects, so the later ones cost nothing for that
        // candidate.
        for (int t = 0; t < 3 && !abgelehnt; ++t) {
            abgelehnt = Trefferreferenz::erreicht(archiv, c, f.richtige[t], f.von[t], f.auswertungstag, f.filter);
        }
        benchmark::DoNotOptimize(abgelehnt);
        ++kandidaten;
    }
    g_neuLesen.proSekunde = kandidaten / (uhr.nsecsElapsed() / 1e9);
    state.counters["Kandidaten"] = benchmark::Counter(static_cast<double>(kandidaten), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HistorientestsDateiJeKandidat)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, which picks the platform; a value already in
    // the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // With a benchmark filter on the command line some rates stay 0; the ratios need these three,
    // two of which are divisors.
    if (g_scharf.proSekunde > 0 && g_floor.proSekunde > 0 && g_neuLesen.proSekunde > 0) {
        std::printf("attempts/s: default options %.0f, tight filters %.0f\n", g_standard.proSekunde,
                    g_scharf.proSekunde);
        std::printf("history tests per candidate/s: bare loop %.0f, file re-read %.0f\n", g_floor.proSekunde,
                    g_neuLesen.proSekunde);
        std::printf("tight run / bare loop = %.3f (goal >= 0.25); tight run / re-read = %.1f (goal >= 100)\n",
                    g_scharf.proSekunde / g_floor.proSekunde, g_scharf.proSekunde / g_neuLesen.proSekunde);
        // The slope between the short and the long run removes the fixed work. Example: 50,000
        // attempts in 0.06 s and 500,000 in 0.24 s give 450,000 / 0.18 = 2,500,000 per second; the
        // short run then needs 0.02 s for its attempts, leaving 40 ms fixed.
        const double marginal = (g_scharfLang.versucheJeLauf - g_scharf.versucheJeLauf) /
                                (g_scharfLang.sekundenJeLauf - g_scharf.sekundenJeLauf);
        std::printf("attempts beyond a run's fixed work (%.1f ms): %.0f/s = %.3f of the bare loop\n",
                    1000 * (g_scharf.sekundenJeLauf - g_scharf.versucheJeLauf / marginal), marginal,
                    marginal / g_floor.proSekunde);
    }
    // The window has to go while the QApplication still lives; the static that holds it is
    // destroyed only after main returns.
    umgebung().form.reset();
    return 0;
}
