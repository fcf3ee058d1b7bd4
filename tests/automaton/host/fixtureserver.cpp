/*
 * Runs the Python web server as a child process and turns its standard output into a port number
 * and a request log. The constructor starts the script on a temporary folder and reads the port
 * from the first line; later lines are sorted by readLog() into page requests and posted forms.
 * Both lists grow until forgetRequests() empties them, and the public readers first fetch what the
 * pipe holds.
 */
#include "tests/automaton/host/fixtureserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

namespace {

std::unique_ptr<FixtureServer> g_gemeinsam;

}  // namespace

FixtureServer& FixtureServer::shared() {
    if (!g_gemeinsam) {
        g_gemeinsam = std::make_unique<FixtureServer>();
        // The server process goes with the application, before Qt does.
        qAddPostRoutine([] { g_gemeinsam.reset(); });
    }
    return *g_gemeinsam;
}

FixtureServer::FixtureServer() {
    const QString skript =
        qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tools/fixture_webserver.py");
    // The interpreter in /usr/bin is preferred; only if there is none is the PATH searched.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Error output goes straight to the test's own, so it cannot mix with the protocol lines on
    // standard output.
    m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_prozess.start(python, {skript, m_ordner.path()});
    if (!m_prozess.waitForStarted(10000)) return;
    // The first line is "PORT <n>".
    while (!m_prozess.canReadLine() && m_prozess.waitForReadyRead(10000)) {
    }
    const QByteArray zeile = m_prozess.readLine().trimmed();
    // "PORT 8123" gives 8123. Without such a line the port stays 0 and running() is false.
    if (zeile.startsWith("PORT ")) m_port = zeile.mid(5).toInt();
}

FixtureServer::~FixtureServer() {
    m_prozess.kill();
    m_prozess.waitForFinished(5000);
}

void FixtureServer::page(const QString& name, const QString& html) const {
    QFile datei(m_ordner.path() + QLatin1Char('/') + name);
    QDir().mkpath(QFileInfo(datei.fileName()).absolutePath());
    if (datei.open(QIODevice::WriteOnly)) datei.write(html.toUtf8());
}

QString FixtureServer::url(const QString& name) const {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(name);
}

void FixtureServer::readLog() {
    while (m_prozess.canReadLine()) {
        const QString zeile = QString::fromUtf8(m_prozess.readLine()).trimmed();
        if (zeile.startsWith(QLatin1String("GET "))) m_anfragen << zeile.mid(4);
        if (zeile.startsWith(QLatin1String("POST "))) m_formulare << zeile.mid(5);
    }
}

QStringList FixtureServer::requests() {
    // Whatever the server has written by now; it announces a request before
    // it answers, so a page that has loaded is in the log.
    m_prozess.waitForReadyRead(0);
    readLog();
    return m_anfragen;
}

QStringList FixtureServer::posts() {
    requests();
    return m_formulare;
}

void FixtureServer::forgetRequests() {
    // Fetches pending lines first, otherwise they would turn up after the clearing.
    requests();
    m_anfragen.clear();
    m_formulare.clear();
}
