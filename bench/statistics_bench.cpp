// Each statistic over a history of 10,000 draws, read from a real file.
#include "analyser/statistics/gruppensuche.h"
#include "analyser/statistics/zahlenstatistik.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kZiehungen = 10000;

// Saturday and Wednesday draws from 1980 on, numbers from a fixed seed.
class Historie {
public:
    Historie() : m_archiv(m_ordner.filePath(QStringLiteral("ZahlenTir7.dat"))) {
        const QByteArray daten = Fixtures::randomHistory(QDate(1980, 1, 5), kZiehungen, &m_ende);
        QFile datei(m_archiv.dateiname());
        datei.open(QIODevice::WriteOnly);
        datei.write(daten);
    }
    const TZiehungsArchiv& archiv() const { return m_archiv; }
    TAuswertungszeitraum zeitraum() const { return {QDate(1979, 1, 1), m_ende, {}}; }

private:
    QTemporaryDir m_ordner;
    TZiehungsArchiv m_archiv;
    QDate m_ende;
};

const Historie& historie() {
    static const Historie h;
    return h;
}

QString meldung(int i) { return QString::number(i); }

template <IoValue<TStatistikErgebnis> (TZahlenstatistik::*Operation)() const>
void zahlen(benchmark::State& state) {
    const TZahlenstatistik s(historie().archiv(), historie().zeitraum(), meldung);
    for (auto _ : state) benchmark::DoNotOptimize((s.*Operation)());
}

template <IoValue<TStatistikErgebnis> (TGruppensuche::*Operation)(TAktuelleZiehung&) const>
void gruppen(benchmark::State& state) {
    const TGruppensuche s(historie().archiv(), historie().zeitraum(), meldung);
    TAktuelleZiehung aktuell;
    for (auto _ : state) benchmark::DoNotOptimize((s.*Operation)(aktuell));
}

}  // namespace

BENCHMARK(zahlen<&TZahlenstatistik::Zahlenverteilung>)->Name("Zahlenverteilung");
BENCHMARK(zahlen<&TZahlenstatistik::AusstehendeZahlen>)->Name("AusstehendeZahlen");
BENCHMARK(zahlen<&TZahlenstatistik::Quersummenverteilung>)->Name("Quersummenverteilung");
BENCHMARK(zahlen<&TZahlenstatistik::SuperzahlHaeufigkeit>)->Name("SuperzahlHaeufigkeit");
BENCHMARK(zahlen<&TZahlenstatistik::SuperzahlAusstehend>)->Name("SuperzahlAusstehend");
BENCHMARK(gruppen<&TGruppensuche::Paare>)->Name("Paare");
BENCHMARK(gruppen<&TGruppensuche::Dreier>)->Name("Dreier");
BENCHMARK(gruppen<&TGruppensuche::Vierer>)->Name("Vierer");

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
