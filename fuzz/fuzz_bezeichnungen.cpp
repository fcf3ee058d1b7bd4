// A language file: every entry and its character set line, however broken.
#include "analyser/texte/bezeichnungen.h"
#include "common/textfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Takes the same decoding and line splitting as a text file read from disk, so broken byte
    // sequences are covered too.
    const TBezeichnungen bezeichnungen(TextFile::splitLines(TextFile::decode(bytes)));
    // The results are dropped: a run fails only by crashing or hanging.
    for (int k = 0; k < bezeichnungen.anzahl(); ++k) {
        bezeichnungen.fenster(k);
        bezeichnungen.komponente(k);
        bezeichnungen.caption(k);
        bezeichnungen.hint(k);
        bezeichnungen.zeichensatzNummer(k);
    }
    return 0;
}
