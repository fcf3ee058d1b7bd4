#pragma once

#include "common/ioresult.h"

#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// A Chromium of our own: a throw-away profile, remote debugging on a free
// loopback port, one app window without tool bars at a given place. The
// process and its profile go when this object goes.
class ChromiumProcess {
public:
    static constexpr int kStartWartezeitMs = 20000;

    ChromiumProcess();
    ~ChromiumProcess();
    ChromiumProcess(const ChromiumProcess&) = delete;
    ChromiumProcess& operator=(const ChromiumProcess&) = delete;

    // `programm` is a path or a name looked up on PATH. Returns once the
    // browser listens for DevTools, or fails (and nothing is left running).
    IoResult start(const QString& programm, const QUrl& seite, const QRect& fenster,
                   int wartezeitMs = kStartWartezeitMs);
    bool running() const { return m_prozess.state() != QProcess::NotRunning; }
    quint16 port() const { return m_port; }
    // Waits for the browser to end by itself (after it was told to close),
    // then ends it.
    void beenden(int wartezeitMs = 5000);

    // The arguments a start passes (without the program).
    static QStringList argumente(const QString& profil, const QUrl& seite, const QRect& fenster);

private:
    QTemporaryDir m_profil;
    QProcess m_prozess;
    quint16 m_port = 0;
    qint64 m_gruppe = 0;  // its process group
};
