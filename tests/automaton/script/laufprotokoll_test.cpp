// The run log: one entry per line carried out, with the line's place in the
// started script, and unattended runs that end at their first failure.
#include "automaton/script/tprotokolldatei.h"
#include "tests/automaton/script/interpreterfixture.h"

#include "tests/support/fixtures.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

using Ende = TScriptInterpreter::Ende;
using Ergebnis = TLaufEintrag::Ergebnis;

// Adds to the interpreter fixture a record of how each run ended, in order, so a test can check
// both the kind of ending and that it was signalled once.
class LaufprotokollTest : public InterpreterTest {
protected:
    LaufprotokollTest() {
        QObject::connect(&interpreter, &TScriptInterpreter::laufBeendet, [this](Ende wie) { enden.push_back(wie); });
    }
    // Starts the file as the command line does, past its first-tick delay.
    void lauf(const QByteArray& inhalt) {
        Fixtures::writeBytes(path("lauf.vks"), inhalt);
        ASSERT_TRUE(interpreter.starteDatei(path("lauf.vks"), TScriptInterpreter::StartArt::Kommandozeile));
    }
    const std::deque<TLaufEintrag>& eintraege() { return interpreter.protokoll().eintraege(); }
    // Ticks as the timer would: only while the run goes on.
    void bisZumEnde(int hoechstens = 20) {
        // The limit turns a run that never ends into a failed check instead of a test that hangs.
        for (int i = 0; i < hoechstens && interpreter.laeuft(); ++i) interpreter.Tick();
    }

    std::vector<Ende> enden;
};

TEST_F(LaufprotokollTest, EveryLineDoneIsOneEntryWithItsNumberInTheFile) {
    lauf("// Kopf\r\nWARTEZEIT:3\r\nSETTEXT1=Anna\r\nSETZAHL2=2,5\r\n");
    // The lines need six ticks, three of them for the wait, and one more tick finds the script
    // empty and ends the run. The eighth must not add an entry or a second ending.
    ticks(8);
    ASSERT_EQ(enden, std::vector<Ende>{Ende::Fertig});
    ASSERT_EQ(eintraege().size(), 4u);
    const int zeilen[] = {1, 2, 3, 4};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(eintraege().at(i).zeile, zeilen[i]);
        EXPECT_EQ(eintraege().at(i).ergebnis, Ergebnis::Ok);
        EXPECT_EQ(eintraege().at(i).datei, path("lauf.vks"));
    }
    // The countdown of WARTEZEIT: is one line, done once.
    EXPECT_EQ(eintraege().at(1).befehl, "WARTEZEIT:3");
    EXPECT_EQ(eintraege().at(2).geaendert, (QList<QPair<QString, QString>>{{"TEXT1", "Anna"}}));
    // The changed value is logged as German text with a decimal comma, the way the script wrote
    // it.
    EXPECT_EQ(eintraege().at(3).geaendert, (QList<QPair<QString, QString>>{{"ZAHL2", "2,5"}}));
}

TEST_F(LaufprotokollTest, ABranchKeepsTheNumbersOfTheLinesLeft) {
    zustand.ZAHL1 = 1;
    lauf("BEDINGUNG:>\r\nSETTEXT1=ja\r\nSETTEXT1=nein\r\nSETTEXT2=x\r\n");
    ticks(5);
    ASSERT_EQ(eintraege().size(), 3u);
    EXPECT_EQ(eintraege().at(1).zeile, 2);
    EXPECT_EQ(eintraege().at(2).zeile, 4);
}

TEST_F(LaufprotokollTest, AFailingLineIsLoggedOnceInAWindowAndTriedAgain) {
    lauf("SETSCRIPTW=breit\r\n");
    ticks(4);
    // Four ticks try the same line again and again, but the repeated failure stays a single entry
    // so that the log does not fill up.
    ASSERT_EQ(eintraege().size(), 1u);
    EXPECT_EQ(eintraege().front().ergebnis, Ergebnis::Fehler);
    // The error text has the form file:line: reason, with the line counted from 1.
    EXPECT_EQ(eintraege().front().fehlertext(), path("lauf.vks") + ":1: keine Zahl: breit");
    EXPECT_TRUE(interpreter.laeuft());
    EXPECT_TRUE(enden.empty());
}

TEST_F(LaufprotokollTest, UnattendedRunEndsAtItsFirstFailure) {
    interpreter.setUnbeaufsichtigt(true);
    lauf("SETTEXT1=a\r\nSETSCRIPTW=breit\r\nSETTEXT1=b\r\n");
    bisZumEnde();
    EXPECT_EQ(enden, std::vector<Ende>{Ende::Fehler});
    EXPECT_FALSE(interpreter.laeuft());
    EXPECT_FALSE(interpreter.timerAktiv());
    ASSERT_EQ(eintraege().size(), 2u);
    EXPECT_EQ(eintraege().back().zeile, 2);
    EXPECT_EQ(zustand.TEXT1, "a");
}

// An unknown command has an outcome of its own in the log, yet it ends the unattended run just as
// a failure does. The text also offers the closest known command.
TEST_F(LaufprotokollTest, UnattendedRunEndsAtALineItDoesNotKnow) {
    interpreter.setUnbeaufsichtigt(true);
    ansicht.documentLoaded = true;
    lauf("READYON\r\nWARTZEIT:2\r\n");
    bisZumEnde();
    EXPECT_EQ(enden, std::vector<Ende>{Ende::Fehler});
    ASSERT_EQ(eintraege().size(), 2u);
    EXPECT_EQ(eintraege().back().ergebnis, Ergebnis::Unbekannt);
    EXPECT_EQ(eintraege().back().fehlertext(),
              path("lauf.vks") + ":2: WARTZEIT: unknown, did you mean WARTEZEIT:?");
}

TEST_F(LaufprotokollTest, UnattendedRunEndsAtALineThatNeedsAPageNoneAskedFor) {
    interpreter.setUnbeaufsichtigt(true);
    ansicht.documentLoaded = false;
    lauf("SETTEXT1=a\r\nFORM:0,name,x\r\n");
    bisZumEnde();
    EXPECT_EQ(enden, std::vector<Ende>{Ende::Fehler});
    ASSERT_EQ(eintraege().size(), 2u);
    EXPECT_EQ(eintraege().back().fehlertext(),
              path("lauf.vks") + ":2: Laden Sie zuerst ein Seite oder verwenden Sie ein anderes Script");
}

TEST_F(LaufprotokollTest, UnattendedRunWaitsForAPageItAskedFor) {
    interpreter.setUnbeaufsichtigt(true);
    ansicht.documentLoaded = false;
    lauf("READYOFF\r\nhttp://a.example/\r\nFORM:0,name,x\r\n");
    ticks(6);
    EXPECT_TRUE(interpreter.laeuft());
    EXPECT_EQ(interpreter.kopfzeile().zeile, 3);
    // The reason for waiting is the same text that ends the run as an error when no page was
    // requested.
    EXPECT_EQ(interpreter.wartegrund(), "Laden Sie zuerst ein Seite oder verwenden Sie ein anderes Script");
}

// Without a user nobody could answer a box, so its text goes into the entry of the line that would
// have opened it.
TEST_F(LaufprotokollTest, UnattendedBoxesAreNotShownButLogged) {
    interpreter.setUnbeaufsichtigt(true);
    ansicht.documentLoaded = true;
    lauf("MELDUNG:Hallo\r\nTESTON\r\nSETZAHL1=7\r\nINPUTBOX_T1:x,Name?,Gast\r\nERROR:Anmeldung fehlgeschlagen\r\nSETTEXT2=nie\r\n");
    bisZumEnde();
    EXPECT_TRUE(ansicht.messageWindows.isEmpty());
    EXPECT_TRUE(dialogs.log.isEmpty()) << dialogs.log.join("; ").toStdString();
    // The input box answers itself with its preset "Gast", which lands in TEXT1 as if it had been
    // typed.
    EXPECT_EQ(zustand.TEXT1, "Gast");
    EXPECT_EQ(enden, std::vector<Ende>{Ende::Fehler});
    ASSERT_EQ(eintraege().size(), 5u);
    EXPECT_EQ(eintraege().at(0).meldungen, QStringList{"Hallo"});
    // TESTON makes the calculation in the following line announce its result, which is why a plain
    // assignment has a message here.
    EXPECT_EQ(eintraege().at(2).meldungen, QStringList{"7 => diese Zahl wurde berechnet!"});
    EXPECT_EQ(eintraege().at(3).meldungen, QStringList{"Eingabe: Name? => Gast"});
    EXPECT_EQ(eintraege().at(4).ergebnis, Ergebnis::Fehler);
    EXPECT_EQ(eintraege().at(4).fehlertext(), path("lauf.vks") + ":5: ERROR: Anmeldung fehlgeschlagen");
}

// Even with the box shown and confirmed, the run counts as failed, not as finished.
TEST_F(LaufprotokollTest, ErrorLineEndsAWindowRunAsAFailure) {
    lauf("ERROR:kaputt\r\nSETTEXT1=b\r\n");
    ticks(3);
    EXPECT_EQ(dialogs.messages, QStringList{"kaputt"});
    EXPECT_EQ(enden, std::vector<Ende>{Ende::Fehler});
}

// Two runs on one interpreter, each reporting its own ending. In the second, the first tick takes
// the mouse reference, so the move after it is seen as the user's abort.
TEST_F(LaufprotokollTest, StopAndMouseAbortSayHowTheRunEnded) {
    lauf("WARTEZEIT:50\r\n");
    interpreter.Tick();
    interpreter.stoppe();
    lauf("WARTEZEIT:50\r\n");
    interpreter.Tick();
    eingabe.position += QPoint(5, 5);
    interpreter.Tick();
    EXPECT_EQ(enden, (std::vector<Ende>{Ende::Gestoppt, Ende::Abbruch}));
}

// TEXT2 must stay out of the log by each route the script tries: copied into TEXT1, written
// literally in a command, shown in a message, newly assigned, and quoted in an error text.
TEST_F(LaufprotokollTest, Text2NeverReachesTheLog) {
    zustand.TEXT2 = QStringLiteral("geheim99");
    // The starting value is stored separately as well, because TEXT2 changes during the run while
    // the earlier value must still be recognised.
    zustand.TEXT2AmStart = zustand.TEXT2;
    interpreter.setUnbeaufsichtigt(true);
    ansicht.documentLoaded = true;
    lauf("SETTEXT1=[TEXT2]\r\nREPLTEXT2,e,E,geheim99\r\nMELDUNG:Passwort [TEXT2]\r\nSETTEXT2=neuGeheim\r\n"
         "SETSCRIPTW=[TEXT2]\r\n");
    bisZumEnde();
    ASSERT_EQ(eintraege().size(), 5u);
    TProtokolldatei datei;
    ASSERT_TRUE(TProtokolldatei::oeffnen(datei, path("lauf.jsonl")));
    for (const TLaufEintrag& e : eintraege()) ASSERT_TRUE(datei.schreibe(e));
    datei.schliessen();
    const QByteArray log = Fixtures::fileBytes(path("lauf.jsonl"));
    // Looks for the starting value, the form it takes after e is replaced by E, and the value
    // assigned later. Masking just the current content of TEXT2 would miss the other two.
    for (const char* geheim : {"geheim99", "gEhEim99", "neuGeheim"}) EXPECT_FALSE(log.contains(geheim)) << geheim << "\n" << log.constData();
    // The variable's name remains readable and its value is masked, so the log still shows that
    // TEXT1 changed.
    EXPECT_TRUE(log.contains("\"TEXT1\":\"********\"")) << log.constData();
    EXPECT_EQ(eintraege().back().grund, "keine Zahl: ********");
}

TEST_F(LaufprotokollTest, EntriesAreJsonLines) {
    lauf("SETTEXT1=Anna\r\n");
    ticks(2);
    ASSERT_EQ(eintraege().size(), 1u);
    const QByteArray json = eintraege().front().json();
    // An entry must not contain a line break, or a file with one entry per line could no longer be
    // split at its line ends.
    EXPECT_FALSE(json.contains('\n'));
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(o.value("line").toInt(), 1);
    EXPECT_EQ(o.value("command").toString(), "SETTEXT1=Anna");
    EXPECT_EQ(o.value("outcome").toString(), "ok");
    EXPECT_EQ(o.value("file").toString(), path("lauf.vks"));
    EXPECT_EQ(o.value("changed").toObject().value("TEXT1").toString(), "Anna");
    // The time has to parse as ISO 8601 with milliseconds, so that other programs can read it.
    EXPECT_TRUE(QDateTime::fromString(o.value("time").toString(), Qt::ISODateWithMs).isValid());
}

TEST_F(LaufprotokollTest, ChainedLinesNameTheirOwnFile) {
    Fixtures::writeBytes(path("zwei.vks"), "SETTEXT1=b\r\nSETSCRIPTW=x\r\n");
    lauf(path("zwei.vks").toUtf8() + "\r\n");
    ansicht.documentLoaded = true;
    ticks(4);
    ASSERT_GE(eintraege().size(), 3u);
    EXPECT_EQ(eintraege().at(2).fehlertext(), path("zwei.vks") + ":2: keine Zahl: x");
}

TEST_F(LaufprotokollTest, LinesTypedInDuringTheRunHaveNoNumber) {
    start({"WARTEZEIT:2", "SETTEXT1=a"});
    // Puts a new line in front of the running one; the original WARTEZEIT:2 becomes the second
    // block.
    ansicht.editor.replaceBlock(0, "SETTEXT1=getippt\nWARTEZEIT:2");
    ansicht.editor.setBlockTag(0, 0);
    ticks(2);
    ASSERT_FALSE(eintraege().empty());
    EXPECT_EQ(eintraege().front().zeile, 0);
    EXPECT_EQ(eintraege().front().ort(), interpreter.testDatei() + ":?");
}

}  // namespace
