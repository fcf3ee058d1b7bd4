#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throw-away program directory and config folder for one test: sets
// TIRELO7_HOME, PAGOREX_HOME and XDG_CONFIG_HOME while it lives and puts the
// old values back afterwards.
class TempEnvironment {
public:
    TempEnvironment();
    ~TempEnvironment();
    TempEnvironment(const TempEnvironment&) = delete;
    TempEnvironment& operator=(const TempEnvironment&) = delete;

    // Both end in '/'.
    QString programDir() const;
    QString configDir() const;
    QString path(const QString& name) const { return programDir() + name; }

    // Copies the program's delivered data (language files, sounds) from the
    // build's bin folder, so windows find them as they would installed.
    void installProgramData(const QString& subfolder) const;

private:
    QTemporaryDir m_root;
    QByteArray m_oldHome, m_oldPagorexHome, m_oldConfig;
    bool m_hadHome, m_hadPagorexHome, m_hadConfig;
};
