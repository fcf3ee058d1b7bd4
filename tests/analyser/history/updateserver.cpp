/*
 * Runs the Python update server as a child process and talks to it through files and its standard
 * output. Answers are written as files into a temporary folder; the port and the request log come
 * back as lines of text.
 */
#include "tests/analyser/history/updateserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <memory>

namespace {
std::unique_ptr<UpdateServer> g_gemeinsam;
}  // namespace

UpdateServer& UpdateServer::shared() {
    if (!g_gemeinsam) {
        g_gemeinsam = std::make_unique<UpdateServer>();
        // Qt runs this routine when the application object is destroyed, so the process ends
        // before static destruction, while Qt still works.
        qAddPostRoutine([] { g_gemeinsam.reset(); });
    }
    return *g_gemeinsam;
}

UpdateServer::UpdateServer() {
    QDir(m_ordner.path()).mkdir(QStringLiteral("antworten"));
    const QString skript = qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tools/update_server.py");
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_prozess.start(python, {skript, QStringLiteral("--antworten"), m_ordner.filePath(QStringLiteral("antworten")),
                             historie()});
    if (!m_prozess.waitForStarted(10000)) return;
    // Ends when a whole line is there or when 10 seconds bring no new output. Without a "PORT n"
    // line m_port stays 0 and running() is false.
    while (!m_prozess.canReadLine() && m_prozess.waitForReadyRead(10000)) {
    }
    const QByteArray zeile = m_prozess.readLine().trimmed();
    if (zeile.startsWith("PORT ")) m_port = zeile.mid(5).toInt();
}

UpdateServer::~UpdateServer() {
    m_prozess.kill();
    m_prozess.waitForFinished(5000);
}

void UpdateServer::antwort(const QDate& tag, const QByteArray& kopf, const QByteArray& body) const {
    QFile datei(m_ordner.filePath(QStringLiteral("antworten/%1.txt").arg(tag.toString(QStringLiteral("yyyyMMdd")))));
    // For 13 March 2024 this is 20240313.txt. An empty header still leaves the blank line before
    // the body.
    if (datei.open(QIODevice::WriteOnly)) datei.write(kopf + "\n\n" + body);
}

void UpdateServer::zuruecksetzen() {
    QDir antworten(m_ordner.filePath(QStringLiteral("antworten")));
    for (const QString& name : antworten.entryList(QDir::Files)) antworten.remove(name);
    QFile::remove(historie());
    // Fetches lines the server has already printed, so that they are cleared here and not counted
    // after the reset.
    requests();
    m_anfragen.clear();
}

QStringList UpdateServer::requests() {
    m_prozess.waitForReadyRead(0);
    while (m_prozess.canReadLine()) {
        const QString zeile = QString::fromUtf8(m_prozess.readLine()).trimmed();
        if (zeile.startsWith(QLatin1String("GET "))) m_anfragen << zeile.mid(4);
    }
    return m_anfragen;
}
