#include "analyser/history/satzleser.h"

namespace Satzleser {

QString ioFehler(const QString& datei, const QString& grund) {
    return QStringLiteral("Ein-/Ausgabefehler bei \"%1\": %2").arg(datei, grund);
}

QString laengenFehler(const QString& datei, qint64 laenge) {
    return QStringLiteral("Die Datei \"%1\" ist beschädigt: ihre Länge von %2 Bytes ist kein Vielfaches von %3 Bytes.")
        .arg(datei)
        .arg(laenge)
        .arg(TZiehung::RecordSize);
}

}  // namespace Satzleser
