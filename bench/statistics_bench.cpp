// Each pass over the history next to the least that reading the file for
// the same result costs, on histories of 1,000, 10,000 and 100,000 draws
// read from a real file. The floors (bench/historyfloors.cpp) give exactly
// the program's result, checked before either is timed: the number
// distribution, the group searches, the tip search and the single-draw
// look-ups each against a bare loop doing the same; the other statistics
// and Durchlaufen against a bare read that counts every number.
#include "analyser/evaluation/tippsuche.h"
#include "analyser/history/zahlenmaske.h"
#include "analyser/statistics/gruppensuche.h"
#include "analyser/statistics/zahlenstatistik.h"
#include "bench/floorreporter.h"
#include "bench/historyfloors.h"
#include "common/tdatetime.h"
#include "tests/support/historyfixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Saturday and Wednesday draws from 1700 on, numbers from a fixed seed.
class Historie {
public:
    // The folder is declared before the archive and is therefore ready when the archive's path is
    // formed from it. m_ende is filled through the pointer given to randomHistory and later closes
    // the period in zeitraum().
    explicit Historie(int ziehungen) : m_archiv(m_ordner.filePath(QStringLiteral("ZahlenTir7.dat"))) {
        const QByteArray daten = Fixtures::randomHistory(QDate(1700, 1, 2), ziehungen, &m_ende);
        QFile datei(m_archiv.dateiname());
        if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size()) qFatal("no history file");
        // Closed before the archive reads the file below, so that no bytes are still waiting in
        // the write buffer.
        datei.close();
        m_mitte = ziehungen / 2;
        m_mittlererTag = m_archiv.ZiehungAnPosition(m_mitte).value.ziehung.tag();
    }
    // A draw half-way through the file, its position and its day.
    int mitte() const { return m_mitte; }
    QDate mittlererTag() const { return m_mittlererTag; }
    const TZiehungsArchiv& archiv() const { return m_archiv; }
    // Starts a year before the first draw and ends with m_ende, so the whole file is in range,
    // whether a search counts the start day itself (numbersCounted) or not (groupsCounted).
    TAuswertungszeitraum zeitraum() const { return {QDate(1699, 1, 1), m_ende, {}}; }

private:
    // Has to stay ahead of m_archiv: members are destroyed in reverse order, so the folder and the
    // file in it are removed only after the archive is gone.
    QTemporaryDir m_ordner;
    TZiehungsArchiv m_archiv;
    QDate m_ende;
    int m_mitte = 0;
    QDate m_mittlererTag;
};

const Historie& historie(const benchmark::State& state) {
    // One history per size, built at the first request and shared by the benchmarks that follow.
    // The library may call a benchmark function several times while it looks for an iteration
    // count, and this spares it a new file each time. The references handed out stay valid,
    // because the map holds pointers and nothing is erased.
    static std::map<int, std::unique_ptr<Historie>> historien;
    auto& h = historien[static_cast<int>(state.range(0))];
    if (!h) h = std::make_unique<Historie>(static_cast<int>(state.range(0)));
    return *h;
}

// Passed to the statistics as their source of texts; a number's own digits are enough here.
QString meldung(int i) { return QString::number(i); }

void ziehungenJeSekunde(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A floor that does not give the program's result measures nothing.
void gleich(bool ok, const char* was) {
    // qFatal ends the whole program, so no later benchmark runs either.
    if (!ok) qFatal("the floor of %s gives another result than the program", was);
}

void LesenUndZaehlen(benchmark::State& state) {
    const QString pfad = historie(state).archiv().dateiname();
    for (auto _ : state) benchmark::DoNotOptimize(HistoryFloors::bytesCounted(pfad));
    ziehungenJeSekunde(state);
}

// The records hold their date as a double, and the floors compare against that, so limits are
// converted before they are passed on.
double datum(const QDate& tag) { return TDateTime::fromDate(tag); }

HistoryFloors::Distribution verteilungBoden(const Historie& h) {
    return HistoryFloors::numbersCounted(h.archiv().dateiname(), datum(h.zeitraum().start), datum(h.zeitraum().ende));
}

void VerteilungBoden(benchmark::State& state) {
    const Historie& h = historie(state);
    for (auto _ : state) benchmark::DoNotOptimize(verteilungBoden(h));
    ziehungenJeSekunde(state);
}

void Zahlenverteilung(benchmark::State& state) {
    const Historie& h = historie(state);
    const TZahlenstatistik s(h.archiv(), h.zeitraum(), meldung);
    const TStatistikErgebnis e = s.Zahlenverteilung().value;
    const HistoryFloors::Distribution boden = verteilungBoden(h);
    // Compares the number of draws and all 49 counts; wert() counts from 1, the floor's array from
    // 0. The floor's crossSums has no part in it.
    bool ok = e.ziehungen == boden.draws;
    for (int n = 1; n <= 49; ++n) ok = ok && e.wert(n) == boden.count[n - 1];
    gleich(ok, "Zahlenverteilung");
    for (auto _ : state) benchmark::DoNotOptimize(s.Zahlenverteilung());
    ziehungenJeSekunde(state);
}

// What sets one group search apart from another: the group size, the highest number a group can
// start at, the number of bars in the result, and the method that runs it. The benchmarks take it
// as a template argument by reference, which the constants below allow because they have static
// storage.
struct Gruppenart {
    int groesse, starts, balken;
    IoValue<TStatistikErgebnis> (TGruppensuche::*suche)(TAktuelleZiehung&) const;
};
constexpr Gruppenart kPaare{2, 48, 48, &TGruppensuche::Paare};
constexpr Gruppenart kDreier{3, 47, 47, &TGruppensuche::Dreier};
// Four consecutive numbers can start at 46 at most (46, 47, 48, 49), yet the result has 49 bars;
// the floor leaves the last three at zero.
constexpr Gruppenart kVierer{4, 46, 49, &TGruppensuche::Vierer};

HistoryFloors::Groups gruppenBoden(const Historie& h, const Gruppenart& art) {
    return HistoryFloors::groupsCounted(h.archiv().dateiname(), art.groesse, art.starts, art.balken,
                                        datum(h.zeitraum().start), datum(h.zeitraum().ende));
}

template <const Gruppenart& Art>
void GruppenBoden(benchmark::State& state) {
    const Historie& h = historie(state);
    for (auto _ : state) benchmark::DoNotOptimize(gruppenBoden(h, Art));
    ziehungenJeSekunde(state);
}

// Twelve well-formed tips from a fixed seed.
TTippSatz zwoelfTipps() {
    // The generator is local, so each call starts over from the seed and yields the same twelve
    // tips. The check in TippSuche relies on this: the tips for the search and the masks for the
    // floor come from separate calls.
    std::mt19937 zufall(815);
    std::vector<int> kugeln(49);
    TTippSatz satz;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        // Refilled with 1 to 49 and shuffled for each row; the first seven of a shuffled row are
        // distinct, so no tip holds a number twice.
        std::iota(kugeln.begin(), kugeln.end(), 1);
        std::shuffle(kugeln.begin(), kugeln.end(), zufall);
        for (int p = 0; p < 7; ++p) satz.zeile(r).felder[p] = QString::number(kugeln[p]);
    }
    return satz;
}

std::array<TZahlenmaske, TTippSatz::Zeilen> tippMasken() {
    std::array<TZahlenmaske, TTippSatz::Zeilen> tipps{};
    const TTippSatz satz = zwoelfTipps();
    for (int r = 0; r < TTippSatz::Zeilen; ++r) {
        // Rows count from 1 in the tip set and from 0 in the array. The bits have to lie where the
        // floor puts a draw's numbers, or the AND of the two would not give the hits.
        for (const QString& feld : satz.zeile(r + 1).felder) tipps[r] |= zahlBit(feld.toInt());
    }
    return tipps;
}

TTippSuchbereich suchbereich(const Historie& h) { return {QDate(1699, 1, 1), h.zeitraum().ende, true, true, 8}; }

long long trefferBoden(const Historie& h, const std::array<TZahlenmaske, TTippSatz::Zeilen>& tipps) {
    const TTippSuchbereich b = suchbereich(h);
    // hitsSummed compares whole Julian days, unlike the other floors, which take dates as doubles.
    return HistoryFloors::hitsSummed(h.archiv().dateiname(), tipps, b.von.toJulianDay(), b.bis.toJulianDay());
}

void LesenUndMasken(benchmark::State& state) {
    const Historie& h = historie(state);
    // Made once ahead of the loop, so that converting the tips' text to masks is not timed.
    const auto tipps = tippMasken();
    for (auto _ : state) benchmark::DoNotOptimize(trefferBoden(h, tipps));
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
    // The statistic is built once, and each iteration calls only the operation chosen by the
    // template argument. The second call of historie finds the history in the map.
    const TZahlenstatistik s(historie(state).archiv(), historie(state).zeitraum(), meldung);
    for (auto _ : state) benchmark::DoNotOptimize((s.*Operation)());
    ziehungenJeSekunde(state);
}

template <const Gruppenart& Art>
void gruppen(benchmark::State& state) {
    const Historie& h = historie(state);
    const TGruppensuche s(h.archiv(), h.zeitraum(), meldung);
    // The search takes this by non-const reference; the check and all iterations share the one
    // object.
    TAktuelleZiehung aktuell;
    const TStatistikErgebnis e = (s.*Art.suche)(aktuell).value;
    const HistoryFloors::Groups boden = gruppenBoden(h, Art);
    // The bar count is compared before any bar is read: once ok is false, && keeps wert() from
    // being called with a bar the result may not have.
    bool ok = e.ziehungen == boden.draws && e.gruppen == boden.groups && e.balken.size() == Art.balken;
    for (int b = 1; b <= Art.balken; ++b) ok = ok && e.wert(b) == boden.count[b - 1];
    gleich(ok, "a group search");
    for (auto _ : state) benchmark::DoNotOptimize((s.*Art.suche)(aktuell));
    ziehungenJeSekunde(state);
}

// Takes what the search shows and never stops it.
class StilleAnsicht : public TTippSucheAnsicht {
public:
    void diagrammVorbereiten() override {}
    void ziehungGeprueft(const TZiehung&, const TTippSucheTreffer& treffer) override {
        // Adds the hits of all tips for each draw, which is the same total as hitsSummed builds
        // from its masks.
        for (const int anzahl : treffer) m_summe += anzahl;
    }
    bool weiter(const TZiehung&, int) override { return true; }
    void diagrammNullbalken() override { benchmark::DoNotOptimize(m_summe); }
    long long summe() const { return m_summe; }

private:
    long long m_summe = 0;
};

void TippSuche(benchmark::State& state) {
    const Historie& h = historie(state);
    const TTippSatz satz = zwoelfTipps();
    const TTippSuchbereich bereich = suchbereich(h);
    {
        // A view of its own for the check, since the sum in a view is never reset: the one used
        // below keeps adding from iteration to iteration and would not match a single pass.
        StilleAnsicht probe;
        (void)::TippSuche(h.archiv(), satz, bereich, probe);
        gleich(probe.summe() == trefferBoden(h, tippMasken()), "TippSuche");
    }
    StilleAnsicht ansicht;
    // The leading :: picks the program's search; without it the name would mean this benchmark
    // function.
    for (auto _ : state) benchmark::DoNotOptimize(::TippSuche(h.archiv(), satz, bereich, ansicht));
    ziehungenJeSekunde(state);
}

// The single-draw look-ups, each for a draw half-way through the file (the
// last for LetzteZiehung), next to a bare read to the same record.
bool gleicherFund(const TFundstelle& a, const TFundstelle& b) {
    // ziehung covers the draw's contents, so a floor that stops at the right position but decodes
    // a field differently is noticed too.
    return a.gefunden == b.gefunden && a.position == b.position && a.ziehung == b.ziehung;
}

// Serves both sides of a pair: `boden` says which look-up is timed, while the check before the
// loop runs both in either case.
template <typename Programm, typename Boden>
void nachschlagen(benchmark::State& state, bool boden, Programm programm, Boden bloss) {
    const Historie& h = historie(state);
    gleich(gleicherFund(programm(h), bloss(h)), "a single-draw look-up");
    for (auto _ : state) benchmark::DoNotOptimize(boden ? bloss(h) : programm(h));
    ziehungenJeSekunde(state);
}

TFundstelle ersteAb(const Historie& h) { return h.archiv().ErsteZiehungAb(h.mittlererTag()).value; }
TFundstelle anPosition(const Historie& h) { return h.archiv().ZiehungAnPosition(h.mitte()).value; }
TFundstelle letzte(const Historie& h) { return h.archiv().LetzteZiehung().value; }
// Both sides start from the same day, here as a double, in the program's look-up as a QDate.
TFundstelle ersteAbBoden(const Historie& h) {
    return HistoryFloors::firstFrom(h.archiv().dateiname(), datum(h.mittlererTag()));
}
// For 1,000 draws the position is 500; counted from 0, the floor reads 501 records before it
// stops.
TFundstelle anPositionBoden(const Historie& h) {
    return HistoryFloors::atPosition(h.archiv().dateiname(), h.mitte());
}
TFundstelle letzteBoden(const Historie& h) { return HistoryFloors::last(h.archiv().dateiname()); }

void ErsteZiehungAb(benchmark::State& state, bool boden) { nachschlagen(state, boden, ersteAb, ersteAbBoden); }
void ZiehungAnPosition(benchmark::State& state, bool boden) {
    nachschlagen(state, boden, anPosition, anPositionBoden);
}
void LetzteZiehung(benchmark::State& state, bool boden) { nachschlagen(state, boden, letzte, letzteBoden); }

// The argument set here is the number of draws, which historie() reads back as range(0) and uses
// as its key.
void groessen(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

}  // namespace

// The word after "floor:" comes back as the first part of the names measured against it:
// "floor:read" belongs to each "read:" entry, "floor:paare" to "paare:Paare". Renaming one side
// alone breaks the pair.
BENCHMARK(LesenUndZaehlen)->Name("floor:read")->Apply(groessen);
BENCHMARK(Durchlaufen)->Name("read:Durchlaufen")->Apply(groessen);
BENCHMARK(zahlen<&TZahlenstatistik::AusstehendeZahlen>)->Name("read:AusstehendeZahlen")->Apply(groessen);
BENCHMARK(zahlen<&TZahlenstatistik::Quersummenverteilung>)->Name("read:Quersummenverteilung")->Apply(groessen);
BENCHMARK(zahlen<&TZahlenstatistik::SuperzahlHaeufigkeit>)->Name("read:SuperzahlHaeufigkeit")->Apply(groessen);
BENCHMARK(zahlen<&TZahlenstatistik::SuperzahlAusstehend>)->Name("read:SuperzahlAusstehend")->Apply(groessen);
BENCHMARK(VerteilungBoden)->Name("floor:verteilung")->Apply(groessen);
BENCHMARK(Zahlenverteilung)->Name("verteilung:Zahlenverteilung")->Apply(groessen);
BENCHMARK(GruppenBoden<kPaare>)->Name("floor:paare")->Apply(groessen);
BENCHMARK(gruppen<kPaare>)->Name("paare:Paare")->Apply(groessen);
BENCHMARK(GruppenBoden<kDreier>)->Name("floor:dreier")->Apply(groessen);
BENCHMARK(gruppen<kDreier>)->Name("dreier:Dreier")->Apply(groessen);
BENCHMARK(GruppenBoden<kVierer>)->Name("floor:vierer")->Apply(groessen);
BENCHMARK(gruppen<kVierer>)->Name("vierer:Vierer")->Apply(groessen);
BENCHMARK(LesenUndMasken)->Name("floor:masks")->Apply(groessen);
BENCHMARK(TippSuche)->Name("masks:TippSuche")->Apply(groessen);
// The second macro argument only labels the case, and Name() replaces that label; the third is
// passed on as `boden`.
BENCHMARK_CAPTURE(ErsteZiehungAb, boden, true)->Name("floor:erste")->Apply(groessen);
BENCHMARK_CAPTURE(ErsteZiehungAb, programm, false)->Name("erste:ErsteZiehungAb")->Apply(groessen);
BENCHMARK_CAPTURE(ZiehungAnPosition, boden, true)->Name("floor:position")->Apply(groessen);
BENCHMARK_CAPTURE(ZiehungAnPosition, programm, false)->Name("position:ZiehungAnPosition")->Apply(groessen);
BENCHMARK_CAPTURE(LetzteZiehung, boden, true)->Name("floor:letzte")->Apply(groessen);
BENCHMARK_CAPTURE(LetzteZiehung, programm, false)->Name("letzte:LetzteZiehung")->Apply(groessen);

int main(int argc, char** argv) {
    // Nothing here opens a window, so the core application is enough and no display platform is
    // needed.
    QCoreApplication app(argc, argv);
    return FloorReporter::runAll(&argc, argv);
}
