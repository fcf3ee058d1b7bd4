/*
 * Deletes the direct entries of one folder that match the patterns, belong to the current user and
 * have gone unchanged long enough.
 */
#include "common/leftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace Leftovers {

void remove(const QString& folder, const QStringList& patterns) {
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-kStaleSeconds);
    // Hidden is needed for patterns that begin with a dot; symbolic links are left out.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        // An entry changed 59 seconds ago stays, one changed 61 seconds ago goes.
        if (entry.ownerId() != ::getuid() || entry.lastModified().toUTC() > stale) continue;
        if (entry.isDir()) {
            QDir(entry.filePath()).removeRecursively();
        } else {
            QFile::remove(entry.filePath());
        }
    }
}

}  // namespace Leftovers
