#include "analyser/systeme/systempruefung.h"

#include "analyser/systeme/schnell.h"

#include <bit>

SYSTEME_SCHNELL std::optional<std::uint64_t> ersteLuecke(int v, int m, int t, const std::vector<std::uint64_t>& tipps) {
    if (m > v || m <= 0) return std::nullopt;
    const std::uint64_t ende = std::uint64_t{1} << v;
    std::size_t letzter = 0;
    // Gosper's hack: the next larger mask with the same number of bits.
    for (std::uint64_t s = (std::uint64_t{1} << m) - 1; s < ende;) {
        // Neighbouring subsets share most points, so the tip that met the
        // last one usually meets this one too.
        if (tipps.empty() || std::popcount(s & tipps[letzter]) < t) {
            bool getroffen = false;
            for (std::size_t i = 0; i < tipps.size(); ++i) {
                if (std::popcount(s & tipps[i]) >= t) {
                    letzter = i;
                    getroffen = true;
                    break;
                }
            }
            if (!getroffen) return s;
        }
        const std::uint64_t c = s & (~s + 1);
        const std::uint64_t r = s + c;
        s = (((r ^ s) >> 2) / c) | r;
    }
    return std::nullopt;
}
