/*
 * Drives the script interpreter tick by tick and compares what is left in the editor, which tells
 * a finished line from one that still waits. The table cases share one test body, while the single
 * tests look at the end of a run and at the timer's tempo. A script has to be started before the
 * first tick.
 */
#include "tests/automaton/script/interpreterfixture.h"

#include "tests/support/fixtures.h"

#include <QFile>

namespace {

struct QueueCase {
    const char* name;
    QStringList script;
    int ticks;
    QStringList remaining;  // the editor afterwards
    // Has a default so that rows expecting no error can leave it out.
    const char* statusBarError = "";
};

class QueueTest : public InterpreterTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(QueueTest, LeavesTheQueueAsExpected) {
    const QueueCase& c = GetParam();
    // Gives the placeholder a usable value, so the WARTEZEIT:[ZAHL1] row shows that the line does
    // not fill it in, not that the value was missing.
    zustand.ZAHL1 = 2;
    start(c.script);
    ticks(c.ticks);
    EXPECT_EQ(ansicht.script(), c.remaining);
    EXPECT_EQ(ansicht.statusBarError, QString::fromUtf8(c.statusBarError));
}

// A wait counts down in its own line: WARTEZEIT:3 reads WARTEZEIT:1 after two ticks and is gone
// after the third. WARTEZEIT:0 still takes one tick. Extra ticks in the waiting rows prove that
// the line stays, not that it is merely slow.
const QueueCase kQueueCases[] = {
    {"WaitThreeHoldsThreeTicks", {"WARTEZEIT:3", "ENDE"}, 2, {"WARTEZEIT:1", "ENDE"}},
    {"WaitThreeDoneAfterThree", {"WARTEZEIT:3", "ENDE"}, 3, {"ENDE"}},
    {"WaitOneIsOneTick", {"WARTEZEIT:1", "ENDE"}, 1, {"ENDE"}},
    {"WaitZeroIsOneTick", {"WARTEZEIT:0", "ENDE"}, 1, {"ENDE"}},
    {"WaitEmptyNeverCompletes", {"WARTEZEIT:", "ENDE"}, 3, {"WARTEZEIT:", "ENDE"}, "Fehler in Timerfunktion!"},
    {"WaitPlaceholderNeverCompletes", {"WARTEZEIT:[ZAHL1]", "ENDE"}, 3, {"WARTEZEIT:[ZAHL1]", "ENDE"}, "Fehler in Timerfunktion!"},
    {"CommentRemoved", {"// Kommentar", "ENDE"}, 1, {"ENDE"}},
    {"CommentOnlyAtStart", {"ENDE // Kommentar"}, 2, {"ENDE // Kommentar"}},
    {"LinesAreTrimmed", {"  \tKEINABBRUCH  ", "ENDE"}, 1, {"ENDE"}},
    {"WholeLineWithCommentWaits", {"KEINABBRUCH // aus", "ENDE"}, 3, {"KEINABBRUCH // aus", "ENDE"}},
    {"WholeLineIsCaseSensitive", {"keinabbruch", "ENDE"}, 2, {"keinabbruch", "ENDE"}},
    {"ContainsMatchesInside", {"bitte MEMOON jetzt", "ENDE"}, 1, {"ENDE"}},
    {"BlankLineHoldsTheRun", {"KEINABBRUCH", "", "MAUSABBRUCH"}, 4, {"", "MAUSABBRUCH"}},
    {"BlankLastLineHoldsTheRun", {"KEINABBRUCH", ""}, 3, {""}},
    {"UnrecognisedLineWaits", {"seite.PHP", "ENDE"}, 3, {"seite.PHP", "ENDE"}},
    {"ErrorClearsTheQueue", {"ERROR:", "ENDE", "NOCH"}, 1, {}},
    {"ChainToMissingFileWaits", {"fehlt.vks", "ENDE"}, 3, {"fehlt.vks", "ENDE"}},
    {"BadPanelWidthStays", {"SETSCRIPTW=breit"}, 2, {"SETSCRIPTW=breit"}, "Fehler in Timerfunktion!"},
};

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Script, QueueTest, ::testing::ValuesIn(kQueueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterpreterTest, EmptyQueueEndsTheRunAtTheFirstTick) {
    zustand.Domain = QStringLiteral("www.example.com");
    start({});
    EXPECT_TRUE(interpreter.laeuft());
    EXPECT_FALSE(ansicht.executeEnabled);
    EXPECT_EQ(ansicht.testButton, "STOPP");
    interpreter.Tick();
    EXPECT_FALSE(interpreter.laeuft());
    EXPECT_FALSE(interpreter.timerAktiv());
    EXPECT_TRUE(ansicht.executeEnabled);
    EXPECT_EQ(ansicht.testButton, "TEST");
    EXPECT_EQ(ansicht.caption, "www.example.com");
}

TEST_F(InterpreterTest, TickRestartsTheTimerWithTempo) {
    start({"TIMERTEMPO:250", "WARTEZEIT:5"});
    // The same tick that reads the new tempo already restarts the timer with it.
    interpreter.Tick();
    EXPECT_EQ(zustand.Tempo, 250);
    EXPECT_TRUE(interpreter.timerAktiv());
    EXPECT_EQ(interpreter.timerIntervall(), 250);
}

TEST_F(InterpreterTest, InvalidTempoFallsBackTo100) {
    // Starts away from 100, so the value checked below can only come from the fallback and not
    // from a tempo left as it was.
    zustand.Tempo = 300;
    start({"TIMERTEMPO:schnell", "WARTEZEIT:5"});
    interpreter.Tick();
    EXPECT_EQ(zustand.Tempo, 100);
    EXPECT_EQ(ansicht.script(), QStringList{"WARTEZEIT:5"});
}

}  // namespace
