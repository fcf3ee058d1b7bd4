#pragma once

#include "analyser/evaluation/ttreffer.h"
#include "analyser/history/maskenziehung.h"
#include "analyser/history/zahlenmaske.h"
#include "analyser/tips/ttipp.h"

#include <array>

// One tip made ready for matching against many draws, with the result of
// Zettelcheck. A tip of seven different numbers from 1 to 49 meets a draw
// without a repeated number as two masks; every other pairing goes through
// Zettelcheck itself, whose way with empty fields and repeated numbers the
// masks cannot follow.
class TTippPruefer {
public:
    TTippPruefer() = default;
    explicit TTippPruefer(const TTipp& tipp);

    TTreffer pruefen(const TMaskenziehung& maske, const TZiehung& ziehung) const {
        if (!maskenweg(maske)) return zettelweg(ziehung);
        TTreffer treffer;
        treffer.Anzahl = static_cast<std::uint8_t>(gemeinsame(m_maske, maske.maske));
        for (int p = 0; p < 7; ++p) treffer.Markiert[p] = (maske.maske & m_bits[p]) != 0;
        return treffer;
    }
    // Only the hit count, for passes that look at nothing else.
    std::uint8_t anzahl(const TMaskenziehung& maske, const TZiehung& ziehung) const {
        if (!maskenweg(maske)) return zettelweg(ziehung).Anzahl;
        return static_cast<std::uint8_t>(gemeinsame(m_maske, maske.maske));
    }
    // Whether pruefen and anzahl take the masks for this draw.
    bool maskenweg(const TMaskenziehung& maske) const { return m_wohlgeformt && maske.eindeutig; }
    // Whether the tip is seven different numbers from 1 to 49, and its set:
    // then its hits in a draw without a repeated number are the set's.
    bool wohlgeformt() const { return m_wohlgeformt; }
    TZahlenmaske maske() const { return m_maske; }

private:
    TTreffer zettelweg(const TZiehung& ziehung) const;

    TTipp m_tipp;
    std::array<TZahlenmaske, 7> m_bits{};
    TZahlenmaske m_maske = 0;
    bool m_wohlgeformt = false;
};
