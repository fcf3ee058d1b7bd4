/*
 * Seals a folder against writing while the object lives, by a bind mount as root and by mode bits
 * otherwise, then checks that the seal holds. The destructor undoes whichever way was taken.
 */
#include "tests/support/readonlyfolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

ReadOnlyFolder::ReadOnlyFolder(const QString& folder) : m_folder(folder) {
    const QByteArray path = QFile::encodeName(folder);
    if (::geteuid() == 0) {
        if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0) {
            m_reason = QStringLiteral("cannot bind %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        // Set before the remount, so that the destructor detaches the bind mount even if the
        // remount fails.
        m_mounted = true;
        // Linux ignores MS_RDONLY on the call that creates a bind mount, so a second call has to
        // apply it.
        if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            m_reason = QStringLiteral("cannot make %1 read-only: %2")
                           .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
    } else if (::chmod(path.constData(), 0555) != 0) {
        m_reason = QStringLiteral("cannot protect %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Successful calls are not taken as proof; the folder is probed for write access.
    m_sealed = ::access(path.constData(), W_OK) != 0;
    if (!m_sealed) m_reason = QStringLiteral("%1 stays writable").arg(folder);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    const QByteArray path = QFile::encodeName(m_folder);
    if (m_mounted) ::umount2(path.constData(), MNT_DETACH);
    else ::chmod(path.constData(), 0755);
}
