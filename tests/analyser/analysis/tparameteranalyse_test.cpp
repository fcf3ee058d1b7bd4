// The back-test of the generator on a session without a window, over real
// history files and real generator runs.
#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/analysis/tparameteranalyse.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/texte/meldung.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Counts the generator's runs by the status each run begins its rows with.
class Zaehlansicht : public TAnalyseAnsicht {
public:
    using TAnalyseAnsicht::TAnalyseAnsicht;
    void status(const QString& text) override {
        if (text == Meldung(23)) ++laeufe;
    }
    int laeufe = 0;
};

std::uint32_t summe(const std::array<std::uint32_t, 8>& a) { return std::accumulate(a.begin(), a.end(), 0u); }

class Parameteranalyse : public ::testing::Test {
protected:
    void SetUp() override {
        sitzung.programmverzeichnis = env.programDir();
        sitzung.setStartDatum(QDate(2019, 1, 1));
        sitzung.PruefungAktiv = true;
        // 30 draws, Saturday 4.1.2020 to Wednesday 22.4.2020.
        Fixtures::writeBytes(historie(), Fixtures::randomHistory(QDate(2020, 1, 4), 30, &naechster));
        ASSERT_TRUE(TZiehungsArchiv(historie()).Durchlaufen({}, [&](const TZiehung& z) { tage.push_back(z.tag()); }));
    }
    QString historie() const { return env.path(QStringLiteral("ZahlenTir7.dat")); }

    // Runs the back-test from the day with the lucky number to its end.
    TAnalyseTabelle analysieren(const QDate& ab, std::int32_t glueckszahl, int* gesamt = nullptr) {
        sitzung.setEndDatum(ab);
        TParameteranalyse analyse(sitzung, ansicht, Meldung);
        EXPECT_TRUE(analyse.starten(glueckszahl).ok);
        if (gesamt) *gesamt = analyse.gesamt();
        int schritte = 0;
        while (!analyse.fertig() && schritte++ < 100) {
            const IoResult r = analyse.Schritt();
            EXPECT_TRUE(r.ok) << r.error.toStdString();
            nachJedemTag();
        }
        EXPECT_TRUE(analyse.fertig());
        return analyse.tabelle();
    }
    std::function<void()> nachJedemTag = [] {};

    TempEnvironment env;
    ScriptedDialogs dialoge;
    TSitzung sitzung;
    Zaehlansicht ansicht{sitzung};
    QDate naechster;
    std::vector<QDate> tage;
};

}  // namespace

TEST_F(Parameteranalyse, TheLastDrawIsEvaluatedOnceAgainstItself) {
    int gesamt = 0;
    const TAnalyseTabelle t = analysieren(tage.back(), 4711, &gesamt);
    EXPECT_EQ(t.auswertungen, 1);
    EXPECT_EQ(gesamt, 1);
    EXPECT_EQ(ansicht.laeufe, 1);
    // The six tips of the run, on a Wednesday.
    ASSERT_EQ(tage.back().dayOfWeek(), Qt::Wednesday);
    EXPECT_EQ(summe(t.mittwoch), 6u);
    EXPECT_EQ(summe(t.samstag) + summe(t.samstagBonus) + summe(t.mittwochBonus), 0u);
    EXPECT_EQ(TParameteranalyse::Bericht(t, Meldung).last(), QStringLiteral("1 Ziehungen"));
    EXPECT_EQ(sitzung.endDatum(), tage.back());
    EXPECT_TRUE(dialoge.log.isEmpty()) << dialoge.log.join(u'\n').toStdString();
}

TEST_F(Parameteranalyse, EachDayIsGeneratedAndCheckedAgainstTheNextDrawDay) {
    const struct {
        const char* name;
        bool samstag, mittwoch;
        int ab;  // index of the chosen draw
        int auswertungen, samstage;
    } faelle[] = {
        // Three days on: every draw after the chosen one, the last twice.
        {"both boxes", true, true, 19, 11, 5},
        // Six days on: from a Saturday every Saturday, then the last draw
        // (a Wednesday) twice.
        {"Saturdays", true, false, 18, 7, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        sitzung.setSchalter(16, f.samstag);
        sitzung.setSchalter(17, f.mittwoch);
        ansicht.laeufe = 0;
        int gesamt = 0;
        const TAnalyseTabelle t = analysieren(tage[f.ab], 99, &gesamt);
        EXPECT_EQ(t.auswertungen, f.auswertungen);
        EXPECT_EQ(gesamt, f.auswertungen);
        EXPECT_EQ(ansicht.laeufe, f.auswertungen);
        EXPECT_EQ(summe(t.samstag), 6u * f.samstage);
        EXPECT_EQ(summe(t.mittwoch), 6u * (f.auswertungen - f.samstage));
    }
}

TEST_F(Parameteranalyse, TheSameLuckyNumberGivesTheSameReport) {
    const TAnalyseTabelle erste = analysieren(tage[22], 4711);
    const TTippSatz tipps = sitzung.tippSatz();
    const TAnalyseTabelle zweite = analysieren(tage[22], 4711);
    EXPECT_EQ(zweite, erste);
    EXPECT_EQ(sitzung.tippSatz(), tipps);
    EXPECT_EQ(TParameteranalyse::Bericht(zweite, Meldung), TParameteranalyse::Bericht(erste, Meldung));
    analysieren(tage[22], 815);
    EXPECT_NE(sitzung.tippSatz(), tipps);
}

TEST_F(Parameteranalyse, WithoutAThreeTheFirstDaysTipsAreCheckedAgainstEveryLaterDraw) {
    // Draws of the numbers 1 to 12 only, and tips without them: never a hit.
    std::vector<Fixtures::Draw> ziehungen;
    for (int i = 0; i < 8; ++i) ziehungen.push_back({tage[i], {1 + i % 6, 2 + i % 6, 3 + i % 6, 4 + i % 6, 5 + i % 6, 6 + i % 6, 7 + i % 6}});
    Fixtures::writeHistory(historie(), ziehungen);
    sitzung.setSchalter(29, true);
    for (const bool nurNach3er : {true, false}) {
        SCOPED_TRACE(nurNach3er);
        sitzung.setSchalter(31, nurNach3er);
        ansicht.laeufe = 0;
        std::vector<TTippSatz> tipps;
        nachJedemTag = [&] {
            TTippSatz s = sitzung.tippSatz();
            for (int r = 1; r <= 12; ++r) s.zeile(r).treffer.clear();
            tipps.push_back(s);
        };
        const TAnalyseTabelle t = analysieren(tage[0], 7);
        EXPECT_EQ(t.auswertungen, 8);
        EXPECT_EQ(t.mittwoch[0] + t.samstag[0], 6u * 8);
        EXPECT_EQ(ansicht.laeufe, nurNach3er ? 1 : 8);
        // Kept, the first day's tips meet every later draw.
        if (nurNach3er) {
            for (const TTippSatz& s : tipps) EXPECT_EQ(s, tipps.front());
        }
        EXPECT_FALSE(tipps.front().zeile(6).felder[0].isEmpty());
    }
}

// A locked row meets the same draw every day; the generated rows avoid its
// numbers. Two hits keep the tips, exactly three make new ones each day.
TEST_F(Parameteranalyse, ExactlyThreeHitsRegenerateTheTips) {
    std::vector<Fixtures::Draw> ziehungen;
    for (int i = 0; i < 8; ++i) ziehungen.push_back({tage[i], {1, 2, 3, 4, 5, 6, 7}});
    Fixtures::writeHistory(historie(), ziehungen);
    sitzung.setSchalter(29, true);
    sitzung.setSchalter(31, true);
    const struct {
        TTippTexte gesperrt;
        int laeufe;
    } faelle[] = {
        {{"1", "2", "40", "41", "42", "43", "44"}, 1},
        {{"1", "2", "3", "40", "41", "42", "43"}, 8},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.laeufe);
        sitzung.setTippFelder(1, f.gesperrt);
        sitzung.setGesperrt(1, true);
        ansicht.laeufe = 0;
        const TAnalyseTabelle t = analysieren(tage[0], 7);
        EXPECT_EQ(t.auswertungen, 8);
        EXPECT_EQ(ansicht.laeufe, f.laeufe);
    }
}

TEST_F(Parameteranalyse, TheListOptionIsOffWhileItRunsAndBackAfterwards) {
    sitzung.setSchalter(20, true);
    sitzung.setEndDatum(tage[27]);
    {
        TParameteranalyse analyse(sitzung, ansicht, Meldung);
        EXPECT_FALSE(sitzung.schalter(20));
        ASSERT_TRUE(analyse.starten(1).ok);
        ASSERT_TRUE(analyse.Schritt().ok);
        EXPECT_FALSE(sitzung.schalter(20));
        // Ended before its last day.
        EXPECT_FALSE(analyse.fertig());
    }
    EXPECT_TRUE(sitzung.schalter(20));
    // A failed start ends it the same way.
    ASSERT_TRUE(QFile::remove(historie()));
    {
        TParameteranalyse analyse(sitzung, ansicht, Meldung);
        const IoResult r = analyse.starten(1);
        EXPECT_FALSE(r.ok);
    }
    EXPECT_TRUE(sitzung.schalter(20));
    EXPECT_EQ(ansicht.fehler(), KeineZiehungsdatenText);
}

TEST(ParameteranalyseTage, StepsThreeOrSixDaysToTheNextDrawAndEndOnTheLast) {
    // Saturday 4.1., Wednesday 8.1., Saturday 11.1., Wednesday 15.1.2020.
    const std::vector<QDate> tage{{2020, 1, 4}, {2020, 1, 8}, {2020, 1, 11}, {2020, 1, 15}};
    const struct {
        const char* name;
        QDate ab;
        int schritt;
        std::vector<QDate> soll;
    } faelle[] = {
        {"every draw", {2020, 1, 4}, 3, {{2020, 1, 8}, {2020, 1, 11}, {2020, 1, 15}, {2020, 1, 15}}},
        {"every other draw", {2020, 1, 4}, 6, {{2020, 1, 11}, {2020, 1, 15}, {2020, 1, 15}}},
        {"from a day between draws", {2020, 1, 9}, 3, {{2020, 1, 15}, {2020, 1, 15}}},
        {"from the last draw", {2020, 1, 15}, 3, {{2020, 1, 15}}},
        // After the last draw the first day moves back to it, and the last
        // draw is counted twice.
        {"after the last draw", {2020, 2, 1}, 3, {{2020, 1, 15}, {2020, 1, 15}}},
        {"before the first draw", {2019, 12, 1}, 6, {{2020, 1, 11}, {2020, 1, 15}, {2020, 1, 15}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(TParameteranalyse::Auswertungstage(tage, f.ab, f.schritt), f.soll);
    }
    EXPECT_TRUE(TParameteranalyse::Auswertungstage({}, QDate(2020, 1, 4), 3).empty());
}

TEST(ParameteranalyseBericht, OneLinePerHitCountAndBonusLinesUpToFive) {
    TAnalyseTabelle t;
    t.samstag = {10, 20, 30, 4, 5, 0, 0, 1};
    t.mittwoch = {11, 21, 31, 2, 0, 0, 0, 0};
    t.samstagBonus[2] = 3;
    t.mittwochBonus[5] = 1;
    t.auswertungen = 17;
    const QStringList soll{
        QStringLiteral("Aktuelle Einstellung brachten für Sa. bzw. Mi."),
        QStringLiteral("0x\t=>\t10\t=>\t11"),
        QStringLiteral("0x + Bonus\t=>\t0\t=>\t0"),
        QStringLiteral("1x\t=>\t20\t=>\t21"),
        QStringLiteral("1x + Bonus\t=>\t0\t=>\t0"),
        QStringLiteral("2x\t=>\t30\t=>\t31"),
        QStringLiteral("2x + Bonus\t=>\t3\t=>\t0"),
        QStringLiteral("3x\t=>\t4\t=>\t2"),
        QStringLiteral("3x + Bonus\t=>\t0\t=>\t0"),
        QStringLiteral("4x\t=>\t5\t=>\t0"),
        QStringLiteral("4x + Bonus\t=>\t0\t=>\t0"),
        QStringLiteral("5x\t=>\t0\t=>\t0"),
        QStringLiteral("5x + Bonus\t=>\t0\t=>\t1"),
        QStringLiteral("6x\t=>\t0\t=>\t0"),
        QStringLiteral("7x\t=>\t1\t=>\t0"),
        QString(),
        QStringLiteral("17 Ziehungen"),
    };
    EXPECT_EQ(TParameteranalyse::Bericht(t, Meldung), soll);
}

TEST_F(Parameteranalyse, EachDaysTipsAreThoseARunWithTheLuckyNumberMakesOnThatDay) {
    // From the last but two: the last day generates on the last draw's day.
    analysieren(tage[27], 4711);
    const TTippSatz imRuecktest = sitzung.tippSatz();

    TSitzung allein;
    allein.programmverzeichnis = env.programDir();
    allein.setStartDatum(sitzung.startDatum());
    allein.PruefungAktiv = true;
    allein.setEndDatum(tage.back());
    allein.zufallszustand = 4711;
    TAnalyseAnsicht ansichtAllein(allein);
    TTippgenerator generator(allein, ansichtAllein, Meldung);
    generator.TippsBerechnen();
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(allein.tippSatz().zeile(r).felder, imRuecktest.zeile(r).felder) << r;
    EXPECT_FALSE(imRuecktest.zeile(1).felder[0].isEmpty());
}

TEST_F(Parameteranalyse, StartedOnTodaysDateItStillEvaluates) {
    // Today lies after the last draw: the start moves back to it.
    int gesamt = 0;
    const TAnalyseTabelle t = analysieren(QDate::currentDate(), 3, &gesamt);
    EXPECT_EQ(t.auswertungen, 2);
    EXPECT_EQ(gesamt, 2);
    EXPECT_EQ(sitzung.endDatum(), tage.back());
}
