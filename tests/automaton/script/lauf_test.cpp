// Runs as a whole: starting, stopping, pausing, aborting, timing of click
// lines and re-entrant ticks.
#include "tests/automaton/script/interpreterfixture.h"

#include "tests/support/fixtures.h"

#include <QTest>

namespace {

using StartArt = TScriptInterpreter::StartArt;

// Follows one test run from the TEST button to the stop. The interpreter consumes the script in
// the editor while it runs, so the saved Test.vks is what makes the original text recoverable.
TEST_F(InterpreterTest, TestSavesTheEditorAndStopRestoresIt) {
    start({"WARTEZEIT:5", "MAUSABBRUCH"});
    EXPECT_EQ(Fixtures::fileBytes(path("Test.vks")), QByteArray("WARTEZEIT:5\r\nMAUSABBRUCH\r\n"));
    EXPECT_EQ(ansicht.statusPanelHistory,
              (QStringList{"Script nach Test.vks gespeichert", "Test gestartet"}));
    EXPECT_EQ(interpreter.timerIntervall(), zustand.Tempo);
    ticks(2);
    // A wait line counts down in place, one per tick: 5 becomes 4, then 3. The second line has not
    // been touched yet.
    EXPECT_EQ(ansicht.script(), (QStringList{"WARTEZEIT:3", "MAUSABBRUCH"}));
    interpreter.stoppe();
    EXPECT_FALSE(interpreter.laeuft());
    EXPECT_FALSE(interpreter.timerAktiv());
    EXPECT_EQ(ansicht.testButton, "TEST");
    EXPECT_TRUE(ansicht.executeEnabled);
    // Stopping brings back the full text, including the original count of 5 rather than the 3 that
    // was left.
    EXPECT_EQ(ansicht.script(), (QStringList{"WARTEZEIT:5", "MAUSABBRUCH"}));
}

// The run comes from lauf.vks, yet stopping loads Test.vks. The two files differ in content so
// that the check can tell which one was read back.
TEST_F(InterpreterTest, StoppingAnExecutedRunAlsoReloadsAnEarlierTest) {
    Fixtures::writeBytes(path("Test.vks"), "AUS DEM TEST\r\n");
    Fixtures::writeBytes(path("lauf.vks"), "WARTEZEIT:9\r\n");
    ASSERT_TRUE(interpreter.starteDatei(path("lauf.vks"), StartArt::Ausfuehren));
    interpreter.Tick();
    interpreter.stoppe();
    EXPECT_EQ(ansicht.script(), QStringList{"AUS DEM TEST"});
}

TEST_F(InterpreterTest, TestIsNotStartedWhenTestVksCannotBeWritten) {
    // A directory of that name makes the save fail without any need to change file permissions.
    QDir().mkpath(path("Test.vks"));  // a folder in the way
    ansicht.setScript({"NEU"});
    EXPECT_FALSE(interpreter.starteTest());
    EXPECT_FALSE(interpreter.laeuft());
    EXPECT_EQ(dialogs.messages.size(), 1);
    // Stopping after a refused start must leave the editor alone; otherwise the unsaved text would
    // be lost.
    interpreter.stoppe();
    EXPECT_EQ(ansicht.script(), QStringList{"NEU"});
}

// What one kind of start is expected to leave behind in the window, the timer and the mouse
// reference.
struct StartCase {
    StartArt art;
    const char* status;   // "" : unchanged
    const char* caption;
    int firstTick;        // -1: the timer's current interval
    // True when the start leaves the kReferenzNeu marker in the reference point instead of the
    // current mouse position.
    bool newReference;
};

class StartTest : public InterpreterTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, CallersDiffer) {
    const StartCase& c = GetParam();
    zustand.Domain = QStringLiteral("www.example.com");
    Fixtures::writeBytes(path("mein.skript.vks"), "WARTEZEIT:2\r\n");
    ansicht.statusPanelText = QStringLiteral("vorher");
    ansicht.editorVisible = false;
    // Read before the start, because the -1 case expects exactly this interval to survive it.
    const int intervalBefore = interpreter.timerIntervall();
    eingabe.position = QPoint(11, 22);
    // Moves the clock on so that the LetzteAktion check below looks for the moment of the start,
    // not the time at which the fixture was built.
    clock.advanceMs(5000);
    ASSERT_TRUE(interpreter.starteDatei(path("mein.skript.vks"), c.art));
    EXPECT_EQ(ansicht.script(), QStringList{"WARTEZEIT:2"});
    EXPECT_TRUE(ansicht.editorVisible);
    EXPECT_TRUE(interpreter.laeuft());
    EXPECT_FALSE(ansicht.executeEnabled);
    EXPECT_TRUE(interpreter.timerAktiv());
    EXPECT_EQ(zustand.LetzteAktion, clock.now());
    const QString status = QString::fromUtf8(c.status);
    // Three outcomes: an empty expectation means the earlier "vorher" must still stand, a text
    // with %1 gets the full script path filled in, and other text is compared as it is.
    EXPECT_EQ(ansicht.statusPanelText, status.isEmpty()                ? QStringLiteral("vorher")
                                       : status.contains(QLatin1String("%1")) ? status.arg(path("mein.skript.vks"))
                                                                             : status);
    EXPECT_EQ(ansicht.caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(interpreter.timerIntervall(), c.firstTick < 0 ? intervalBefore : c.firstTick);
    // With the marker set, the position (11, 22) must not have been taken over yet; without it,
    // the start itself stores that position.
    if (c.newReference) EXPECT_EQ(zustand.Referenzpunkt.x(), TScriptZustand::kReferenzNeu);
    else EXPECT_EQ(zustand.Referenzpunkt, QPoint(11, 22));
}

INSTANTIATE_TEST_SUITE_P(
    Callers, StartTest,
    ::testing::Values(
        StartCase{StartArt::Ausfuehren, "Script %1 gestartet", "mein.skript.vks +++ www.example.com", 1000, false},
        StartCase{StartArt::Kommandozeile, "Script %1 gestartet", "mein.skript.vks +++ www.example.com", 1000, true},
        StartCase{StartArt::DateiLaufen, "", "mein.skript +++ www.example.com", -1, false}));

// A failed load gives one message box and no run, so a caller can rely on the return value alone.
TEST_F(InterpreterTest, AMissingScriptFileIsReported) {
    EXPECT_FALSE(interpreter.starteDatei(path("fehlt.vks"), StartArt::Ausfuehren));
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_FALSE(interpreter.laeuft());
}

// With an empty script the first tick already finds nothing left to do, ends the run and closes
// the program.
TEST_F(InterpreterTest, EndOfRunClosesWhenAsked) {
    zustand.AmEndeBeenden = true;
    start({});
    interpreter.Tick();
    EXPECT_EQ(ansicht.log, QStringList{"close"});
}

TEST_F(InterpreterTest, MovingTheMouseAbortsTheRun) {
    start({"WARTEZEIT:5", "ENDE"});
    interpreter.Tick();  // takes the reference
    // One pixel in one direction is enough to count as the user's hand on the mouse.
    eingabe.position += QPoint(1, 0);
    interpreter.Tick();
    EXPECT_EQ(ansicht.statusPanelText, "Abbruch durch Benutzer");
    // An abort empties the editor although ENDE was still waiting, whereas stoppe() puts the
    // tested script back.
    EXPECT_TRUE(ansicht.script().isEmpty());
    EXPECT_FALSE(interpreter.laeuft());
}

// The first tick carries out KEINABBRUCH, so the move before the second tick is ignored and the
// wait goes from 5 to 4.
TEST_F(InterpreterTest, WithoutMouseAbortMovingGoesOn) {
    start({"KEINABBRUCH", "WARTEZEIT:5"});
    interpreter.Tick();
    eingabe.position += QPoint(5, 5);
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), QStringList{"WARTEZEIT:4"});
    EXPECT_TRUE(interpreter.laeuft());
}

// A click line reads delay in seconds, x and y. Its delay is measured from the last action, not
// from the moment the line reaches the top of the script.
TEST_F(InterpreterTest, ClickLineWaitsFromThePreviousClickLine) {
    start({"3;500;400", "WARTEZEIT:2", "1,5;-1;-1", "0;[ZAHL1];7;Rest", "ENDE"});
    zustand.ZAHL1 = 12;
    // One millisecond short of the 3 seconds: the line must stay where it is and nothing may be
    // clicked.
    clock.advanceMs(2999);
    interpreter.Tick();
    EXPECT_TRUE(eingabe.log.isEmpty());
    EXPECT_EQ(ansicht.script().value(0), "3;500;400");
    clock.advanceMs(1);
    interpreter.Tick();
    EXPECT_EQ(eingabe.log, (QStringList{"move 500,400", "left down", "left up"}));
    EXPECT_EQ(ansicht.log, QStringList{"raise"});
    // The reference moves along with the click. Without that, the next tick would take the jump
    // from (300, 300) to (500, 400) for a user abort.
    EXPECT_EQ(zustand.Referenzpunkt, QPoint(500, 400));
    EXPECT_EQ(zustand.LetzteAktion, clock.now());

    // The wait lines in between do not restart the delay.
    clock.advanceMs(1000);
    // Two ticks use up WARTEZEIT:2 and bring the next click line to the top.
    ticks(2);
    EXPECT_EQ(ansicht.script().value(0), "1,5;-1;-1");
    // 1000 ms have passed since the click and the line asks for 1,5 seconds, so this tick changes
    // nothing. The 500 ms added next complete the delay.
    interpreter.Tick();
    EXPECT_EQ(ansicht.script().value(0), "1,5;-1;-1");
    clock.advanceMs(500);
    eingabe.log.clear();
    interpreter.Tick();
    EXPECT_TRUE(eingabe.log.isEmpty()) << "a negative x only waits";
    EXPECT_EQ(ansicht.script().value(0), "0;[ZAHL1];7;Rest");

    // The delay is 0, x comes from ZAHL1 as 12 and y is 7; the fourth field has no effect on the
    // click.
    interpreter.Tick();
    EXPECT_EQ(eingabe.log, (QStringList{"move 12,7", "left down", "left up"}));
    EXPECT_EQ(ansicht.script(), QStringList{"ENDE"});
    EXPECT_TRUE(interpreter.laeuft()) << "the scripted move is no user abort";
}

// The empty window log shows that with Vordergrund off the click does not raise the application
// first.
TEST_F(InterpreterTest, ClickLineUsesTheRightButtonAndStaysBehindWhenAsked) {
    zustand.RechteTaste = true;
    zustand.Vordergrund = false;
    start({"0;10;20"});
    interpreter.Tick();
    EXPECT_EQ(eingabe.log, (QStringList{"move 10,20", "right down", "right up"}));
    EXPECT_TRUE(ansicht.log.isEmpty());
}

// A delay that is no number must be reported in the status bar without a click at the otherwise
// valid point 10,20.
TEST_F(InterpreterTest, ClickLineWithABadDelayFails) {
    start({"bald;10;20"});
    ticks(2);
    EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
    EXPECT_TRUE(eingabe.log.isEmpty());
}

// Guards against nested ticks. The callback runs inside the outer Tick(), at the point where a
// real message window would keep the event loop going.
TEST_F(InterpreterTest, ATickDoesNotRunWhileAMessageWindowIsOpen) {
    start({"MELDUNG:Bitte warten", "MAUSABBRUCH", "KEINABBRUCH"});
    int innerTicks = 0;
    ansicht.whileMessageWindowOpen = [&] {
        // Browser events resume the timer; the ticks it fires must return at once.
        interpreter.fortsetzen();
        EXPECT_TRUE(zustand.Beschaeftigt);
        interpreter.Tick();
        interpreter.Tick();
        ++innerTicks;
        // The MELDUNG line is still in the script while its window is open, so a nested tick that
        // did run would start the same line again.
        EXPECT_EQ(ansicht.script().size(), 3);
    };
    interpreter.Tick();
    // One callback means one window: the two inner ticks opened no second one.
    EXPECT_EQ(innerTicks, 1);
    EXPECT_FALSE(zustand.Beschaeftigt);
    EXPECT_EQ(ansicht.script(), (QStringList{"MAUSABBRUCH", "KEINABBRUCH"}));
}

// stoppe() restores the script while the outer tick is still working on its first line. When that
// tick goes on, it must not remove the first line of the restored text.
TEST_F(InterpreterTest, StoppingWhileAMessageWindowIsOpenKeepsTheRestoredScript) {
    start({"MELDUNG:Halt", "ERROR:und Schluss", "ENDE"});
    ansicht.whileMessageWindowOpen = [&] { interpreter.stoppe(); };
    interpreter.Tick();
    EXPECT_FALSE(interpreter.laeuft());
    EXPECT_FALSE(interpreter.timerAktiv());
    EXPECT_EQ(ansicht.script(), (QStringList{"MELDUNG:Halt", "ERROR:und Schluss", "ENDE"}));
}

TEST_F(InterpreterTest, AZeroOrNegativeTempoTicksAsFastAsTheEventLoop) {
    // Both values must lead to a timer interval of 0, while zustand.Tempo keeps the number as
    // written, including -5.
    for (const int tempo : {0, -5}) {
        SCOPED_TRACE(tempo);
        start({QStringLiteral("TIMERTEMPO:%1").arg(tempo), "WARTEZEIT:3", "// a", "// b"});
        interpreter.Tick();
        EXPECT_EQ(zustand.Tempo, tempo);
        EXPECT_TRUE(interpreter.timerAktiv());
        EXPECT_EQ(interpreter.timerIntervall(), 0);
        // The zero timer really fires: the rest of the script runs on its own.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !interpreter.laeuft(); }, 5000));
        EXPECT_TRUE(ansicht.script().isEmpty());
    }
}

TEST_F(InterpreterTest, ClickLineWithAnExpressionClicksAtTheSum) {
    zustand.ZAHL1 = 5;
    start({"0;[ZAHL1]+10;5"});
    // 5 from ZAHL1 plus 10 gives x = 15. The sum is worked out before the click, and the line is
    // then used up.
    interpreter.Tick();
    EXPECT_EQ(eingabe.log.value(0), "move 15,5");
    EXPECT_TRUE(ansicht.script().isEmpty());
}

// The request starts the timer by itself with a 2-second interval. The tick that serves it stops
// the timer again, because no run is there to need it.
TEST_F(InterpreterTest, ElementRequestIsServedByTheNextTickEvenOutsideARun) {
    interpreter.elementAnMausAnfordern();
    EXPECT_TRUE(interpreter.timerAktiv());
    EXPECT_EQ(interpreter.timerIntervall(), 2000);
    ansicht.setScript({"KEINABBRUCH"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.log, QStringList{"element at mouse"});
    EXPECT_EQ(ansicht.script(), QStringList{"KEINABBRUCH"}) << "the request tick runs no line";
    EXPECT_FALSE(interpreter.timerAktiv());
}

// Resuming is harmless outside a run, so callers need not check first; after anhalten() it brings
// the timer of a running script back.
TEST_F(InterpreterTest, ResumeRunsTheTimerOnlyDuringARun) {
    interpreter.fortsetzen();
    EXPECT_FALSE(interpreter.timerAktiv());
    start({"WARTEZEIT:9"});
    interpreter.anhalten();
    EXPECT_FALSE(interpreter.timerAktiv());
    interpreter.fortsetzen();
    EXPECT_TRUE(interpreter.timerAktiv());
}

}  // namespace
