/*
 * Checks the random pick, which shows one number per slot in the boxes. The first click starts it,
 * each further click fixes the current slot, and a click on the last slot stops it, so seven slots
 * take eight clicks. Ticks in between draw again but leave fixed slots alone. Fixed starting
 * states make the runs repeatable.
 */
#include "analyser/tips/tzufallswahl.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Expects each checked box to be yellow as well, so comparisons with this set cover the colour
// too.
std::set<int> gezeigt(const TZahlenwahl& w) {
    std::set<int> s;
    for (int n = 1; n <= 49; ++n) {
        if (w.geprueft(n)) {
            EXPECT_TRUE(w.gelb(n)) << n;
            s.insert(n);
        }
    }
    return s;
}

}  // namespace

TEST(TZufallswahl, NeverShowsANumberTwice) {
    for (const int anzahl : {1, 7, 26}) {
        quint32 zustand = 99;
        Zufallsgenerator zufall(zustand);
        TZahlenwahl w;
        TZufallswahl z;
        z.setAnzahl(anzahl);
        z.Klick(w, zufall);
        for (int takt = 0; takt < 300; ++takt) {
            z.Takt(w, zufall);
            std::set<int> belegt;
            for (int s = 1; s <= anzahl; ++s) belegt.insert(z.slotZahl(s));
            EXPECT_EQ(static_cast<int>(belegt.size()), anzahl);
            EXPECT_EQ(gezeigt(w), belegt);
            // Moves on one slot every 40 ticks, but not from the last one, since that click would
            // stop the pick. With 26 slots the 300 ticks reach slot 8.
            if (takt % 40 == 39 && z.slot() < anzahl) z.Klick(w, zufall);
        }
    }
}

TEST(TZufallswahl, EightClicksGiveASevenNumberTip) {
    quint32 zustand = 4711;
    Zufallsgenerator zufall(zustand);
    TZahlenwahl w;
    w.setGeprueft(3, true);  // whatever was checked before the start goes
    TZufallswahl z;
    z.setAnzahl(7);
    EXPECT_EQ(z.beschriftung(), QString());
    EXPECT_EQ(z.Klick(w, zufall), TZufallswahl::Ergebnis::Gestartet);
    EXPECT_TRUE(z.laeuft());
    EXPECT_EQ(z.beschriftung(), QStringLiteral("1 Stopp"));
    std::vector<int> fest;
    // Click number klick fixes slot klick - 1 and leaves slot klick running.
    for (int klick = 2; klick <= 7; ++klick) {
        z.Takt(w, zufall);
        fest.push_back(z.slotZahl(klick - 1));
        EXPECT_EQ(z.Klick(w, zufall), TZufallswahl::Ergebnis::Fixiert) << klick;
        EXPECT_EQ(z.slot(), klick);
        z.Takt(w, zufall);
        EXPECT_EQ(z.beschriftung(), QStringLiteral("%1 Stopp").arg(klick));
        // The fixed belegt keep their numbers through the ticks.
        for (size_t i = 0; i < fest.size(); ++i) EXPECT_EQ(z.slotZahl(static_cast<int>(i) + 1), fest[i]);
    }
    const std::set<int> vorher = gezeigt(w);
    EXPECT_EQ(z.Klick(w, zufall), TZufallswahl::Ergebnis::Gestoppt);
    EXPECT_FALSE(z.laeuft());
    EXPECT_EQ(z.slot(), 1);
    EXPECT_EQ(z.beschriftung(), QStringLiteral("Zufall"));
    EXPECT_EQ(gezeigt(w), vorher);
    EXPECT_EQ(vorher.size(), 7u);
}

// No tick runs here, so a slot must hold a number from the start. Without setAnzahl the pick has
// seven slots.
TEST(TZufallswahl, SlotsFixedBeforeAnyTickStillHoldNumbers) {
    quint32 zustand = 1;
    Zufallsgenerator zufall(zustand);
    TZahlenwahl w;
    TZufallswahl z;
    for (int i = 0; i < 8; ++i) z.Klick(w, zufall);
    EXPECT_FALSE(z.laeuft());
    EXPECT_EQ(gezeigt(w).size(), 7u);
}
