#include "automaton/fernbrowser/chromiumprocess.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace {

// The port Chromium chose, from the file it writes into its profile once it listens.
quint16 aktiverPort(const QString& profil) {
    QFile datei(QDir(profil).filePath(QStringLiteral("DevToolsActivePort")));
    if (!datei.open(QIODevice::ReadOnly)) return 0;
    bool ok = false;
    const uint port = QString::fromLatin1(datei.readLine()).trimmed().toUInt(&ok);
    return ok && port > 0 && port <= 0xFFFF ? static_cast<quint16>(port) : 0;
}

}  // namespace

ChromiumProcess::ChromiumProcess() = default;

ChromiumProcess::~ChromiumProcess() { beenden(0); }

QStringList ChromiumProcess::argumente(const QString& profil, const QUrl& seite, const QRect& fenster) {
    QStringList a{QStringLiteral("--user-data-dir=") + profil,
                  // Port 0: the system picks a free one; the browser names it in its profile.
                  QStringLiteral("--remote-debugging-port=0"),
                  QStringLiteral("--remote-debugging-address=127.0.0.1"),
                  QStringLiteral("--no-first-run"),
                  QStringLiteral("--no-default-browser-check"),
                  // A keyring prompt would hold the start up.
                  QStringLiteral("--password-store=basic"),
                  QStringLiteral("--window-position=%1,%2").arg(fenster.x()).arg(fenster.y()),
                  QStringLiteral("--window-size=%1,%2").arg(fenster.width()).arg(fenster.height()),
                  QStringLiteral("--app=") + seite.toString(QUrl::FullyEncoded)};
    // Chromium refuses to run as root with its sandbox; there is no user to
    // protect from the page then anyway. Its warning bar about that would
    // push the page down, away from the positions click lines aim at.
    if (::geteuid() == 0) a << QStringLiteral("--no-sandbox") << QStringLiteral("--test-type");
    return a;
}

IoResult ChromiumProcess::start(const QString& programm, const QUrl& seite, const QRect& fenster, int wartezeitMs) {
    const QString pfad =
        QFileInfo(programm).isAbsolute() ? programm : QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty() || !QFileInfo(pfad).isExecutable()) {
        return IoResult::failure(QStringLiteral("Der Browser \"%1\" wurde nicht gefunden.").arg(programm));
    }
    if (!m_profil.isValid()) {
        return IoResult::failure(QStringLiteral("Kein Ordner für das Browserprofil: ") + m_profil.errorString());
    }
    m_prozess.setProgram(pfad);
    m_prozess.setArguments(argumente(m_profil.path(), seite, fenster));
    m_prozess.setStandardOutputFile(QProcess::nullDevice());
    m_prozess.setStandardErrorFile(QProcess::nullDevice());
    // A group of its own: the helpers it starts (renderers, crash handler)
    // end with it, whatever state it ends in.
    m_prozess.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_prozess.start();
    if (!m_prozess.waitForStarted(wartezeitMs)) {
        return IoResult::failure(pfad + QStringLiteral(": ") + m_prozess.errorString());
    }
    m_gruppe = static_cast<qint64>(m_prozess.processId());

    QEventLoop schleife;
    QTimer nachsehen;
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&nachsehen, &QTimer::timeout, &schleife, [&] {
        m_port = aktiverPort(m_profil.path());
        if (m_port || !running()) schleife.quit();
    });
    QObject::connect(&uhr, &QTimer::timeout, &schleife, &QEventLoop::quit);
    nachsehen.start(50);
    uhr.start(wartezeitMs);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    if (m_port) return IoResult::success();
    const bool lief = running();
    beenden(0);
    return IoResult::failure(lief ? pfad + QStringLiteral(" meldet keinen DevTools-Port.")
                                  : pfad + QStringLiteral(" wurde beendet, bevor er bereit war."));
}

void ChromiumProcess::beenden(int wartezeitMs) {
    if (running() && !(wartezeitMs > 0 && m_prozess.waitForFinished(wartezeitMs))) {
        m_prozess.terminate();
        if (!m_prozess.waitForFinished(5000)) {
            m_prozess.kill();
            m_prozess.waitForFinished(5000);
        }
    }
    if (m_gruppe > 0) {
        ::kill(static_cast<pid_t>(-m_gruppe), SIGKILL);
        m_gruppe = 0;
    }
}
