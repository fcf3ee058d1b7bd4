// The arithmetic of click lines and conditions, on any text a script or a
// page may put into it.
#include "automaton/script/berechnen.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Berechnen(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
