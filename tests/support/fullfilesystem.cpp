/*
 * Mounts a size-limited tmpfs over a temporary folder, fills it through a filler file and can
 * point TMPDIR at it. The constructor either mounts or leaves a reason, and the destructor undoes
 * the environment change and the mount.
 */
#include "tests/support/fullfilesystem.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

FullFileSystem::FullFileSystem(int kilobytes) {
    if (::geteuid() != 0) {
        m_reason = QStringLiteral("mounting a small file system needs root");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_reason = QStringLiteral("cannot mount tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

FullFileSystem::~FullFileSystem() {
    if (m_tmpdirSet) {
        if (m_oldTmpdir) qputenv("TMPDIR", *m_oldTmpdir);
        else qunsetenv("TMPDIR");
    }
    // MNT_DETACH works even while files there are still open. This body runs before m_dir is
    // destroyed, so the mount is gone when QTemporaryDir removes the folder.
    if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString FullFileSystem::folder() const { return m_dir.path() + QLatin1Char('/'); }

void FullFileSystem::fill(qint64 leaveBytes) {
    QFile filler(folder() + QStringLiteral("filler"));
    // Unbuffered, because QFile's own buffer would accept bytes and report success on a full disk.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last partial block: byte by byte until nothing fits.
    while (filler.write("x", 1) == 1) {
    }
    if (leaveBytes > 0) filler.resize(std::max<qint64>(0, filler.size() - leaveBytes));
}

void FullFileSystem::becomeFullTempFolder(qint64 leaveBytes) {
    fill(leaveBytes);
    // Saved on the first call only; a second would record this folder as the old value. An empty
    // m_oldTmpdir means TMPDIR was unset.
    if (!m_tmpdirSet && qEnvironmentVariableIsSet("TMPDIR")) m_oldTmpdir = qgetenv("TMPDIR");
    m_tmpdirSet = true;
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
}
