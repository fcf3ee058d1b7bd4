// The number list file (".vlw"): any file a player loads fills the 49 boxes
// and writes back as 49 lines.
#include "analyser/tips/tzahlenwahl.h"
#include "analyser/tips/werteliste.h"
#include "common/textfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TZahlenwahl wahl;
    Werteliste::laden(wahl, TextFile::splitLines(TextFile::decode(bytes)));
    if (Werteliste::zeilen(wahl).size() != 49) std::abort();
    return 0;
}
