// Text decoding: any bytes decode, and what was read and written once reads
// back as it was written (text that has no form in UTF-8, such as a lone
// surrogate, is replaced at the first write).
#include "common/textfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray written = TextFile::encodeLines(TextFile::splitLines(TextFile::decode(bytes)));
    if (TextFile::encodeLines(TextFile::splitLines(TextFile::decode(written))) != written) std::abort();
    return 0;
}
