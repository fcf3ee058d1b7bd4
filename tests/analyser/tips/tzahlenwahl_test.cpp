/*
 * Checks how clicks change a box and its weight, and how the boxes and a pool of numbers are
 * turned into each other. The weight is kept as text and may be empty or no number at all until a
 * click works it out. The two directions are not inverse: a pool shows its entry counts as
 * weights, but rebuilding adds one entry more than the weight, so 3 entries come back as 4.
 */
#include "analyser/tips/tzahlenwahl.h"
#include "analyser/tips/zahlenpool.h"

#include <gtest/gtest.h>

namespace {

enum class K { Links, Rechts, AnProgramm, AusProgramm };

// One run on a single box: its state before, the clicks in order, and its state after the last of
// them.
struct Fall {
    const char* name;
    const char* gewichtVorher;  // nullptr: untouched (empty)
    bool vorher;
    std::vector<K> klicks;
    bool nachher;
    const char* gewichtNachher;
};

void ausfuehren(TZahlenwahl& w, int n, K k) {
    switch (k) {
    case K::Links: w.LinksKlick(n); break;
    case K::Rechts: w.RechtsKlick(n); break;
    case K::AnProgramm: w.setGeprueft(n, true); break;
    case K::AusProgramm: w.setGeprueft(n, false); break;
    }
}

}  // namespace

// Checking a box raises its weight by 1 and unchecking keeps it, so three left clicks on an
// unchecked 3 go through 4, 4 and 5. A right click lowers only a checked box and unchecks it when
// the weight ends at 0. Text that is no number counts as 0.
TEST(TZahlenwahl, WeightRules) {
    const Fall faelle[] = {
        {"left on unchecked weight 0", "0", false, {K::Links}, true, "1"},
        {"left on a fresh box", nullptr, false, {K::Links}, true, "1"},
        {"left then right", "0", false, {K::Links, K::Rechts}, false, "0"},
        {"left twice unchecks, weight stays", "2", false, {K::Links, K::Links}, false, "3"},
        {"left again checks and raises", "3", false, {K::Links, K::Links, K::Links}, true, "5"},
        {"right lowers a checked box", "4", true, {K::Rechts}, true, "3"},
        {"right on unchecked changes nothing", "4", false, {K::Rechts}, false, "4"},
        {"right on fresh unchecked box", nullptr, false, {K::Rechts}, false, "0"},
        {"negative weight becomes 0", "-3", false, {K::Rechts}, false, "0"},
        {"not a number on a checked box", "abc", true, {K::Rechts}, false, "0"},
        {"not a number, left unchecks", "x1", true, {K::Links}, false, "0"},
        {"not a number counts as 0 when checking", "abc", false, {K::Links}, true, "1"},
        {"checked with weight 0 ends unchecked on right", "0", true, {K::Rechts}, false, "0"},
        {"program check gains 1", "2", false, {K::AnProgramm}, true, "3"},
        {"program check of a checked box changes nothing", "2", true, {K::AnProgramm}, true, "2"},
        {"program uncheck keeps the weight", "2", true, {K::AusProgramm}, false, "2"},
        {"huge weight does not overflow", "2147483647", false, {K::Links}, true, "2147483648"},
    };
    for (const Fall& f : faelle) {
        TZahlenwahl w;
        if (f.gewichtVorher) w.setGewicht(17, QString::fromLatin1(f.gewichtVorher));
        // Checking by program raises the weight too, so the starting weight is saved first and put
        // back afterwards. Otherwise a case given as 4 would start at 5.
        if (f.vorher) {
            const QString g = w.gewicht(17);
            w.setGeprueft(17, true);
            w.setGewicht(17, g);
        }
        ASSERT_EQ(w.geprueft(17), f.vorher) << f.name;
        for (K k : f.klicks) ausfuehren(w, 17, k);
        EXPECT_EQ(w.geprueft(17), f.nachher) << f.name;
        EXPECT_EQ(w.gewicht(17), QString::fromLatin1(f.gewichtNachher)) << f.name;
        EXPECT_EQ(w.zuletzt(), 17) << f.name;
    }
}

// Box 3 is tried unchecked, where the right click has nothing to lower, and checked with weight 1,
// where it drops to 0 and unchecks. Neither may affect the next box.
TEST(TZahlenwahl, RightClickThenLeftClickOnAnotherBoxStillRaisesIt) {
    for (const bool ersteGeprueft : {false, true}) {
        TZahlenwahl w;
        if (ersteGeprueft) w.LinksKlick(3);
        w.RechtsKlick(3);
        w.LinksKlick(9);
        EXPECT_TRUE(w.geprueft(9));
        EXPECT_EQ(w.gewicht(9), QStringLiteral("1"));
    }
}

TEST(TZahlenwahl, StatusLineNamesNumberAndWeight) {
    TZahlenwahl w;
    w.LinksKlick(12);
    w.LinksKlick(12);
    w.LinksKlick(12);
    // The first click checks with weight 1, the second unchecks and the third checks again with 2.
    EXPECT_EQ(w.statustext(12), QStringLiteral("Die Zahl 12 geht mit der Gewichtung 2 in die Berechnung ein"));
}

TEST(TZahlenwahl, ClearingUnchecksAndNeutralisesEveryBox) {
    TZahlenwahl w;
    for (int n : {1, 25, 49}) {
        w.setGeprueft(n, true);
        w.setGelb(n, true);
    }
    EXPECT_EQ(w.gepruefte(), (std::vector<int>{1, 25, 49}));
    w.alleLeeren();
    EXPECT_TRUE(w.gepruefte().empty());
    for (int n = 1; n <= 49; ++n) EXPECT_FALSE(w.gelb(n));
}

TEST(Zahlenpool, ShownAsChecksWithEntryCountsAsWeights) {
    Zahlenpool pool;
    pool.hinzufuegen(1, 2);
    pool.hinzufuegen(7, 3);
    pool.hinzufuegen(49);
    TZahlenwahl w;
    pool.inZahlenwahl(w);
    EXPECT_EQ(w.gepruefte(), (std::vector<int>{1, 7, 49}));
    EXPECT_EQ(w.gewicht(1), QStringLiteral("2"));
    EXPECT_EQ(w.gewicht(7), QStringLiteral("3"));
    EXPECT_EQ(w.gewicht(49), QStringLiteral("1"));
    // A number the pool does not hold keeps an empty weight, not 0.
    EXPECT_EQ(w.gewicht(2), QString());
}

// A weight that is below 1 or not a whole number counts as 1 and so gives two entries, as the
// cases 0, -4 and 2.5 show.
TEST(Zahlenpool, RebuildAddsEachCheckedNumberWeightPlusOneTimes) {
    const struct {
        const char* gewicht;
        int eintraege;
    } faelle[] = {{"3", 4}, {"1", 2}, {"0", 2}, {"abc", 2}, {"", 2}, {"-4", 2}, {"2.5", 2}};
    for (const auto& f : faelle) {
        TZahlenwahl w;
        w.setGeprueft(20, true);
        // Set after the check, which would otherwise raise it by 1.
        w.setGewicht(20, QString::fromLatin1(f.gewicht));
        w.setGewicht(21, QStringLiteral("9"));  // unchecked: not in the list
        const Zahlenpool pool = Zahlenpool::ausZahlenwahl(w);
        EXPECT_EQ(pool.gewicht(20), f.eintraege) << f.gewicht;
        EXPECT_EQ(pool.anzahl(), f.eintraege) << f.gewicht;
    }
}

TEST(Zahlenpool, NeverHoldsMoreThanItsBound) {
    TZahlenwahl w;
    w.setGeprueft(5, true);
    // Would ask for two billion entries; filling has to stop at Hoechstens, and box 6 cannot push
    // the count past it.
    w.setGewicht(5, QStringLiteral("2000000000"));
    w.setGeprueft(6, true);
    const Zahlenpool pool = Zahlenpool::ausZahlenwahl(w);
    EXPECT_EQ(pool.anzahl(), Zahlenpool::Hoechstens);
    Zahlenpool voll = pool;
    EXPECT_EQ(voll.hinzufuegen(7, 3), 0);
    EXPECT_EQ(voll.anzahl(), Zahlenpool::Hoechstens);
}
