// The update server's reply: whatever it sends, a line is a draw of numbers
// 1 to 49 or no draw at all.
#include "analyser/history/antwortzeile.h"

#include <QDate>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& zeile : Antwortzeile::zeilen(body)) {
        const auto ziehung = Antwortzeile::lesen(zeile, QDate(2020, 1, 4));
        if (!ziehung) continue;
        for (const auto zahl : ziehung->Zahlen) {
            if (zahl < 1 || zahl > 49) std::abort();
        }
    }
    return 0;
}
