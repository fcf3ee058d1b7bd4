#include "common/atomicfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString describe(const QString& path, int error) {
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

// The file that is really written: a link's target, even when that does
// not exist yet.
QString realTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// New files get the permissions any file created here would get.
mode_t modeForNewFile() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);  // some file systems cannot sync a folder; the rename stands anyway
    ::close(fd);
}

}  // namespace

namespace AtomicFile {

IoResult write(const QString& path, const QByteArray& bytes) {
    const QString target = realTarget(path);
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                             QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return IoResult::failure(describe(path, errno));

    struct stat old {};
    const bool existed = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (existed) {
        ::fchmod(fd, old.st_mode & 07777);
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Only the group's owner may hand a file to it; the mode still holds.
        }
    } else {
        ::fchmod(fd, modeForNewFile());
    }

    int error = 0;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return IoResult::failure(describe(path, error));
    }
    syncFolder(folder);
    return IoResult::success();
}

}  // namespace AtomicFile
