// The history update against the loopback update server: a catch-up from an
// empty history over about 5,700 days next to a bare keep-alive client
// asking the same server for the same days, and an import of 10,000 draws
// next to a bare parse of the same file.
#include "analyser/history/aktualisierung.h"
#include "analyser/history/tziehungsarchiv.h"
#include "analyser/history/ziehungsaustausch.h"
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
const QDate kHeute = kErster.addDays(kTage - 1);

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
    server();
    for (auto _ : state) {
        TempEnvironment env;
        TAktualisierung aktualisierung{TZiehungsArchiv(env.path(QStringLiteral("ZahlenTir7.dat")))};
        QEventLoop schleife;
        QObject::connect(&aktualisierung, &TAktualisierung::beendet, &schleife, &QEventLoop::quit);
        aktualisierung.starten({server().basisAdresse(), {}, {}, kHeute});
        if (aktualisierung.laeuft()) schleife.exec();
    }
    state.SetItemsProcessed(state.iterations() * kTage);
    state.SetLabel("requests");
}
BENCHMARK(BM_AufholenVomLeerenArchiv)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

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
            antwort->deleteLater();
        }
    }
    state.SetItemsProcessed(state.iterations() * kTage);
    state.SetLabel("requests");
}
BENCHMARK(BM_BlosserClient)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

QString importdatei(const TempEnvironment& env) {
    const QString csv = env.path(QStringLiteral("ziehungen.csv"));
    const QString dat = env.path(QStringLiteral("quelle.dat"));
    Fixtures::writeBytes(dat, Fixtures::randomHistory(QDate(1955, 10, 9), 10000));
    QList<TZiehung> alle;
    (void)TZiehungsArchiv(dat).Durchlaufen({}, [&](const TZiehung& z) { alle << z; });
    (void)ZiehungsAustausch::schreiben(csv, alle);
    return csv;
}

void BM_Import10000(benchmark::State& state) {
    TempEnvironment env;
    const QString csv = importdatei(env);
    const QString ziel = env.path(QStringLiteral("ZahlenTir7.dat"));
    for (auto _ : state) {
        QFile::remove(ziel);
        const auto zeilen = TextFile::readLines(csv);
        const TImportErgebnis e = ZiehungsAustausch::lesen(zeilen.value);
        (void)TZiehungsArchiv(ziel).Zusammenfuehren(e.ziehungen);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Import10000)->Unit(benchmark::kMillisecond);

// Reading the file and turning every field into a number, nothing more.
void BM_BlossesParsen10000(benchmark::State& state) {
    TempEnvironment env;
    const QString csv = importdatei(env);
    for (auto _ : state) {
        QFile datei(csv);
        datei.open(QIODevice::ReadOnly);
        long summe = 0;
        for (const QByteArray& zeile : datei.readAll().split('\n')) {
            for (const QByteArray& feld : zeile.trimmed().split(';')) summe += feld.toInt();
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_BlossesParsen10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("ZAHLORAK_SOURCE_DIR")) qputenv("ZAHLORAK_SOURCE_DIR", ZAHLORAK_SOURCE_DIR_DEFAULT);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
