#pragma once

#include "analyser/history/tziehung.h"
#include "common/ioresult.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <vector>

namespace Satzleser {

// "Ein-/Ausgabefehler bei <file>: <cause>", the message of every failed
// operation on the history file.
QString ioFehler(const QString& datei, const QString& grund);
// The same with the cause the device reports. A write that went through
// only in part leaves the device without one ("Unknown error"); on a disk
// that is then (nearly) full, that cause is the full disk.
QString ioFehler(const QString& datei, const QFileDevice& device);
// A file whose length is no multiple of the record size.
QString laengenFehler(const QString& datei, qint64 laenge);

}  // namespace Satzleser

// Every reading pass over the history goes through here: the file in large
// blocks into one buffer, each record decoded where it lies, nothing
// allocated per record. The visitor takes the record and its position and
// returns false to stop early. A template, so that a pass's work per record
// is inlined into the loop.
template <typename Besucher>
IoResult SaetzeLesen(const QString& dateiname, Besucher&& besucher) {
    QFile file(dateiname);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return IoResult::failure(Satzleser::ioFehler(dateiname, file.errorString()));
    }
    const qint64 groesse = file.size();
    if (groesse % TZiehung::RecordSize != 0) return IoResult::failure(Satzleser::laengenFehler(dateiname, groesse));
    constexpr qint64 kBlock = TZiehung::RecordSize * 4096;
    std::vector<char> puffer(static_cast<std::size_t>(std::min(kBlock, std::max<qint64>(groesse, 1))));
    int position = 0;
    for (qint64 rest = groesse; rest > 0;) {
        const qint64 gewollt = std::min<qint64>(rest, static_cast<qint64>(puffer.size()));
        qint64 gelesen = 0;
        while (gelesen < gewollt) {
            const qint64 n = file.read(puffer.data() + gelesen, gewollt - gelesen);
            // The file shrank or failed under us: its rest is not to be trusted.
            if (n <= 0) return IoResult::failure(Satzleser::ioFehler(dateiname, file.errorString()));
            gelesen += n;
        }
        rest -= gelesen;
        for (qint64 off = 0; off < gelesen; off += TZiehung::RecordSize) {
            if (!besucher(TZiehung::fromRecord(puffer.data() + off), position++)) return IoResult::success();
        }
    }
    return IoResult::success();
}
