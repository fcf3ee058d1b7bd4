/*
 * Spends a byte budget on writes passed to QFile; the write that overruns it stores only the part
 * that fits and returns -1.
 */
#include "tests/support/failingfile.h"

FailingFile::FailingFile(const QString& name, qint64 failAfterBytes)
    : QFile(name), m_remaining(failAfterBytes) {}

qint64 FailingFile::writeData(const char* data, qint64 len) {
    if (len > m_remaining) {
        if (m_remaining > 0) QFile::writeData(data, m_remaining);
        // With nothing left, each later non-empty write fails too.
        m_remaining = 0;
        setErrorString(QStringLiteral("Auf dem Gerät ist kein Speicherplatz mehr verfügbar"));
        return -1;
    }
    m_remaining -= len;
    return QFile::writeData(data, len);
}
