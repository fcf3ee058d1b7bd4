#include "tests/analyser/shell/qtdruck.h"
#include "analyser/texte/bezeichnungen.h"

#include <gtest/gtest.h>

namespace {

// A base file of entries named "Form1/C<i>" for the given component numbers.
TBezeichnungen basis(const std::vector<int>& nummern) {
    QStringList zeilen;
    for (int n : nummern) {
        zeilen << QStringLiteral("Form1") << QStringLiteral("C%1").arg(n)
               << QStringLiteral("caption %1").arg(n) << QString() << QStringLiteral("1");
    }
    return TBezeichnungen(zeilen);
}

// Which entry each component C0..C(n-1), walked in order, finds (-1: none).
std::vector<int> gefunden(const TBezeichnungen& b, int komponenten) {
    TEintragssuche suche(b);
    std::vector<int> treffer;
    for (int i = 0; i < komponenten; ++i) {
        treffer.push_back(suche.finde(QStringLiteral("Form1"), QStringLiteral("C%1").arg(i)).value_or(-1));
    }
    return treffer;
}

}  // namespace

TEST(TEintragssuche, ElevenEntriesFromTheLastMatch) {
    struct Fall {
        const char* name;
        std::vector<int> reihenfolge;  // component number of each base entry
        int komponenten;
        std::vector<int> erwartet;     // entry found per component
    };
    const std::vector<Fall> faelle = {
        {"in walk order", {0, 1, 2, 3}, 4, {0, 1, 2, 3}},
        // Entry 10 is the eleventh counted from the start: still reached.
        {"ten entries ahead", {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0}, 1, {10}},
        // Entry 11 is one too far; a miss leaves the start where it was.
        {"eleven entries ahead", {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 1}, 2, {-1, -1}},
        // C2 is found ahead of C3, whose entry is then behind the last match.
        {"behind the last match", {0, 1, 3, 2, 4}, 5, {0, 1, 3, -1, 4}},
        {"swapped neighbours", {1, 0, 2}, 3, {1, -1, 2}},
        // A component without entry between others does not move the start.
        {"missing entry", {0, 2, 3}, 4, {0, -1, 1, 2}},
        {"empty base file", {}, 2, {-1, -1}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(gefunden(basis(f.reihenfolge), f.komponenten), f.erwartet) << f.name;
    }
}

TEST(TEintragssuche, NamesCompareWithoutSurroundingBlanks) {
    const TBezeichnungen b({QStringLiteral("  Form1 "), QStringLiteral("\tLabel1  "), QStringLiteral(" A "),
                            QStringLiteral(" h "), QStringLiteral(" 0 ")});
    TEintragssuche suche(b);
    EXPECT_EQ(suche.finde(QStringLiteral("Form1"), QStringLiteral("Label1")), 0);
    EXPECT_EQ(suche.finde(QStringLiteral("Form2"), QStringLiteral("Label1")), std::nullopt);
    EXPECT_EQ(suche.finde(QStringLiteral("Form1"), QStringLiteral("Label2")), std::nullopt);
    // Captions and hints keep their blanks.
    EXPECT_EQ(b.caption(0), QStringLiteral(" A "));
    EXPECT_EQ(b.hint(0), QStringLiteral(" h "));
    EXPECT_EQ(b.zeichensatzNummer(0), 0);
}

TEST(TBezeichnungen, IncompleteLastEntryAndCharacterSetLines) {
    const TBezeichnungen b({QStringLiteral("Form1"), QStringLiteral("A"), QString(), QString(), QStringLiteral("204"),
                            QStringLiteral("Form1"), QStringLiteral("B"), QString(), QString(), QStringLiteral("x1"),
                            QStringLiteral("Form1"), QStringLiteral("C")});
    EXPECT_EQ(b.anzahl(), 2);
    EXPECT_EQ(b.zeichensatzNummer(0), 204);
    EXPECT_EQ(b.zeichensatzNummer(1), std::nullopt);
    EXPECT_EQ(b.zeichensatzNummer(5), std::nullopt);
}

TEST(TUebersetzung, TwoLinesPerEntryAndNothingBeyond) {
    const TUebersetzung u({QStringLiteral("Caption A"), QStringLiteral("Hint A"), QStringLiteral("Caption B")});
    EXPECT_EQ(u.caption(0), QStringLiteral("Caption A"));
    EXPECT_EQ(u.hint(0), QStringLiteral("Hint A"));
    EXPECT_EQ(u.caption(1), QStringLiteral("Caption B"));
    EXPECT_EQ(u.hint(1), std::nullopt);
    EXPECT_EQ(u.caption(2), std::nullopt);
}
