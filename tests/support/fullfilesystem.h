#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A real, tiny file system (tmpfs) mounted for one test, so that a write can
// meet a full disk for real. Mounting needs root; elsewhere `mounted()` is
// false and the test skips with `reason()`.
class FullFileSystem {
public:
    explicit FullFileSystem(int kilobytes = 64);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    // The mounted folder, ending in '/'.
    QString folder() const;
    // Takes every free byte but `leaveBytes`, so that a larger write fails
    // with "No space left on device" after part of it went through.
    void fill(qint64 leaveBytes = 0);
    // Fills the disk as fill() does and makes it the temporary folder of the
    // process (TMPDIR) until this object goes: a full /tmp for the programs.
    void becomeFullTempFolder(qint64 leaveBytes = 0);

private:
    QTemporaryDir m_dir;
    std::optional<QByteArray> m_oldTmpdir;
    bool m_tmpdirSet = false;
    bool m_mounted = false;
    QString m_reason;
};
