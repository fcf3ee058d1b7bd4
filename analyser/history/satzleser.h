#pragma once

#include "analyser/history/tziehung.h"
#include "common/cpudispatch.h"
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
// blocks into one buffer, nothing allocated per record. The visitor takes
// each record's 32 bytes where they lie, its position and the number of
// records, and returns false to stop early. Always inlined, so that a pass's
// work per record is inlined into the loop and a pass compiled for several
// instruction sets reads with its own.
template <typename Besucher>
ZAHLORAK_FORCE_INLINE IoResult RohsaetzeLesen(const QString& dateiname, Besucher&& besucher) {
    QFile file(dateiname);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return IoResult::failure(Satzleser::ioFehler(dateiname, file.errorString()));
    }
    const qint64 groesse = file.size();
    if (groesse % TZiehung::RecordSize != 0) return IoResult::failure(Satzleser::laengenFehler(dateiname, groesse));
    const int anzahl = static_cast<int>(groesse / TZiehung::RecordSize);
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
            if (!besucher(puffer.data() + off, position++, anzahl)) return IoResult::success();
        }
    }
    return IoResult::success();
}

// The same pass with each record decoded where it lies.
template <typename Besucher>
ZAHLORAK_FORCE_INLINE IoResult SaetzeLesen(const QString& dateiname, Besucher&& besucher) {
    return RohsaetzeLesen(dateiname, [&](const char* satz, int position, int) ZAHLORAK_FORCE_INLINE_LAMBDA {
        return besucher(TZiehung::fromRecord(satz), position);
    });
}
