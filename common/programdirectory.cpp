#include "common/programdirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

struct Program {
    const char* overrideVariable;
    const char* name;       // the folder in the user's data folder
    const char* shareName;  // the folder in the installed share folder
};
constexpr Program kPrograms[] = {
    {"TIRELO7_HOME", "Tirelo7", "tirelo7"},
    {"PAGOREX_HOME", "Pagorex", "pagorex"},
};

// Folders the user works in that come with samples: a data folder without
// one gets a copy, so the samples can be changed like the user's own. (The
// browser engine may have made the data folder itself before.)
const char* const kSampleFolders[] = {"Script"};

QString withSlash(const QString& folder) {
    QString dir = QDir::cleanPath(QDir(folder).absolutePath());
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

// The user's own right to write, which is what matters for root on a
// read-only mount too (unlike the permission bits).
bool writable(const QString& folder) { return ::access(QFile::encodeName(folder).constData(), W_OK) == 0; }

void copyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
        QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    }
}

}  // namespace

ProgramFolders::ProgramFolders(Places places) : m_places(std::move(places)) {}

ProgramFolders ProgramFolders::current(const char* overrideVariable) {
    QString name = QCoreApplication::applicationName();
    QString shareName = name.toLower();
    for (const Program& p : kPrograms) {
        if (qstrcmp(p.overrideVariable, overrideVariable) == 0) {
            name = QString::fromLatin1(p.name);
            shareName = QString::fromLatin1(p.shareName);
        }
    }
    const QString exe = QCoreApplication::applicationDirPath();
    return ProgramFolders({qEnvironmentVariable(overrideVariable), exe,
                           exe + QStringLiteral("/" ZAHLORAK_SHARE_FROM_BIN "/") + shareName,
                           QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                               QStringLiteral("/Valdrup/") + name});
}

// An installation keeps its delivered files in share/, which a build or a
// portable copy does not have: there the files live beside the executable.
bool ProgramFolders::installed() const { return QFileInfo(m_places.installedShare).isDir(); }

QString ProgramFolders::deliveredFolder() const {
    return withSlash(installed() ? m_places.installedShare : m_places.executableFolder);
}

QString ProgramFolders::dataFolder() const {
    if (!m_places.overrideFolder.isEmpty()) return withSlash(m_places.overrideFolder);
    if (!installed() && writable(m_places.executableFolder)) return withSlash(m_places.executableFolder);
    const QString data = withSlash(m_places.userData);
    QDir().mkpath(data);
    for (const char* sample : kSampleFolders) {
        const QString from = deliveredFolder() + QLatin1String(sample);
        const QString to = data + QLatin1String(sample);
        if (!QFileInfo(to).isDir() && QFileInfo(from).isDir()) copyFolder(from, to);
    }
    return data;
}

QString ProgramFolders::resource(const QString& relative) const {
    const QString own = dataFolder() + relative;
    if (QFileInfo::exists(own)) return own;
    const QString delivered = deliveredFolder() + relative;
    return QFileInfo::exists(delivered) ? delivered : own;
}

QString programDirectory(const char* overrideVariable) {
    return ProgramFolders::current(overrideVariable).dataFolder();
}

QString resourcePath(const char* overrideVariable, const QString& relative) {
    return ProgramFolders::current(overrideVariable).resource(relative);
}
