// Whole runs of "Tipps &berechnen" on a session without a window, over real
// history files.
#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/generator/tippgenerator.h"
#include "generatorsitzung.h"
#include "tests/support/fixtures.h"

#include <set>

namespace {

class Generatorlauf : public Generatorsitzung {
protected:
    void SetUp() override {
        Generatorsitzung::SetUp();
        Fixtures::writeBytes(historie(), Fixtures::randomHistory(QDate(2020, 1, 4), 200, &naechster));
        ansicht.beschriftungSetzen(QStringLiteral("Tipps &berechnen"));
    }

    // The rows as numbers; an empty row is an empty list.
    std::vector<int> reihe(int r) const {
        std::vector<int> z;
        for (const QString& f : sitzung.tippSatz().zeile(r).felder) {
            if (!f.isEmpty()) z.push_back(f.toInt());
        }
        return z;
    }
    std::vector<std::vector<int>> reihen() const {
        std::vector<std::vector<int>> alle;
        for (int r = 1; r <= 12; ++r) alle.push_back(reihe(r));
        return alle;
    }
    static bool gueltig(const std::vector<int>& tipp) {
        if (tipp.size() != 7) return false;
        for (int i = 0; i < 7; ++i) {
            if (tipp[i] < 1 || tipp[i] > 49 || (i > 0 && tipp[i] <= tipp[i - 1])) return false;
        }
        return true;
    }
    // Every candidate rejected: two hits in some draw of the last 500.
    void unerfuellbar() {
        sitzung.setSchalter(28, true);
        sitzung.setUpDown(17, 2);
        sitzung.setUpDown(18, 500);
    }
    // A pool of the given numbers from the list dialog's "&Rechnen".
    void listeAus(std::initializer_list<int> zahlen) {
        sitzung.setSchalter(20, true);
        std::vector<int> z(zahlen);
        ansicht.liste = [z](const Zahlenpool&) {
            TListenBearbeitung b;
            b.antwort = TListenAntwort::Rechnen;
            for (int n : z) b.wahl.setGeprueft(n, true);
            return b;
        };
    }

    QDate naechster;
    TTippgenerator generator{sitzung, ansicht, Meldung};
};

TEST_F(Generatorlauf, DefaultsFillTheChosenRowsAndRestoreTheWindowState) {
    for (int box : {14, 10, 4, 5, 23}) sitzung.setSchalter(box, true);
    sitzung.PruefungAktiv = false;
    generator.TippsBerechnen();

    const TZiehung& letzte = sitzung.aktuelleZiehung().ziehung;
    EXPECT_EQ(letzte.tag(), naechster.addDays(naechster.dayOfWeek() == Qt::Wednesday ? -4 : -3));
    EXPECT_EQ(sitzung.endDatum(), letzte.tag());
    for (int r = 1; r <= 12; ++r) {
        const auto tipp = reihe(r);
        if (r > 6) {
            EXPECT_TRUE(tipp.empty()) << r;
            continue;
        }
        ASSERT_TRUE(gueltig(tipp)) << r;
        int summe = 0;
        for (int z : tipp) {
            summe += z;
            // The last draw's count 0 keeps its numbers out of the pool.
            EXPECT_EQ(std::count(letzte.Zahlen.begin(), letzte.Zahlen.end(), z), 0) << r;
        }
        EXPECT_GE(summe, 50);
        EXPECT_LE(summe, 250);
        EXPECT_EQ(sitzung.tippSatz().zeile(r).quersumme, QString::number(summe)) << "checked at the end";
    }
    EXPECT_EQ(ansicht.texte.last(), Meldung(26));
    EXPECT_TRUE(ansicht.texte.contains(Meldung(23)));
    EXPECT_EQ(ansicht.beschriftung(), QStringLiteral("Tipps &berechnen"));
    EXPECT_TRUE(sitzung.PruefungAktiv);
    EXPECT_TRUE(sitzung.schalter(14));
    EXPECT_LT(generator.letzterLauf().laeufe, generator.letzterLauf().maxLaeufe);
    EXPECT_EQ(generator.letzterLauf().maxLaeufe, 50000);
    EXPECT_FALSE(generator.laeuft());
}

TEST_F(Generatorlauf, CandidateStatusText) {
    EXPECT_EQ(kandidatenText(1, QStringLiteral("Tipp"), TKandidat::aus({47, 3, 9, 14, 20, 33, 41})),
              QStringLiteral("1.Tipp:  3 9  14  20  33  41  47  QS: 167"));
    generator.TippsBerechnen();
    EXPECT_TRUE(ansicht.letzterKandidat.startsWith(QStringLiteral("6.Tipp:  "))) << ansicht.letzterKandidat.toStdString();
}

TEST_F(Generatorlauf, SameSeedSameTips) {
    std::vector<std::vector<int>> laeufe[2];
    for (auto& lauf : laeufe) {
        sitzung.zufallszustand = 4711;
        generator.TippsBerechnen();
        lauf = reihen();
    }
    EXPECT_EQ(laeufe[0], laeufe[1]);
    EXPECT_TRUE(gueltig(laeufe[0][0]));
    sitzung.zufallszustand = 4712;
    generator.TippsBerechnen();
    EXPECT_NE(reihen(), laeufe[0]);
}

// Runs whose tips and attempts were taken down once: a faster generator
// must draw exactly the same, seed for seed, with and without the history
// filters.
struct BekannterLauf {
    quint32 saat;
    bool scharf;
    int laeufe;
    const char* tipps;
};

std::string tippZeilen(const std::vector<std::vector<int>>& reihen) {
    std::string t;
    for (const auto& r : reihen) {
        for (const int z : r) t += std::to_string(z) + ' ';
        t += '|';
    }
    return t;
}

TEST_F(Generatorlauf, KnownSeedsDrawTheirKnownTips) {
    const BekannterLauf laeufe[] = {
        {4711, false, 20,
         "6 9 21 22 24 45 47 |10 11 19 31 40 43 46 |2 15 19 25 29 43 45 |7 9 13 15 17 22 35 |"
         "8 12 16 21 34 37 46 |1 7 11 14 42 46 48 |1 8 31 36 37 43 44 |4 6 25 26 32 35 46 |"
         "3 7 15 20 27 28 43 |5 6 8 17 23 27 36 |4 7 13 23 24 29 45 |5 21 37 39 41 43 48 |"},
        {1, false, 30,
         "2 9 11 14 16 34 44 |15 17 19 35 39 43 46 |9 13 16 17 24 36 42 |8 14 15 25 39 44 49 |"
         "2 8 25 26 30 42 45 |1 11 28 33 35 36 39 |1 13 15 30 33 34 48 |6 20 22 31 38 40 41 |"
         "4 5 8 10 18 25 41 |21 28 30 34 37 38 45 |6 12 17 23 28 32 47 |1 5 10 19 20 23 26 |"},
        {4711, true, 211,
         "6 9 21 22 24 45 47 |6 7 11 20 21 35 48 |4 7 13 23 24 29 45 |1 5 7 26 27 30 47 |"
         "11 16 25 31 35 37 39 |8 14 15 24 29 38 47 |10 20 27 28 30 33 37 |1 5 12 19 21 43 44 |"
         "1 9 14 21 28 39 42 |5 20 21 33 38 40 42 |4 14 20 21 24 26 27 |12 21 23 33 36 41 48 |"},
        {99, true, 352,
         "1 3 5 6 13 20 42 |2 5 14 16 21 32 41 |2 6 11 13 29 34 43 |5 8 9 15 20 22 38 |"
         "1 2 4 20 22 28 33 |12 13 27 28 30 33 49 |1 6 17 21 27 28 34 |8 16 23 33 37 38 46 |"
         "13 16 20 21 38 44 45 |2 18 33 38 41 42 45 |4 14 15 23 36 37 41 |1 7 10 16 23 28 30 |"},
    };
    for (const BekannterLauf& l : laeufe) {
        SCOPED_TRACE(testing::Message() << l.saat << (l.scharf ? " tight" : " default"));
        sitzung.TippsLeeren();
        sitzung.setUpDown(8, 12);
        sitzung.setUpDown(7, 5);
        // Three hits in the last 50 draws, four in the last 150, and five
        // since the start date: few candidates pass.
        sitzung.setSchalter(28, l.scharf);
        sitzung.setUpDown(17, 3);
        sitzung.setUpDown(18, 50);
        sitzung.setSchalter(34, l.scharf);
        sitzung.setUpDown(20, 4);
        sitzung.setUpDown(21, 150);
        sitzung.setSchalter(9, l.scharf);
        sitzung.setUpDown(6, 5);
        sitzung.zufallszustand = l.saat;
        generator.TippsBerechnen();
        EXPECT_EQ(generator.letzterLauf().laeufe, l.laeufe);
        EXPECT_EQ(tippZeilen(reihen()), l.tipps);
    }
}

TEST_F(Generatorlauf, LockedRowStaysAndCountsAsAnEarlierTip) {
    sitzung.setTippFelder(4, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                              QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    sitzung.setGesperrt(4, true);
    sitzung.setTippFelder(9, {QStringLiteral("8"), QStringLiteral("9"), QString(), QString(), QString(), QString(),
                              QString()});
    sitzung.setGesperrt(9, true);
    // Row 5 and 6 may share at most one number with row 4.
    sitzung.setUpDown(3, 1);
    generator.TippsBerechnen();
    EXPECT_EQ(reihe(4), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(reihe(9), (std::vector<int>{8, 9}));
    for (int r : {1, 2, 3, 5, 6}) EXPECT_TRUE(gueltig(reihe(r))) << r;
    for (int r : {7, 8, 10, 11, 12}) EXPECT_TRUE(reihe(r).empty()) << r;
    for (int r : {5, 6}) {
        int gemeinsam = 0;
        for (int z : reihe(r)) gemeinsam += z <= 7 ? 1 : 0;
        EXPECT_LE(gemeinsam, 1) << r;
    }
}

TEST_F(Generatorlauf, BudgetRunningOutInRowThreeLeavesTheRestEmpty) {
    // Only 1 and 32 to 49 in the pool, and no two tips may share a number:
    // the third tip would need seven of the five numbers left.
    sitzung.setSchalter(30, true);
    sitzung.setSchalter(27, true);
    sitzung.setUpDown(3, 0);
    sitzung.setUpDown(2, 279);
    for (int box : {18, 28, 34, 9}) sitzung.setSchalter(box, false);
    sitzung.setUpDown(7, 1);
    sitzung.setUpDown(8, 12);
    // Tips from 32 to 49 often exceed the cross sum of 279: a seed whose
    // first tip leaves room for a second keeps the test about row 3.
    sitzung.zufallszustand = 0;
    generator.TippsBerechnen();
    std::set<int> benutzt;
    for (int r : {1, 2}) {
        ASSERT_TRUE(gueltig(reihe(r))) << r;
        for (int z : reihe(r)) {
            EXPECT_TRUE(z == 1 || z >= 32) << z;
            EXPECT_TRUE(benutzt.insert(z).second) << z;
        }
    }
    for (int r = 3; r <= 12; ++r) EXPECT_TRUE(reihe(r).empty()) << r;
    EXPECT_EQ(generator.letzterLauf().laeufe, 1000);
    EXPECT_EQ(ansicht.texte.last(), Meldung(25));
}

// The run drops the pair on its own; the box only shows it, and the stored
// option is never touched, so a run cut short cannot leave it off.
TEST_F(Generatorlauf, ForcedPairIsDroppedAtHalfTheBudgetAndRestoredAfterwards) {
    listeAus({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40});
    for (int box : {28, 34, 9}) sitzung.setSchalter(box, false);
    sitzung.setSchalter(8, true);
    sitzung.setUpDown(7, 1);
    sitzung.setUpDown(8, 1);
    bool vorher = false;
    ansicht.beiVersuch = [&](int versuche) {
        if (versuche == 499) vorher = ansicht.paarGezeigt.isEmpty();
    };
    QStringList geaendert;
    QObject::connect(&sitzung, &TSitzung::wertGeaendert, &sitzung, [&](const QString& name) { geaendert << name; });
    generator.TippsBerechnen();
    EXPECT_TRUE(vorher);
    EXPECT_EQ(ansicht.paarGezeigt, (QList<bool>{false, true}));
    EXPECT_FALSE(geaendert.contains(QStringLiteral("Chekcbox8")));
    EXPECT_EQ(ansicht.listenGezeigt, 1);
    // Even numbers never form a pair; every other test passes them, so the
    // first attempt without the pair rule is the tip.
    EXPECT_TRUE(gueltig(reihe(1)));
    EXPECT_EQ(generator.letzterLauf().laeufe, 500);
    EXPECT_EQ(generator.letzterLauf().pool.gewicht(2), 2);
    EXPECT_TRUE(sitzung.schalter(8));
}

TEST_F(Generatorlauf, AbandonedListEndsTheCommandWithoutDrawing) {
    sitzung.setSchalter(20, true);
    ansicht.liste = [](const Zahlenpool& pool) {
        EXPECT_EQ(pool.gewicht(1), 2);
        return TListenBearbeitung{};
    };
    sitzung.setTippFelder(2, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                              QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    sitzung.PruefungAktiv = false;
    generator.TippsBerechnen();
    EXPECT_EQ(ansicht.listenGezeigt, 1);
    EXPECT_EQ(reihen(), std::vector<std::vector<int>>(12));
    EXPECT_EQ(generator.letzterLauf().laeufe, 0);
    EXPECT_TRUE(generator.letzterLauf().ohneZiehen);
    EXPECT_TRUE(sitzung.PruefungAktiv);
    EXPECT_EQ(ansicht.beschriftung(), QStringLiteral("Tipps &berechnen"));
    EXPECT_FALSE(ansicht.texte.contains(Meldung(23)));
}

TEST_F(Generatorlauf, FewerThanSevenNumbersEndLikeAUsedUpBudget) {
    listeAus({3, 5, 7, 9, 11, 13});
    generator.TippsBerechnen();
    EXPECT_EQ(reihen(), std::vector<std::vector<int>>(12));
    EXPECT_EQ(generator.letzterLauf().laeufe, 0);
    EXPECT_EQ(ansicht.texte.last(), Meldung(25));
}

TEST_F(Generatorlauf, SecondCallStopsTheRun) {
    unerfuellbar();
    QString beschriftungImLauf;
    ansicht.beiVersuch = [&](int versuche) {
        if (versuche != 100) return;
        beschriftungImLauf = ansicht.beschriftung();
        generator.TippsBerechnen();
        EXPECT_EQ(ansicht.beschriftung(), QString());
    };
    generator.TippsBerechnen();
    EXPECT_EQ(beschriftungImLauf, Meldung(16));
    EXPECT_EQ(generator.letzterLauf().laeufe, 100);
    EXPECT_TRUE(generator.letzterLauf().gestoppt);
    EXPECT_EQ(reihen(), std::vector<std::vector<int>>(12));
    EXPECT_EQ(ansicht.texte.last(), Meldung(26));
    EXPECT_EQ(ansicht.beschriftung(), QStringLiteral("Tipps &berechnen"));
}

TEST_F(Generatorlauf, OptionsAreReadAtTheTimeOfTheTest) {
    unerfuellbar();
    sitzung.setUpDown(7, 30000);
    ansicht.beiVersuch = [&](int versuche) {
        if (versuche == 50) sitzung.setSchalter(28, false);
    };
    generator.TippsBerechnen();
    EXPECT_TRUE(gueltig(reihe(1)));
    EXPECT_GT(generator.letzterLauf().laeufe, 50);
}

TEST_F(Generatorlauf, MissingHistoryIsNamedAndTheRunStillDraws) {
    QFile::remove(historie());
    generator.TippsBerechnen();
    EXPECT_TRUE(dialoge.messages.contains(KeineZiehungsdatenText));
    EXPECT_TRUE(QFile::exists(historie()));
    EXPECT_TRUE(gueltig(reihe(1)));
}

}  // namespace

// The last three draws come from the history around the evaluation day,
// and the draw shown stays the day's: with a count of 0 their numbers are
// left out of the pool. At the first draw there is no earlier one.
TEST_F(Generatorlauf, TheLastThreeDrawsAreThoseUpToTheEvaluationDay) {
    std::vector<Fixtures::Draw> ziehungen;
    QDate tag(2020, 1, 4);
    for (int d = 0; d < 5; ++d) {
        ziehungen.push_back({tag, {7 * d + 1, 7 * d + 2, 7 * d + 3, 7 * d + 4, 7 * d + 5, 7 * d + 6, 7 * d + 7}});
        tag = tag.addDays(tag.dayOfWeek() == Qt::Saturday ? 4 : 3);
    }
    Fixtures::writeHistory(historie(), ziehungen);
    for (int box : {28, 34, 9}) sitzung.setSchalter(box, false);
    for (int box : {4, 5, 23}) sitzung.setSchalter(box, true);
    for (int updown : {4, 5, 11}) sitzung.setUpDown(updown, 0);
    const struct {
        int ab;
        int vonZahl, bisZahl;  // left out of every tip
    } faelle[] = {{3, 8, 28}, {0, 1, 7}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ab);
        sitzung.setEndDatum(ziehungen[f.ab].date);
        generator.TippsBerechnen();
        EXPECT_EQ(sitzung.aktuelleZiehung().ziehung.tag(), ziehungen[f.ab].date);
        EXPECT_EQ(sitzung.endDatum(), ziehungen[f.ab].date);
        for (int n = 1; n <= 49; ++n) {
            const bool aus = n >= f.vonZahl && n <= f.bisZahl;
            EXPECT_EQ(generator.letzterLauf().pool.gewicht(n) == 0, aus) << n;
        }
        for (int r = 1; r <= 6; ++r) {
            ASSERT_TRUE(gueltig(reihe(r))) << r;
            for (int z : reihe(r)) EXPECT_FALSE(z >= f.vonZahl && z <= f.bisZahl) << r << ": " << z;
        }
    }
}
