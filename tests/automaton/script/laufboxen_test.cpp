// Every box a run opens offers to stop the script: what stopping from each
// of them leaves behind, and the script a finished run can bring back.
#include "tests/automaton/script/interpreterfixture.h"
#include "common/textfile.h"

#include <QFileInfo>

namespace {

TEST_F(InterpreterTest, EveryBoxOfARunCanStopIt) {
    struct Fall {
        const char* was;
        QStringList zeilen;
        bool imMeldungsfenster;  // "MELDUNG:" has its own window
        int ticks;               // up to the box
    };
    const QList<Fall> faelle{
        {"ERROR:", {"ERROR:kaputt", "// danach"}, false, 1},
        {"MELDUNG:", {"MELDUNG:Hallo", "// danach"}, true, 1},
        {"a test-mode box", {"TESTON", "EXECFUNC:1,javascript", "// danach"}, false, 2},
        {"a missing form, shown at every tick", {"FORM:gibtsnicht,feld,wert", "// danach"}, false, 1},
        {"an input box", {"INPUTBOX_T1:x,Name?,Erika", "// danach"}, false, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        if (fall.imMeldungsfenster) ansicht.stopInMessageWindow = true;
        else dialogs.answerStopScript();
        start(fall.zeilen);
        ticks(fall.ticks);
        EXPECT_FALSE(interpreter.laeuft());
        EXPECT_EQ(ansicht.testButton, QStringLiteral("TEST"));
        EXPECT_TRUE(ansicht.executeEnabled);
        // Stopped as STOPP stops: the tested script is back, its first line kept.
        EXPECT_EQ(ansicht.script(), fall.zeilen);
        EXPECT_TRUE(ansicht.statusBarError.isEmpty()) << "stopping is no failure";
        EXPECT_FALSE(interpreter.timerAktiv());
        zustand.Testmodus = false;
    }
}

TEST_F(InterpreterTest, OkInABoxLetsTheRunGoOn) {
    start({"ERROR:kaputt", "// danach"});
    ticks(1);
    EXPECT_EQ(dialogs.messages, QStringList{"kaputt"});
    EXPECT_TRUE(ansicht.script().isEmpty()) << "ERROR: ends the run as before";
    ticks(1);
    EXPECT_FALSE(interpreter.laeuft());
}

TEST_F(InterpreterTest, TheStartedScriptIsKeptWithItsFile) {
    EXPECT_TRUE(interpreter.gestarteteDatei().isEmpty());
    start({"// eins", "// zwei"});
    ticks(3);
    EXPECT_FALSE(interpreter.laeuft());
    EXPECT_TRUE(ansicht.script().isEmpty()) << "a finished run leaves the editor empty";
    EXPECT_EQ(interpreter.gestartetesSkript(), QStringList({"// eins", "// zwei"}));
    EXPECT_EQ(QFileInfo(interpreter.gestarteteDatei()).fileName(), QStringLiteral("Test.vks"));

    const QString datei = path(QStringLiteral("Lauf.vks"));
    ASSERT_TRUE(TextFile::writeLines(datei, {QStringLiteral("// drei")}));
    ASSERT_TRUE(interpreter.starteDatei(datei, TScriptInterpreter::StartArt::Ausfuehren));
    EXPECT_EQ(interpreter.gestartetesSkript(), QStringList{"// drei"});
    EXPECT_EQ(interpreter.gestarteteDatei(), datei);
}

}  // namespace
