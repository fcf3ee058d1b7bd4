#pragma once

#include <QFile>

// A file that accepts the first N bytes written to it and then fails with
// "disk full", for testing that a failed write loses nothing.
class FailingFile : public QFile {
public:
    FailingFile(const QString& name, qint64 failAfterBytes);

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    qint64 m_remaining;
};
