/*
 * Runs the Python mail server as a child process and follows it through the lines it prints. The
 * constructor waits for the ports and the certificate, later "MAIL k" lines raise the count, and
 * message k is then read from k.json in the temporary folder. Output is taken in only when a
 * caller asks for the count or a message.
 */
#include "tests/analyser/output/smtpsink.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

std::unique_ptr<SmtpSink> g_gemeinsam;

}  // namespace

SmtpSink& SmtpSink::shared() {
    if (!g_gemeinsam) {
        g_gemeinsam = std::make_unique<SmtpSink>();
        // Ends the server while the application object is being destroyed, not later among the
        // static objects.
        qAddPostRoutine([] { g_gemeinsam.reset(); });
    }
    return *g_gemeinsam;
}

SmtpSink::SmtpSink() {
    const QString skript = qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tools/smtp_sink.py");
    // The system's Python, which has the packages the set-up installed.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_prozess.start(python, {skript, m_ordner.path(), QLatin1String(Benutzer), QLatin1String(Passwort)});
    if (!m_prozess.waitForStarted(10000)) return;
    while (m_zertifikat.isEmpty() && m_prozess.waitForReadyRead(20000)) lesen();
}

SmtpSink::~SmtpSink() {
    m_prozess.kill();
    m_prozess.waitForFinished(5000);
}

void SmtpSink::lesen() {
    // Takes complete lines only; a half-received one waits for the next call.
    while (m_prozess.canReadLine()) {
        const QString zeile = QString::fromUtf8(m_prozess.readLine()).trimmed();
        const QStringList teile = zeile.split(u' ');
        if (teile.value(0) == QLatin1String("PORT") && teile.value(1) == QLatin1String("tls")) m_tlsPort = teile.value(2).toInt();
        if (teile.value(0) == QLatin1String("PORT") && teile.value(1) == QLatin1String("plain")) m_plainPort = teile.value(2).toInt();
        if (teile.value(0) == QLatin1String("CERT")) m_zertifikat = zeile.mid(5);
        if (teile.value(0) == QLatin1String("MAIL")) m_anzahl = qMax(m_anzahl, teile.value(1).toInt());
    }
}

int SmtpSink::anzahl() {
    // Picks up waiting output without blocking, so no event loop is needed.
    m_prozess.waitForReadyRead(0);
    lesen();
    return m_anzahl;
}

QJsonObject SmtpSink::nachricht(int k) {
    // The file is opened only after its MAIL line has been read.
    if (!QTest::qWaitFor([&] { return anzahl() >= k; }, 20000)) return {};
    QFile datei(m_ordner.path() + QStringLiteral("/%1.json").arg(k));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(datei.readAll()).object();
}
