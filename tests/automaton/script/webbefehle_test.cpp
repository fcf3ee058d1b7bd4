// The commands for web applications on the in-memory page: a wait counts
// its time limit from the first tick that looks at it, per run.
#include "tests/automaton/script/interpreterfixture.h"

namespace {

class WebBefehleTest : public InterpreterTest {
protected:
    // The page counts as loaded from the start but lacks the awaited text, so a wait has something
    // to search and does not find it yet.
    WebBefehleTest() {
        ansicht.documentLoaded = true;
        ansicht.page.body = QStringLiteral("<p>Bitte warten</p>");
    }
};

TEST_F(WebBefehleTest, AWaitHoldsUntilTheTextComesAndTheNextLineRuns) {
    start({"WARTEAUFTEXT:3,Gespeichert", "ENDE"});
    // The ticks alone use up no time. Only the clock does, and 2900 ms is still below the limit of
    // three seconds.
    ticks(5);
    clock.advanceMs(2900);
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), (QStringList{"WARTEAUFTEXT:3,Gespeichert", "ENDE"}));
    ansicht.page.body += QStringLiteral("<p>Gespeichert</p>");
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), QStringList{"ENDE"});
    EXPECT_EQ(ansicht.statusBarError, "");
}

TEST_F(WebBefehleTest, AWaitThatRunsOutEndsTheRun) {
    start({"WARTEAUFTEXT:3,Gespeichert", "ENDE"});
    interpreter.Tick();
    // Exactly 3000 ms after the first look already counts as run out. The whole queue is then
    // cleared, and the tick after that ends the run.
    clock.advanceMs(3000);
    interpreter.Tick();
    EXPECT_TRUE(ansicht.script().isEmpty());
    EXPECT_EQ(ansicht.statusPanelText, TWebBefehle::zeitAbgelaufen(QStringLiteral("Gespeichert")));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "no box waits for somebody";
    interpreter.Tick();
    EXPECT_FALSE(interpreter.laeuft());
}

TEST_F(WebBefehleTest, EachRunAndEachLineHasItsOwnTime) {
    start({"WARTEAUFTEXT:3,Gespeichert", "ENDE"});
    interpreter.Tick();
    // Two seconds pass in each run. Counted together they would be 4000 ms and exceed the limit of
    // three seconds, so both lines remaining shows that the second run began from zero.
    clock.advanceMs(2000);
    interpreter.stoppe();
    start({"WARTEAUFTEXT:3,Gespeichert", "ENDE"});
    interpreter.Tick();
    clock.advanceMs(2000);
    interpreter.Tick();
    EXPECT_EQ(ansicht.script().size(), 2) << "the time of the stopped run does not count";
}

TEST_F(WebBefehleTest, LinesWithoutTheirPartsFailAndStay) {
    for (const char* zeile : {"WARTEAUFTEXT:3", "WARTEAUFTEXT:drei,Text", "SELEKTOR:#a", "BESCHRIFTUNG:Name"}) {
        start({QString::fromLatin1(zeile)});
        interpreter.Tick();
        EXPECT_EQ(ansicht.script(), QStringList{QString::fromLatin1(zeile)});
        EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!") << zeile;
        // Every bad line gets a run of its own, so this one is stopped before the next script
        // starts.
        interpreter.stoppe();
    }
}

TEST_F(WebBefehleTest, NeueSitzungAsksThePageToForgetItsVisitor) {
    start({"NEUESITZUNG", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.log, QStringList{"clear session"}) << ansicht.script().join(QLatin1Char('|')).toStdString() << ansicht.statusBarError.toStdString() << interpreter.letzterFehler().toStdString();
    EXPECT_EQ(ansicht.script(), QStringList{"ENDE"});
}

}  // namespace
