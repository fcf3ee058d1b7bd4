// The tip file (".vlt") as a player or another program may have written it.
#include "analyser/tips/tippdatei.h"
#include "common/textfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TippDatei::Inhalt inhalt = TippDatei::auswerten(TextFile::splitLines(TextFile::decode(bytes)));
    TTippSatz satz;
    TippDatei::uebernehmen(satz, inhalt);
    TippDatei::zeilen(satz, inhalt.losnummer.value_or(QString()));
    return 0;
}
