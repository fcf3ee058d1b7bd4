#pragma once

#include <QString>

// Makes a folder one the test process cannot write, for real: for root (who
// may write anything the permission bits forbid) a read-only bind mount of
// the folder onto itself, for everybody else the permission bits. When
// neither works `sealed()` is false and the test skips with `reason()`.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool sealed() const { return m_sealed; }
    QString reason() const { return m_reason; }

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_sealed = false;
    QString m_reason;
};
