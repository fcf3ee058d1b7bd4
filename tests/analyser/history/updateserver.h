#pragma once

#include <QDate>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// tools/update_server.py on a free loopback port, serving the draws of a
// history file in its own folder, with per-day answers the test writes and
// a log of the requests that reached it. One per test program (shared()).
class UpdateServer {
public:
    static UpdateServer& shared();

    UpdateServer();
    ~UpdateServer();
    UpdateServer(const UpdateServer&) = delete;
    UpdateServer& operator=(const UpdateServer&) = delete;

    bool running() const { return m_port > 0; }
    int port() const { return m_port; }
    QString basisAdresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // The history file the server answers from.
    QString historie() const { return m_ordner.filePath(QStringLiteral("ZahlenTir7.dat")); }

    // The answer for one day: "Status: 404 Not Found", "Verzoegerung: ms"
    // header lines, then the body.
    void antwort(const QDate& tag, const QByteArray& kopf, const QByteArray& body) const;
    // Forgets every per-day answer, the served draws and the log.
    void zuruecksetzen();

    // "<target>\t<Accept>\t<User-Agent>\t<client port>" of each request
    // since the last reset.
    QStringList requests();

private:
    QTemporaryDir m_ordner;
    QProcess m_prozess;
    int m_port = 0;
    QStringList m_anfragen;
};
