/*
 * Checks TTippPruefer against Zettelcheck, which serves as the reference for the right result. A
 * checker is built from a parsed tip and is given each draw twice, as TMaskenziehung and in its
 * plain form; maskenweg tells whether the masks can be used for that pair. The first test compares
 * results over many generated pairs and makes sure both ways occur, the second pins which inputs
 * take which way.
 */
#include "analyser/evaluation/ttipppruefer.h"
#include "analyser/evaluation/zettelcheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// Mostly tips and draws as they come, with now and then what the masks
// cannot hold: empty or non-numeric fields, repeated numbers, numbers
// outside 1 to 49.
class Zufall {
public:
    TTippTexte tipp() {
        TTippTexte felder;
        const bool seltsam = wuerfel(4) == 0;
        for (QString& feld : felder) {
            // Ordinary tips always pass 7 and land in the default branch. Those numbers may
            // repeat, but verschieden then overwrites them all. In odd tips, three of the eight
            // outcomes still give a usable number.
            switch (seltsam ? wuerfel(8) : 7) {
            case 0: feld = QString(); break;
            case 1: feld = QStringLiteral("x"); break;
            case 2: feld = QString::number(wuerfel(3) * 50); break;  // 0, 50, 100
            case 3: feld = QStringLiteral("-3"); break;
            case 4: feld = QStringLiteral("7"); break;  // likely twice
            default: feld = QString::number(1 + wuerfel(49));
            }
        }
        if (!seltsam) verschieden(felder);
        return felder;
    }
    TZiehung ziehung() {
        TZiehung z;
        const bool seltsam = wuerfel(4) == 0;
        for (auto& n : z.Zahlen) {
            // In an odd draw about one ball in three can be any byte value from 0 to 255. Balls
            // are drawn independently, so even an ordinary draw can hold a number twice.
            n = static_cast<std::uint8_t>(seltsam && wuerfel(3) == 0 ? wuerfel(256) : 1 + wuerfel(49));
        }
        // Forces a repeat between the first and the last ball instead of leaving it to chance.
        if (seltsam && wuerfel(2) == 0) z.Zahlen[6] = z.Zahlen[0];
        return z;
    }

private:
    // Yields 0 to seiten - 1, hence the 1 + at the callers that need 1 to 49.
    int wuerfel(int seiten) { return std::uniform_int_distribution<int>(0, seiten - 1)(m_zufall); }
    // Seven different numbers, as a typed or generated tip has them.
    void verschieden(TTippTexte& felder) {
        // Shuffling all 49 and taking the first seven rules out repeats without drawing again.
        std::vector<int> kugeln(49);
        std::iota(kugeln.begin(), kugeln.end(), 1);
        std::shuffle(kugeln.begin(), kugeln.end(), m_zufall);
        for (int p = 0; p < 7; ++p) felder[p] = QString::number(kugeln[p]);
    }

    // The fixed seed makes a failing pair come up again on the next run of the same build.
    std::mt19937 m_zufall{2718};
};

}  // namespace

TEST(TTippPruefer, AgreesWithZettelcheckOnRandomTipsAndDraws) {
    Zufall zufall;
    int maskenweg = 0;
    int zettelweg = 0;
    for (int i = 0; i < 20000; ++i) {
        const TTippTexte felder = zufall.tipp();
        const TZiehung ziehung = zufall.ziehung();
        const TTipp tipp = TTipp::ausTexten(felder);
        const TTippPruefer pruefer(tipp);
        const TMaskenziehung maske(ziehung);
        const TTreffer soll = Zettelcheck(felder, ziehung);
        // Stops at the first mismatch. The ball is cast to int because a std::uint8_t would be
        // printed as a character.
        ASSERT_EQ(pruefer.pruefen(maske, ziehung), soll)
            << felder[0].toStdString() << ' ' << felder[6].toStdString() << " / " << int(ziehung.Zahlen[0]);
        ASSERT_EQ(pruefer.anzahl(maske, ziehung), soll.Anzahl);
        // The conditional picks the counter itself, so exactly one of the two goes up per pair and
        // they add up to 20000.
        ++(pruefer.maskenweg(maske) ? maskenweg : zettelweg);
    }
    // Both ways were taken often enough to count.
    EXPECT_GT(maskenweg, 5000);
    // A change to the generator that starves one way fails here, although every comparison above
    // might still pass.
    EXPECT_GT(zettelweg, 2000);
}

TEST(TTippPruefer, TakesTheMasksOnlyWhereTheyCountAsZettelcheckDoes) {
    TZiehung einfach;
    einfach.Zahlen = {3, 9, 17, 20, 31, 44, 49};
    TZiehung doppelt = einfach;
    doppelt.Zahlen[6] = 3;
    TZiehung ausserhalb = einfach;
    // No tip number from 1 to 49 can match a 0, so this ball adds no hit and does not rule out the
    // masks.
    ausserhalb.Zahlen[6] = 0;
    // The cases hold references to the draws above, which must outlive the table. Each later case
    // changes one thing from the first, so a failure points at that condition.
    const struct {
        const char* was;
        TTippTexte felder;
        const TZiehung& ziehung;
        bool maskenweg;
    } cases[] = {
        {"seven numbers, a plain draw", {"3", "17", "22", "31", "40", "45", "49"}, einfach, true},
        {"a number outside the draw's range is no repeat", {"3", "17", "22", "31", "40", "45", "49"}, ausserhalb, true},
        {"a drawn number twice", {"3", "17", "22", "31", "40", "45", "49"}, doppelt, false},
        {"an empty field", {"3", "17", "", "31", "40", "45", "49"}, einfach, false},
        {"a number twice in the tip", {"3", "3", "22", "31", "40", "45", "49"}, einfach, false},
        {"a number above 49", {"3", "17", "22", "31", "40", "45", "50"}, einfach, false},
    };
    for (const auto& c : cases) {
        const TTippPruefer pruefer(TTipp::ausTexten(c.felder));
        const TMaskenziehung maske(c.ziehung);
        EXPECT_EQ(pruefer.maskenweg(maske), c.maskenweg) << c.was;
        // The result has to match the reference whichever way is taken; only the line before
        // depends on the way.
        EXPECT_EQ(pruefer.pruefen(maske, c.ziehung), Zettelcheck(c.felder, c.ziehung)) << c.was;
        EXPECT_EQ(pruefer.anzahl(maske, c.ziehung), Zettelcheck(c.felder, c.ziehung).Anzahl) << c.was;
    }
}
