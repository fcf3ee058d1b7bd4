/*
 * Writes log entries to disk as one JSON line each; oeffnen and neu differ in how they open the
 * file, and schreibe flushes after each entry.
 */
#include "automaton/script/tprotokolldatei.h"

#include <QFileInfo>

IoResult TProtokolldatei::oeffnen(TProtokolldatei& datei, const QString& pfad, qint64 hoechstens) {
    const QFileInfo info(pfad);
    // QFileInfo gives size 0 for a missing file, so nothing is renamed then.
    if (hoechstens > 0 && info.size() > hoechstens) {
        const QString alt = pfad + QStringLiteral(".1");
        // QFile::rename does not overwrite, so an older .1 has to go first.
        QFile::remove(alt);
        QFile::rename(pfad, alt);
    }
    return datei.oeffne(pfad, QIODevice::WriteOnly | QIODevice::Append);
}

IoResult TProtokolldatei::neu(TProtokolldatei& datei, const QString& pfad) {
    return datei.oeffne(pfad, QIODevice::WriteOnly | QIODevice::Truncate);
}

IoResult TProtokolldatei::oeffne(const QString& pfad, QIODevice::OpenMode art) {
    m_datei.close();
    m_datei.setFileName(pfad);
    if (!m_datei.open(art)) return IoResult::failure(pfad + QStringLiteral(": ") + m_datei.errorString());
    return IoResult::success();
}

IoResult TProtokolldatei::schreibe(const TLaufEintrag& eintrag) {
    const QByteArray zeile = eintrag.json() + '\n';
    // A short write counts as a failure too.
    if (m_datei.write(zeile) != zeile.size() || !m_datei.flush()) {
        return IoResult::failure(m_datei.fileName() + QStringLiteral(": ") + m_datei.errorString());
    }
    return IoResult::success();
}
