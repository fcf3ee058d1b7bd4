/*
 * Builds the German messages for failures on the history file. The overload taking a device works
 * out the cause and leaves the wording to the one taking a text.
 */
#include "analyser/history/satzleser.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

namespace Satzleser {

namespace {
// Less room than a block of the file system: the disk is as good as full.
constexpr qint64 kFastVoll = 64 * 1024;
}  // namespace

QString ioFehler(const QString& datei, const QString& grund) {
    return QStringLiteral("Ein-/Ausgabefehler bei \"%1\": %2").arg(datei, grund);
}

QString ioFehler(const QString& datei, const QFileDevice& device) {
    QString grund = device.errorString();
    // Compared through Qt's own translation, so that the match also holds when Qt's texts are
    // translated. The free space then decides between a full disk and a merely partial write.
    if (device.error() == QFileDevice::WriteError && grund == QIODevice::tr("Unknown error")) {
        const QStorageInfo platz(QFileInfo(datei).absolutePath());
        grund = platz.bytesAvailable() < kFastVoll ? QString::fromLocal8Bit(std::strerror(ENOSPC))
                                                   : QStringLiteral("nur ein Teil wurde geschrieben");
    }
    return ioFehler(datei, grund);
}

QString laengenFehler(const QString& datei, qint64 laenge) {
    return QStringLiteral("Die Datei \"%1\" ist beschädigt: ihre Länge von %2 Bytes ist kein Vielfaches von %3 Bytes.")
        .arg(datei)
        .arg(laenge)
        .arg(TZiehung::RecordSize);
}

}  // namespace Satzleser
