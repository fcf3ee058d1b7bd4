// Each pass over the history next to what reading the file costs at least,
// on histories of 1,000, 10,000 and 100,000 draws read from a real file:
// the statistics and Durchlaufen next to a loop that reads the file in
// blocks and counts its numbers, the tip search next to the same loop
// matching twelve tips as masks.
#include "analyser/evaluation/tippsuche.h"
#include "analyser/history/zahlenmaske.h"
#include "analyser/statistics/gruppensuche.h"
#include "analyser/statistics/zahlenstatistik.h"
#include "bench/floorreporter.h"
#include "tests/support/historyfixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Saturday and Wednesday draws from 1700 on, numbers from a fixed seed.
class Historie {
public:
    explicit Historie(int ziehungen) : m_archiv(m_ordner.filePath(QStringLiteral("ZahlenTir7.dat"))) {
        const QByteArray daten = Fixtures::randomHistory(QDate(1700, 1, 2), ziehungen, &m_ende);
        QFile datei(m_archiv.dateiname());
        if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size()) qFatal("no history file");
    }
    const TZiehungsArchiv& archiv() const { return m_archiv; }
    TAuswertungszeitraum zeitraum() const { return {QDate(1699, 1, 1), m_ende, {}}; }

private:
    QTemporaryDir m_ordner;
    TZiehungsArchiv m_archiv;
    QDate m_ende;
};

const Historie& historie(const benchmark::State& state) {
    static std::map<int, std::unique_ptr<Historie>> historien;
    auto& h = historien[static_cast<int>(state.range(0))];
    if (!h) h = std::make_unique<Historie>(static_cast<int>(state.range(0)));
    return *h;
}

QString meldung(int i) { return QString::number(i); }

void ziehungenJeSekunde(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Reads the whole file in large blocks and hands each record's bytes on.
template <typename Satz>
void dateiLesen(const QString& pfad, Satz&& satz) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) qFatal("cannot read the history");
    std::vector<char> puffer(32 * 4096);
    for (qint64 n; (n = datei.read(puffer.data(), static_cast<qint64>(puffer.size()))) > 0;) {
        for (qint64 off = 0; off + 32 <= n; off += 32) {
            satz(reinterpret_cast<const unsigned char*>(puffer.data() + off));
        }
    }
}

void LesenUndZaehlen(benchmark::State& state) {
    const QString pfad = historie(state).archiv().dateiname();
    for (auto _ : state) {
        std::array<int, 256> anzahl{};
        dateiLesen(pfad, [&](const unsigned char* satz) {
            for (int i = 8; i < 15; ++i) ++anzahl[satz[i]];
        });
        benchmark::DoNotOptimize(anzahl);
    }
    ziehungenJeSekunde(state);
}

// Twelve well-formed tips from a fixed seed.
TTippSatz zwoelfTipps() {
    std::mt19937 zufall(815);
    std::vector<int> kugeln(49);
    TTippSatz satz;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        std::iota(kugeln.begin(), kugeln.end(), 1);
        std::shuffle(kugeln.begin(), kugeln.end(), zufall);
        for (int p = 0; p < 7; ++p) satz.zeile(r).felder[p] = QString::number(kugeln[p]);
    }
    return satz;
}

void LesenUndMasken(benchmark::State& state) {
    const QString pfad = historie(state).archiv().dateiname();
    std::array<TZahlenmaske, TTippSatz::Zeilen> tipps{};
    const TTippSatz satz = zwoelfTipps();
    for (int r = 0; r < TTippSatz::Zeilen; ++r) {
        for (const QString& feld : satz.zeile(r + 1).felder) tipps[r] |= zahlBit(feld.toInt());
    }
    for (auto _ : state) {
        std::array<int, 8> treffer{};
        dateiLesen(pfad, [&](const unsigned char* satz) {
            TZahlenmaske ziehung = 0;
            for (int i = 8; i < 15; ++i) ziehung |= zahlBit(satz[i]);
            for (const TZahlenmaske tipp : tipps) ++treffer[std::popcount(tipp & ziehung)];
        });
        benchmark::DoNotOptimize(treffer);
    }
    ziehungenJeSekunde(state);
}

void Durchlaufen(benchmark::State& state) {
    const Historie& h = historie(state);
    const Wochentagsfilter filter{true, false};
    for (auto _ : state) {
        int summe = 0;
        (void)h.archiv().Durchlaufen({QDate(1699, 1, 1), false, h.zeitraum().ende, &filter},
                                     [&summe](const TZiehung& z) { summe += z.Zahlen[0]; });
        benchmark::DoNotOptimize(summe);
    }
    ziehungenJeSekunde(state);
}

template <IoValue<TStatistikErgebnis> (TZahlenstatistik::*Operation)() const>
void zahlen(benchmark::State& state) {
    const TZahlenstatistik s(historie(state).archiv(), historie(state).zeitraum(), meldung);
    for (auto _ : state) benchmark::DoNotOptimize((s.*Operation)());
    ziehungenJeSekunde(state);
}

template <IoValue<TStatistikErgebnis> (TGruppensuche::*Operation)(TAktuelleZiehung&) const>
void gruppen(benchmark::State& state) {
    const TGruppensuche s(historie(state).archiv(), historie(state).zeitraum(), meldung);
    TAktuelleZiehung aktuell;
    for (auto _ : state) benchmark::DoNotOptimize((s.*Operation)(aktuell));
    ziehungenJeSekunde(state);
}

// Takes what the search shows and never stops it.
class StilleAnsicht : public TTippSucheAnsicht {
public:
    void diagrammVorbereiten() override {}
    void ziehungGeprueft(const TZiehung&, const TTippSucheTreffer& treffer) override {
        for (const int anzahl : treffer) m_summe += anzahl;
    }
    bool weiter(const TZiehung&, int) override { return true; }
    void diagrammNullbalken() override { benchmark::DoNotOptimize(m_summe); }

private:
    int m_summe = 0;
};

void TippSuche(benchmark::State& state) {
    const Historie& h = historie(state);
    const TTippSatz satz = zwoelfTipps();
    const TTippSuchbereich bereich{QDate(1699, 1, 1), h.zeitraum().ende, true, true, 8};
    StilleAnsicht ansicht;
    for (auto _ : state) benchmark::DoNotOptimize(::TippSuche(h.archiv(), satz, bereich, ansicht));
    ziehungenJeSekunde(state);
}

void groessen(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(LesenUndZaehlen)->Name("floor:read")->Apply(groessen);
BENCHMARK(Durchlaufen)->Name("read:Durchlaufen")->Apply(groessen);
BENCHMARK(zahlen<&TZahlenstatistik::Zahlenverteilung>)->Name("read:Zahlenverteilung")->Apply(groessen);
BENCHMARK(zahlen<&TZahlenstatistik::AusstehendeZahlen>)->Name("read:AusstehendeZahlen")->Apply(groessen);
BENCHMARK(zahlen<&TZahlenstatistik::Quersummenverteilung>)->Name("read:Quersummenverteilung")->Apply(groessen);
BENCHMARK(zahlen<&TZahlenstatistik::SuperzahlHaeufigkeit>)->Name("read:SuperzahlHaeufigkeit")->Apply(groessen);
BENCHMARK(zahlen<&TZahlenstatistik::SuperzahlAusstehend>)->Name("read:SuperzahlAusstehend")->Apply(groessen);
BENCHMARK(gruppen<&TGruppensuche::Paare>)->Name("read:Paare")->Apply(groessen);
BENCHMARK(gruppen<&TGruppensuche::Dreier>)->Name("read:Dreier")->Apply(groessen);
BENCHMARK(gruppen<&TGruppensuche::Vierer>)->Name("read:Vierer")->Apply(groessen);
BENCHMARK(LesenUndMasken)->Name("floor:masks")->Apply(groessen);
BENCHMARK(TippSuche)->Name("masks:TippSuche")->Apply(groessen);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return FloorReporter::runAll(&argc, argv);
}
