/*
 * Prepares a tip once as bit masks, so that a later match can compare sets.
 */
#include "analyser/evaluation/ttipppruefer.h"

#include "analyser/evaluation/zettelcheck.h"

TTippPruefer::TTippPruefer(const TTipp& tipp) : m_tipp(tipp) {
    int verschiedene = 0;
    for (int p = 0; p < 7; ++p) {
        m_bits[p] = tipp.zahlen[p] ? zahlBit(*tipp.zahlen[p]) : 0;
        // An empty field has no bit and a repeated number no new one, so either keeps the count
        // below 7.
        verschiedene += (m_bits[p] & ~m_maske) != 0;
        m_maske |= m_bits[p];
    }
    m_wohlgeformt = verschiedene == 7;
}

TTreffer TTippPruefer::zettelweg(const TZiehung& ziehung) const { return Zettelcheck(m_tipp, ziehung); }
