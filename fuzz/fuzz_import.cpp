// Draw import: any text file gives draws in date order, one per date, and
// every imported draw exports to a line that imports back to the same record.
#include "analyser/history/ziehungsaustausch.h"
#include "common/textfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TImportErgebnis ergebnis = ZiehungsAustausch::lesen(TextFile::splitLines(TextFile::decode(bytes)));
    for (qsizetype i = 0; i < ergebnis.ziehungen.size(); ++i) {
        const TZiehung& ziehung = ergebnis.ziehungen.at(i);
        if (i > 0 && !(ergebnis.ziehungen.at(i - 1).Datum < ziehung.Datum)) std::abort();
        QString grund;
        const auto zurueck = ZiehungsAustausch::zeileLesen(ZiehungsAustausch::zeileSchreiben(ziehung), &grund);
        if (!zurueck || zurueck->toRecord() != ziehung.toRecord()) std::abort();
    }
    return 0;
}
