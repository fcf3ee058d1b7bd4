/*
 * Starts programs as child processes with an environment that leads into a temporary folder, and
 * offers the waits the tests are built on. The constructor prepares folders and variables,
 * starten() hands a copy of that environment to each process, and the destructor ends what still
 * runs. Changes made through umgebung() therefore reach only processes started afterwards. The
 * free functions wait for a sign of life, such as a file or a bus name, or for a clean end.
 */
#include "tests/desktop/programmlauf.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>

namespace {
// In milliseconds, the limit for each single wait and not for a whole test.
constexpr int kMinute = 60000;
}

Benutzer::Benutzer() : m_umgebung(QProcessEnvironment::systemEnvironment()) {
    for (const char* name : {"home", "config", "data", "runtime"}) QDir().mkpath(ordner(QString::fromLatin1(name)));
    // The XDG rules want the runtime folder open to its owner alone, mode 0700.
    QFile::setPermissions(ordner(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner);
    m_umgebung.insert(QStringLiteral("HOME"), ordner(QStringLiteral("home")));
    m_umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner(QStringLiteral("config")));
    m_umgebung.insert(QStringLiteral("XDG_DATA_HOME"), ordner(QStringLiteral("data")));
    m_umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), ordner(QStringLiteral("runtime")));
    m_umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Set in the developer's own shell, these would come along with the system environment and
    // send the programs to a folder outside the test's.
    m_umgebung.remove(QStringLiteral("TIRELO7_HOME"));
    m_umgebung.remove(QStringLiteral("PAGOREX_HOME"));
}

Benutzer::~Benutzer() {
    for (auto& prozess : m_prozesse) {
        if (prozess->state() == QProcess::NotRunning) continue;
        // Runs before the members are destroyed, so the processes are gone before their folders
        // are removed.
        prozess->kill();
        prozess->waitForFinished(kMinute);
    }
}

QProcess& Benutzer::starten(const QString& programm, const QStringList& argumente) {
    auto prozess = std::make_unique<QProcess>();
    prozess->setProcessEnvironment(m_umgebung);
    prozess->start(programm, argumente);
    prozess->waitForStarted(kMinute);
    // The vector owns pointers, so a reference returned earlier stays valid when a later start
    // makes the vector grow.
    m_prozesse.push_back(std::move(prozess));
    return *m_prozesse.back();
}

QProcess& Benutzer::laufen(const QString& programm, const QStringList& argumente) {
    QProcess& prozess = starten(programm, argumente);
    prozess.waitForFinished(kMinute);
    return prozess;
}

QString gebaut(const QString& programm) { return qEnvironmentVariable("ZAHLORAK_BIN_DIR") + QLatin1Char('/') + programm; }

bool erscheint(const QString& pfad) {
    return QTest::qWaitFor([&] { return QFileInfo::exists(pfad); }, kMinute);
}

bool beendet(QProcess& prozess, int signal) {
    ::kill(static_cast<pid_t>(prozess.processId()), signal);
    // A program that the signal itself kills has a CrashExit; it must catch the signal and leave
    // with code 0 to pass.
    return prozess.waitForFinished(kMinute) && prozess.exitStatus() == QProcess::NormalExit &&
           prozess.exitCode() == 0;
}

QString ausgabe(QProcess& prozess) {
    // Takes what has arrived since the last read, standard output first and errors after it, so
    // the order in time is lost.
    return QString::fromLocal8Bit(prozess.readAllStandardOutput() + prozess.readAllStandardError());
}

bool amBus(QProcess& pagorex) {
    const QString pid = QString::number(pagorex.processId());
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // Without a session bus there is nothing to wait for.
    if (!bus) return false;
    return QTest::qWaitFor(
        [&] {
            for (const QString& name : {QStringLiteral("org.valdrup.Pagorex"), QStringLiteral("org.valdrup.Pagorex_") + pid}) {
                // Comparing the process id keeps another instance from being taken for this one.
                // For process 4711 the names tried are org.valdrup.Pagorex and
                // org.valdrup.Pagorex_4711, and 4711 must own the one found.
                if (bus->isServiceRegistered(name) && QString::number(bus->servicePid(name).value()) == pid) return true;
            }
            return false;
        },
        kMinute);
}
