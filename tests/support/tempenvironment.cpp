/*
 * Gives a test its own program and config folders below one temporary root and points three
 * environment variables at them; both home variables share the program folder. The old values are
 * saved before anything is changed and put back before the root folder is removed. Code that reads
 * these variables earlier still sees the old folders.
 */
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
// qgetenv returns empty bytes for an unset variable and for an empty one, so the flag decides
// between setting and unsetting.
void restore(const char* name, bool had, const QByteArray& value) {
    if (had) qputenv(name, value);
    else qunsetenv(name);
}
}  // namespace

TempEnvironment::TempEnvironment()
    : m_oldHome(qgetenv("TIRELO7_HOME")),
      m_oldPagorexHome(qgetenv("PAGOREX_HOME")),
      m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
      m_hadHome(qEnvironmentVariableIsSet("TIRELO7_HOME")),
      m_hadPagorexHome(qEnvironmentVariableIsSet("PAGOREX_HOME")),
      m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    QDir(m_root.path()).mkpath(QStringLiteral("program"));
    QDir(m_root.path()).mkpath(QStringLiteral("config"));
    qputenv("TIRELO7_HOME", QFile::encodeName(programDir()));
    qputenv("PAGOREX_HOME", QFile::encodeName(programDir()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.path() + QStringLiteral("/config")));
}

TempEnvironment::~TempEnvironment() {
    restore("TIRELO7_HOME", m_hadHome, m_oldHome);
    restore("PAGOREX_HOME", m_hadPagorexHome, m_oldPagorexHome);
    restore("XDG_CONFIG_HOME", m_hadConfig, m_oldConfig);
}

QString TempEnvironment::programDir() const { return m_root.path() + QStringLiteral("/program/"); }

QString TempEnvironment::configDir() const { return m_root.path() + QStringLiteral("/config/"); }

void TempEnvironment::installProgramData(const QString& subfolder) const {
    const QString source = qEnvironmentVariable("ZAHLORAK_BIN_DIR") + QLatin1Char('/') + subfolder;
    // Lists files only; a source folder that does not exist copies nothing.
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Keeps the path below the source: for the subfolder "sounds", a/b.wav lands in
        // program/sounds/a/b.wav.
        const QString target = programDir() + subfolder + QLatin1Char('/') +
                               QDir(source).relativeFilePath(file);
        // QFile::copy does not create folders.
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy does not overwrite either, so a file the test put there earlier stays.
        QFile::copy(file, target);
    }
}
