#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The loopback web server of tools/fixture_webserver.py on a free port,
// serving the pages tests write into its folder, with a log of the requests
// that reached it. One per test program (shared()): starting the server
// once is what makes the browser tests cheap to run case by case.
class FixtureServer {
public:
    // Started at the first call, stopped when the application goes.
    static FixtureServer& shared();

    FixtureServer();
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    bool running() const { return m_port > 0; }
    // Writes a page (UTF-8) into the served folder.
    void page(const QString& name, const QString& html) const;
    // "http://127.0.0.1:<port>/<name>".
    QString url(const QString& name) const;

    // The paths with query ("/langsam.html?verzoegerung=500") of the requests
    // since the last forgetRequests(), in the order they arrived.
    QStringList requests();
    // How often a path was asked for.
    int requestCount(const QString& pathAndQuery) { return static_cast<int>(requests().count(pathAndQuery)); }
    // The same for the forms posted (the server answers each with a redirect).
    QStringList posts();
    void forgetRequests();

private:
    void readLog();

    QTemporaryDir m_ordner;
    QProcess m_prozess;
    int m_port = 0;
    QStringList m_anfragen;
    QStringList m_formulare;
};
