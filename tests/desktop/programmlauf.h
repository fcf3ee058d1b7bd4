#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A private user for the programs: home, settings, data and runtime folders
// of its own, windows off screen, no portable folder set.
class Benutzer {
public:
    Benutzer();
    // Ends what still runs.
    ~Benutzer();
    Benutzer(const Benutzer&) = delete;
    Benutzer& operator=(const Benutzer&) = delete;

    QString ordner(const QString& name) const { return m_root.path() + QLatin1Char('/') + name + QLatin1Char('/'); }
    QString einstellungen() const { return ordner(QStringLiteral("config")) + QStringLiteral("Valdrup/"); }
    QString daten(const QString& programm) const {
        return ordner(QStringLiteral("data")) + QStringLiteral("Valdrup/") + programm + QLatin1Char('/');
    }
    QProcessEnvironment& umgebung() { return m_umgebung; }

    // Starts `programm` with `argumente`; the process ends with the test.
    QProcess& starten(const QString& programm, const QStringList& argumente = {});
    // Runs it to its end (at most a minute).
    QProcess& laufen(const QString& programm, const QStringList& argumente = {});

private:
    QTemporaryDir m_root;
    QProcessEnvironment m_umgebung;
    std::vector<std::unique_ptr<QProcess>> m_prozesse;
};

// The programs as the build made them.
QString gebaut(const QString& programm);
// Waits up to a minute for the file.
bool erscheint(const QString& pfad);
// Sends `signal` and waits for the end; true when the program ended by
// itself with exit code 0.
bool beendet(QProcess& prozess, int signal);
QString ausgabe(QProcess& prozess);
// Waits up to a minute for Pagorex's bus name, which it takes once its
// window is made; another Pagorex of the suite may hold the plain one.
bool amBus(QProcess& pagorex);
