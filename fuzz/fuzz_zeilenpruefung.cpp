// The line check on any script: `Pagorex --check` reads files from anyone,
// and the check must name a finding for every line without ever failing.
#include "automaton/script/zeilenpruefung.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (const TBefund& befund : Zeilenpruefung::pruefe(zeilen)) {
        if (befund.zeile < 1 || befund.zeile > zeilen.size() || befund.meldung.isEmpty()) std::abort();
    }
    return 0;
}
