/*
 * Replaces a file through a copy made beside it. write() resolves a link, fills a temporary file,
 * readies it with prepareCopy(), closes it and renames it with moveOver(). Errors travel as errno
 * numbers, with 0 for success; after a failure the rename is skipped or has failed, and the
 * temporary file is removed.
 */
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

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take fewer bytes than asked: if 4 of 10 go out, the next round starts at
        // byte 4 with 6 left.
        data += written;
        left -= written;
    }
    return true;
}

// New files get the permissions any file created here would get.
mode_t modeForNewFile() {
    // The mask can only be read by setting it, so it is set to 0 and put back at once. A mask of
    // 022 gives 0666 & ~022 = 0644.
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

// Even when the link's target does not exist yet.
QString realTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

int prepareCopy(int fd, const QString& target) {
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Only a member of the group may hand a file to it; the mode still holds.
        }
    } else {
        ::fchmod(fd, modeForNewFile());
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

int moveOver(const QString& copy, const QString& target) {
    if (::rename(QFile::encodeName(copy).constData(), QFile::encodeName(target).constData()) != 0) return errno;
    syncFolder(QFile::encodeName(QFileInfo(target).absolutePath()));
    return 0;
}

IoResult write(const QString& path, const QByteArray& bytes) {
    const QString target = realTarget(path);
    const QFileInfo info(target);
    // The copy must lie in the target's folder, since rename() does not cross file systems;
    // mkstemp() needs the six X at the end and overwrites them with the name it chose.
    const QString pattern = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX");
    QByteArray temporary = QFile::encodeName(pattern);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return IoResult::failure(describe(path, errno));

    int error = writeAll(fd, bytes) ? prepareCopy(fd, target) : errno;
    // The descriptor is closed after a failure too, but an error from close() counts only when
    // nothing failed earlier, so the first cause is reported.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) error = moveOver(QFile::decodeName(temporary), target);
    if (error != 0) {
        ::unlink(temporary.constData());
        return IoResult::failure(describe(path, error));
    }
    return IoResult::success();
}

}  // namespace AtomicFile
