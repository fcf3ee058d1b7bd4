/*
 * Runs TippSuche against a draw file written fresh for each test and checks both the returned
 * result and the exact order of calls into the view. Aufzeichnung takes the place of the view: it
 * turns callbacks into log lines and answers the search's question whether to go on. The fixture
 * fills three of the rows of a tip set and leaves the rest blank. A completed search logs the
 * chart first and the zero bars last; a No or a missing file cuts that sequence short.
 */
#include "analyser/evaluation/tippsuche.h"
#include "analyser/evaluation/komplettcheck.h"
#include "analyser/evaluation/ziehungszeile.h"
#include "historie.h"
#include "tests/support/tempenvironment.h"

#include <gtest/gtest.h>

using namespace Historie;

namespace {

// Records what the search shows and answers from a list (Yes when empty).
struct Aufzeichnung : TTippSucheAnsicht {
    QStringList log;
    QList<QDate> ziehungen;
    QList<bool> antworten;
    int fragen = 0;

    void diagrammVorbereiten() override { log << QStringLiteral("chart"); }
    void ziehungGeprueft(const TZiehung& z, const TTippSucheTreffer& treffer) override {
        ziehungen << z.tag();
        log << Ziehungszeile(z, 2) + QStringLiteral(" | ") + Quersummentext(z);
        // Rows count from 1 in the log and in the questions, while treffer is indexed from 0.
        for (int zeile = 1; zeile <= TTippSatz::Zeilen; ++zeile) {
            TTreffer t;
            t.Anzahl = treffer[zeile - 1];
            // The red mark is worked out here from the count, so 3 hits would log "3 red" and 2
            // hits just "2".
            log << QStringLiteral("%1: %2%3").arg(zeile).arg(trefferText(t), t.Anzahl >= 3 ? QStringLiteral(" red") : QString());
        }
    }
    bool weiter(const TZiehung& z, int zeile) override {
        ++fragen;
        log << QStringLiteral("ask %1 row %2").arg(z.tag().toString(Qt::ISODate)).arg(zeile);
        // Each answer is used up once. After the list runs out the reply is Yes again, so a search
        // that ignored a No would keep asking and raise fragen.
        return antworten.isEmpty() ? true : antworten.takeFirst();
    }
    void diagrammNullbalken() override { log << QStringLiteral("zero bars"); }
};

class TippSucheTest : public ::testing::Test {
protected:
    void SetUp() override {
        pfad = env.path(QStringLiteral("ZahlenTir7.dat"));
        schreiben(pfad);
        satz.zeile(1).felder = {"3", "9", "17", "20", "31", "44", "49"};
        // The repeated 3 and the blank field matter: the first Saturday's draw holds 3, 9, 17, 20
        // and 31, yet this row is expected to count 2, not the 5 a plain set comparison gives.
        satz.zeile(3).felder = {"3", "3", "", "9", "17", "20", "31"};
        satz.zeile(5).felder = {"49", "1", "2", "3", "4", "5", "6"};  // unsorted on purpose
    }
    IoResult suchen(TTippSuchbereich bereich) {
        // The archive is built anew on each call, so a test can change or delete the file after
        // SetUp and the search will meet the new state.
        return TippSuche(TZiehungsArchiv(pfad), satz, bereich, ansicht);
    }

    TempEnvironment env;
    QString pfad;
    TTippSatz satz;
    Aufzeichnung ansicht;
    const QDate kAnfang{2013, 1, 1}, kEnde{2013, 12, 31};
};

}  // namespace

TEST_F(TippSucheTest, TakesDrawDaysInTheInclusiveRange) {
    // The two flags are the Saturday and the Wednesday box, in that order. The last value is the
    // threshold; 99 is beyond the seven hits a row can reach, so no case may ask a question.
    const struct {
        const char* was;
        TTippSuchbereich bereich;
        QList<QDate> ziehungen;
    } cases[] = {
        {"both boxes: no Tuesday", {kAnfang, kEnde, true, true, 99}, {kSa1, kMi, kSa2, kSo}},
        {"Saturday box takes Sunday", {kAnfang, kEnde, true, false, 99}, {kSa1, kSa2, kSo}},
        {"Wednesday box", {kAnfang, kEnde, false, true, 99}, {kMi}},
        {"no box takes nothing", {kAnfang, kEnde, false, false, 99}, {}},
        {"bounds inclusive", {kMi, kSa2, true, true, 99}, {kMi, kSa2}},
        {"empty range", {kSo.addDays(1), kEnde, true, true, 99}, {}},
    };
    for (const auto& c : cases) {
        // All cases share one fixture, so without this reset the draws and log lines of earlier
        // cases would pile up.
        ansicht = Aufzeichnung{};
        // Taking no draw still counts as success, and the chart and zero bars are shown even then.
        ASSERT_TRUE(suchen(c.bereich)) << c.was;
        EXPECT_EQ(ansicht.ziehungen, c.ziehungen) << c.was;
        EXPECT_EQ(ansicht.fragen, 0) << c.was;
        ASSERT_FALSE(ansicht.log.isEmpty()) << c.was;
        EXPECT_EQ(ansicht.log.first(), QStringLiteral("chart")) << c.was;
        EXPECT_EQ(ansicht.log.last(), QStringLiteral("zero bars")) << c.was;
    }
}

TEST_F(TippSucheTest, ShowsUnsortedHitsPerRow) {
    // The same day as start and end takes exactly one draw, which gives one heading line and
    // twelve row lines. Its numbers 3, 9, 17, 20, 31, 44 and 49 add up to the 173 expected below.
    ASSERT_TRUE(suchen({kSa1, kSa1, true, true, 99}));
    const QStringList erwartet{
        QStringLiteral("chart"),
        Ziehungszeile(TZiehungsArchiv(pfad).ErsteZiehungAb(kSa1).value.ziehung, 2) +
            QStringLiteral(" | QS: 173"),
        QStringLiteral("1: 7 red"), QStringLiteral("2: 0"),  QStringLiteral("3: 2"),
        QStringLiteral("4: 0"),     QStringLiteral("5: 2"),  QStringLiteral("6: 0"),
        QStringLiteral("7: 0"),     QStringLiteral("8: 0"),  QStringLiteral("9: 0"),
        QStringLiteral("10: 0"),    QStringLiteral("11: 0"), QStringLiteral("12: 0"),
        QStringLiteral("zero bars"),
    };
    EXPECT_EQ(ansicht.log, erwartet);
}

TEST_F(TippSucheTest, ThresholdZeroAsksForEveryRowOfEveryTakenDraw) {
    ASSERT_TRUE(suchen({kAnfang, kEnde, true, true, 0}));
    // Four draws are taken and each has 12 rows, so 48 questions. Rows with 0 hits count too,
    // because a row asks as soon as its hits equal the threshold.
    EXPECT_EQ(ansicht.fragen, 4 * 12);
    ASSERT_FALSE(ansicht.log.isEmpty());
    EXPECT_EQ(ansicht.log.last(), QStringLiteral("zero bars"));
}

TEST_F(TippSucheTest, NoEndsTheSearchAtOnce) {
    ansicht.antworten = {true, false};
    // Stopping by No is a normal end, not an error. Row 5 also has 2 hits on this draw and would
    // ask a third time if the search went on.
    ASSERT_TRUE(suchen({kAnfang, kEnde, true, true, 2}));
    // 03.08: row 1 (7 hits) Yes, row 3 (2 hits) No; nothing after that.
    EXPECT_EQ(ansicht.fragen, 2);
    EXPECT_EQ(ansicht.ziehungen, QList<QDate>{kSa1});
    ASSERT_FALSE(ansicht.log.isEmpty());
    // The question is the last entry, so the zero bars are left out after a No.
    EXPECT_EQ(ansicht.log.last(), QStringLiteral("ask 2013-08-03 row 3"));
}

TEST_F(TippSucheTest, MissingFileStartsNoSearch) {
    QFile::remove(pfad);
    const IoResult r = suchen({kAnfang, kEnde, true, true, 6});
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.error.contains(QStringLiteral("ZahlenTir7.dat")));
    // Not even the chart is prepared, so a failed read leaves the view as it was.
    EXPECT_TRUE(ansicht.log.isEmpty());
}

// A threshold of 0 is valid and must stay distinct from unusable text, which is why failure is an
// empty optional and not a number.
TEST(TippSucheSchwelle, AcceptsIntegersOnly) {
    EXPECT_EQ(TippSucheSchwelle(QStringLiteral("6")), 6);
    EXPECT_EQ(TippSucheSchwelle(QStringLiteral("0")), 0);
    EXPECT_EQ(TippSucheSchwelle(QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(TippSucheSchwelle(QString()), std::nullopt);
}
