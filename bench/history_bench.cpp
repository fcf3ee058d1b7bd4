// How long a full pass over a large history takes, and how long the main
// window needs from start to the first shown draw with that history, next
// to a bare main window with the same menu bar, five tabs and a status bar
// of two panels, shown the same way.
#include "analyser/shell/tsitzung.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/app/verdrahtung.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include "bench/floorreporter.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// The made-up draws start from 9 October 1955, so a pass that begins in 1960 has earlier records
// to get past before the first one it hands on.
void schreibeHistorie(const QString& pfad, int anzahl) {
    Fixtures::writeBytes(pfad, Fixtures::randomHistory(QDate(1955, 10, 9), anzahl));
}

void BM_Durchlaufen(benchmark::State& state) {
    TempEnvironment env;
    const QString pfad = env.path(QStringLiteral("ZahlenTir7.dat"));
    schreibeHistorie(pfad, static_cast<int>(state.range(0)));
    // File and archive are set up ahead of the loop, so the measured time holds the passes alone.
    TZiehungsArchiv archiv(pfad);
    const Wochentagsfilter filter{true, false};
    for (auto _ : state) {
        // The sum starts at zero for each pass and ends in DoNotOptimize; if nothing used it, the
        // compiler could drop the work in the lambda.
        int summe = 0;
        (void)archiv.Durchlaufen({QDate(1960, 1, 1), false, QDate(2100, 1, 1), &filter},
                                 [&summe](const TZiehung& z) { summe += z.Zahlen[0]; });
        benchmark::DoNotOptimize(summe);
    }
    // Every record of the file counts as an item, also those which the dates or the weekday filter
    // leave out.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Durchlaufen)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StartBisErsteZiehung(benchmark::State& state) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    schreibeHistorie(env.path(QStringLiteral("ZahlenTir7.dat")), 10000);
    for (auto _ : state) {
        // Built and destroyed inside the loop body, so the window's destruction is part of each
        // measured time as well.
        TForm1 form;
        verdrahten(form);
        form.show();
        // Gives false when the wait runs out before the window is exposed; the program then ends
        // instead of reporting a time.
        if (!QTest::qWaitForWindowExposed(&form)) qFatal("the window was not shown");
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.sitzung().aktuelleZiehung().position);
    }
}
BENCHMARK(BM_StartBisErsteZiehung)->Name("start:TForm1")->Unit(benchmark::kMillisecond);

void BM_BlossesFenster(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow fenster;
        fenster.menuBar()->addAction(QStringLiteral("&Aktualisieren"));
        fenster.menuBar()->addAction(QStringLiteral("&Berechnen"));
        fenster.menuBar()->addMenu(QStringLiteral("&Ziehungen"))->addAction(QStringLiteral("Ziehungen &importieren..."));
        fenster.menuBar()->addMenu(QStringLiteral("Sprache/Language/Langue"));
        fenster.menuBar()->addMenu(QStringLiteral("Hilfe"))->addAction(QStringLiteral("Dokumentation anzeigen"));
        fenster.menuBar()->addAction(QStringLiteral("S&chließen"));
        // The window owns the tab widget and addTab hands it the pages, so all of them go with the
        // window at the end of each iteration.
        auto* seiten = new QTabWidget(&fenster);
        for (const char* name : {"Lottotipp", "Berechnung", "Diagramm", "Datenbank", "Internet-Optionen"}) {
            seiten->addTab(new QWidget, QString::fromUtf8(name));
        }
        fenster.setCentralWidget(seiten);
        fenster.statusBar()->addWidget(new QLabel(QStringLiteral("1")));
        fenster.statusBar()->addWidget(new QLabel(QStringLiteral("2")), 1);
        fenster.resize(TForm1::DesignBreite, TForm1::DesignHoehe + 50);
        fenster.show();
        if (!QTest::qWaitForWindowExposed(&fenster)) qFatal("the window was not shown");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BlossesFenster)->Name("floor:start")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the QApplication, whose constructor loads the platform plugin. A platform
    // already set in the environment is kept; an empty value counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return FloorReporter::runAll(&argc, argv);
}
