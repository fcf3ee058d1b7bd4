// The history update against the loopback update server: a catch-up from an
// empty history over about 5,700 days next to a bare keep-alive client
// asking the same server for the same days, and an import of 10,000 draws
// next to a bare parse of the same file that writes the same history file
// (bench/importfloor.cpp, checked byte for byte before either is timed).
#include "analyser/history/aktualisierung.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/history/ziehungsaustausch.h"
#include "bench/floorreporter.h"
#include "bench/importfloor.h"
#include "common/textfile.h"
#include "tests/analyser/history/updateserver.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/tempenvironment.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTage = 5700;
const QDate kErster = TAktualisierung::ErsterTagLeer();
// Both ends of the range count, so kTage - 1 = 5,699 days are added: kErster to kHeute then covers
// the 5,700 days that both update benchmarks report as items.
const QDate kHeute = kErster.addDays(kTage - 1);

// The lambda runs once per process, on the first call, and writes a history of 5700 * 2 / 7 = 1628
// draws before it asks whether the server is running. Later calls only hand back the shared
// server.
UpdateServer& server() {
    static const bool bereit = [] {
        UpdateServer& s = UpdateServer::shared();
        Fixtures::writeBytes(s.historie(), Fixtures::randomHistory(kErster, kTage * 2 / 7));
        return s.running();
    }();
    if (!bereit) qFatal("the update server did not start");
    return UpdateServer::shared();
}

void BM_AufholenVomLeerenArchiv(benchmark::State& state) {
    // Called before the loop so that starting the server and writing its history stay out of the
    // measured time.
    server();
    for (auto _ : state) {
        // A fresh environment per pass keeps the archive empty at the start; with a shared one the
        // second pass would find the draws of the first.
        TempEnvironment env;
        TAktualisierung aktualisierung{TZiehungsArchiv(env.path(QStringLiteral("ZahlenTir7.dat")))};
        QEventLoop schleife;
        QObject::connect(&aktualisierung, &TAktualisierung::beendet, &schleife, &QEventLoop::quit);
        aktualisierung.starten({server().basisAdresse(), {}, {}, kHeute});
        // If the run has already ended inside starten(), its quit() reached a loop that was not
        // running and had no effect; exec() would then wait for a signal that has already passed.
        if (aktualisierung.laeuft()) schleife.exec();
    }
    state.SetItemsProcessed(state.iterations() * kTage);
    state.SetLabel("requests");
}
// Wall time counts here, because a pass waits for replies in the event loop, and CPU time would
// leave that waiting out.
BENCHMARK(BM_AufholenVomLeerenArchiv)->Name("update:Aufholen")->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The same requests, one after the other on one connection, doing nothing
// with the replies: what the server and the network allow.
void BM_BlosserClient(benchmark::State& state) {
    server();
    QNetworkAccessManager netz;
    netz.setProxy(QNetworkProxy::NoProxy);
    for (auto _ : state) {
        for (QDate tag = kErster; tag <= kHeute; tag = tag.addDays(1)) {
            QNetworkReply* antwort = netz.get(QNetworkRequest(TAktualisierung::Anfrageadresse(server().basisAdresse(), tag)));
            QEventLoop schleife;
            QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
            schleife.exec();
            benchmark::DoNotOptimize(antwort->readAll());
            // The reply is freed once an event loop runs again, which is the exec() of the
            // following day.
            antwort->deleteLater();
        }
    }
    state.SetItemsProcessed(state.iterations() * kTage);
    state.SetLabel("requests");
}
BENCHMARK(BM_BlosserClient)->Name("floor:update")->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

QString importdatei(const TempEnvironment& env) {
    const QString csv = env.path(QStringLiteral("ziehungen.csv"));
    const QString dat = env.path(QStringLiteral("quelle.dat"));
    Fixtures::writeBytes(dat, Fixtures::randomHistory(QDate(1955, 10, 9), 10000));
    QList<TZiehung> alle;
    (void)TZiehungsArchiv(dat).Durchlaufen({}, [&](const TZiehung& z) { alle << z; });
    (void)ZiehungsAustausch::schreiben(csv, alle);
    return csv;
}

void programmImport(const QString& csv, const QString& ziel) {
    // Each pass must start without a history file: left in place, it would already hold these
    // 10,000 draws, and the merge would do different work from the second pass on.
    QFile::remove(ziel);
    const auto zeilen = TextFile::readLines(csv);
    const TImportErgebnis e = ZiehungsAustausch::lesen(zeilen.value);
    (void)TZiehungsArchiv(ziel).Zusammenfuehren(e.ziehungen);
}

// A file that cannot be opened reads as empty, so two missing files would compare equal; the size
// test in importieren() catches that case.
QByteArray inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void importieren(benchmark::State& state, bool boden) {
    TempEnvironment env;
    const QString csv = importdatei(env);
    const QString ziel = env.path(QStringLiteral("ZahlenTir7.dat"));
    const QString bodenZiel = env.path(QStringLiteral("boden.dat"));
    programmImport(csv, ziel);
    ImportFloor::import(csv, bodenZiel);
    if (inhalt(ziel) != inhalt(bodenZiel) || inhalt(ziel).size() != 10000 * TZiehung::RecordSize) {
        qFatal("the import floor writes another history file than the program");
    }
    for (auto _ : state) {
        if (boden) {
            benchmark::DoNotOptimize(ImportFloor::import(csv, bodenZiel));
        } else {
            programmImport(csv, ziel);
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_Import10000(benchmark::State& state) { importieren(state, false); }
BENCHMARK(BM_Import10000)->Name("import:Import10000")->Unit(benchmark::kMillisecond);

void BM_ImportBoden10000(benchmark::State& state) { importieren(state, true); }
BENCHMARK(BM_ImportBoden10000)->Name("floor:import")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before the benchmarks run, since event loops and the network manager need an
    // application object.
    QCoreApplication app(argc, argv);
    // A value already in the environment wins over the compiled-in default.
    if (!qEnvironmentVariableIsSet("ZAHLORAK_SOURCE_DIR")) qputenv("ZAHLORAK_SOURCE_DIR", ZAHLORAK_SOURCE_DIR_DEFAULT);
    return FloorReporter::runAll(&argc, argv);
}
