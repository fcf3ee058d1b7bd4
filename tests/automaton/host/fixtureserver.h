#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The loopback web server of tools/fixture_webserver.py on a free port,
// serving the pages a test writes into its folder. Lives as long as the object.
class FixtureServer {
public:
    FixtureServer();
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    bool running() const { return m_port > 0; }
    // Writes a page (UTF-8) into the served folder.
    void page(const QString& name, const QString& html) const;
    // "http://127.0.0.1:<port>/<name>".
    QString url(const QString& name) const;

private:
    QTemporaryDir m_ordner;
    QProcess m_prozess;
    int m_port = 0;
};
