// Text decoding: any bytes decode, and what the lines hold survives a write
// and a read.
#include "common/textfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = TextFile::splitLines(TextFile::decode(bytes));
    if (TextFile::splitLines(TextFile::decode(TextFile::encodeLines(lines))) != lines) std::abort();
    return 0;
}
