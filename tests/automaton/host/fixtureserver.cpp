#include "tests/automaton/host/fixtureserver.h"

#include <QFile>
#include <QStandardPaths>

FixtureServer::FixtureServer() {
    const QString skript =
        qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tools/fixture_webserver.py");
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_prozess.start(python, {skript, m_ordner.path()});
    if (!m_prozess.waitForStarted(10000)) return;
    // The first line is "PORT <n>".
    while (!m_prozess.canReadLine() && m_prozess.waitForReadyRead(10000)) {
    }
    const QByteArray zeile = m_prozess.readLine().trimmed();
    if (zeile.startsWith("PORT ")) m_port = zeile.mid(5).toInt();
}

FixtureServer::~FixtureServer() {
    m_prozess.kill();
    m_prozess.waitForFinished(5000);
}

void FixtureServer::page(const QString& name, const QString& html) const {
    QFile datei(m_ordner.path() + QLatin1Char('/') + name);
    if (datei.open(QIODevice::WriteOnly)) datei.write(html.toUtf8());
}

QString FixtureServer::url(const QString& name) const {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(name);
}
