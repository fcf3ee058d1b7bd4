/*
 * Runs small scripts through the interpreter against a fake view, one Tick at a time, and checks
 * what each command leaves behind. A test fills zustand and the fake pages, queues lines with
 * start(), ticks, then compares the remaining queue, the variables, the status label, the status
 * bar error and the collected change reports. The queue matters as much as the values, because
 * commands consume their own line and sometimes the lines after it. Tables of cases cover the
 * setters, the conditions and the page readers; single tests cover input boxes, test mode, remote
 * mode and the snippet limit.
 */
#include "tests/automaton/script/interpreterfixture.h"

#include "automaton/script/tseitensuche.h"

#include <QFile>

namespace {

// Runs one tick of a script and looks at the variables, the queue and the
// status label afterwards.
class SeitensucheTest : public InterpreterTest {
protected:
    SeitensucheTest() {
        // Connected before any test can start a script, so the list also catches the first report.
        // Tests compare it in order, which makes an extra or a missing report fail as well.
        QObject::connect(&interpreter, &TScriptInterpreter::variableGeaendert,
                         [this](const QString& name) { geaendert << name; });
    }
    QStringList geaendert;  // DDE items told, in order
};

// --- variables -------------------------------------------------------------

TEST_F(SeitensucheTest, TheStartValueOfTEXT2IsMaskedUntilTheScriptSetsIt) {
    // The third line sets TEXT2 to the very value it started with, and the label still changes
    // from asterisks to plain text. The mask therefore ends with the assignment and not with a
    // different value. The fourth line shows that it does not come back. REPLTEXT1 finds no "a" in
    // "x" and only adds the line break.
    zustand.TEXT2 = QStringLiteral("Geheim99");
    zustand.TEXT2AmStart = zustand.TEXT2;
    start({"SETTEXT1=a", "REPLTEXT1,a,b,x", "SETTEXT2=Geheim99", "SETTEXT1=c"});
    const QStringList erwartet = {"T1:a  T2:****  Z1:0  Z2:0", "T1:x\r\n  T2:****  Z1:0  Z2:0",
                                  "T1:x\r\n  T2:Geheim99  Z1:0  Z2:0", "T1:c  T2:Geheim99  Z1:0  Z2:0"};
    for (const QString& label : erwartet) {
        interpreter.Tick();
        EXPECT_EQ(ansicht.statusLabel, label);
    }
    zustand.TEXT2AmStart = QString();  // an empty start value has nothing to hide
    zustand.TEXT2.clear();
    start({"SETTEXT1=d"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.statusLabel, "T1:d  T2:  Z1:0  Z2:0");
}

// The cases below are filled by position, so a new or moved field means changing every row. All
// fields after zeile are the state expected after one tick.
struct VariableCase {
    const char* name;
    const char* zeile;
    const char* text1;
    const char* text2;
    double zahl1;
    double zahl2;
    const char* status;
    const char* gemeldet;  // the DDE items updated
};

// GoogleTest finds this overload through the argument type and names the failing script line;
// without it the report would show the raw bytes of the struct.
void PrintTo(const VariableCase& c, std::ostream* os) { *os << c.zeile; }

class VariableTest : public SeitensucheTest, public ::testing::WithParamInterface<VariableCase> {};

TEST_P(VariableTest, SetsTheVariableAndConsumesOneLine) {
    const VariableCase& c = GetParam();
    // TEXT1 and ZAHL2 start with values of their own so that a command writing to the wrong
    // variable shows up; TEXT2 and ZAHL1 start empty and at 0.
    zustand.TEXT1 = QStringLiteral("alt1");
    zustand.ZAHL2 = 41;
    start({QString::fromUtf8(c.zeile), "ENDE"});
    interpreter.Tick();
    // With "ENDE" queued behind the command, this proves that exactly one line was taken.
    EXPECT_EQ(ansicht.script(), QStringList{"ENDE"});
    EXPECT_EQ(zustand.TEXT1, QString::fromUtf8(c.text1));
    EXPECT_EQ(zustand.TEXT2, QString::fromUtf8(c.text2));
    EXPECT_DOUBLE_EQ(zustand.ZAHL1, c.zahl1);
    EXPECT_DOUBLE_EQ(zustand.ZAHL2, c.zahl2);
    // A text command writes all four variables into the label, a number command only Z1 and Z2,
    // and numbers appear with a decimal comma.
    EXPECT_EQ(ansicht.statusLabel, QString::fromUtf8(c.status));
    EXPECT_EQ(geaendert.join(','), QString::fromUtf8(c.gemeldet));
    EXPECT_EQ(ansicht.statusBarError, "");
}

// REPLTEXT is read by position, not by splitting: in "REPLTEXT1,a-b-banana" index 10 holds the
// character to find, index 12 its replacement, and the text begins at index 14, giving "bbnbnb"
// plus a line break. That is why a comma can itself be the replacement. SETZAHL removes at most
// three dots as thousands separators, so "1.2.3.4.5" becomes "1234.5", which is no number here and
// gives 0. Expressions run strictly from left to right: 2+3*4 is (2+3)*4 = 20.
const VariableCase kVariableCases[] = {
    {"SetText1", "SETTEXT1=Hallo Welt", "Hallo Welt", "", 0, 41, "T1:Hallo Welt  T2:  Z1:0  Z2:41", "TEXT1"},
    {"SetText2KeepsBlanksInside", "SETTEXT2=a  b", "alt1", "a  b", 0, 41, "T1:alt1  T2:a  b  Z1:0  Z2:41", "TEXT2"},
    {"SetTextEmpty", "SETTEXT1=", "", "", 0, 41, "T1:  T2:  Z1:0  Z2:41", "TEXT1"},
    {"SetTextFromPlaceholder", "SETTEXT2=[ZAHL2]", "alt1", "41", 0, 41, "T1:alt1  T2:41  Z1:0  Z2:41", "TEXT2"},
    {"ReplText2DotsToCommas", "REPLTEXT2,.,,,a.b", "alt1", "a,b\r\n", 0, 41, "T1:alt1  T2:a,b\r\n  Z1:0  Z2:41", "TEXT2"},
    {"ReplText1ByPosition", "REPLTEXT1,a-b-banana", "bbnbnb\r\n", "", 0, 41, "T1:bbnbnb\r\n  T2:  Z1:0  Z2:41", "TEXT1"},
    {"ReplTextEmptyText", "REPLTEXT1,a,b", "\r\n", "", 0, 41, "T1:\r\n  T2:  Z1:0  Z2:41", "TEXT1"},
    {"SetZahlThousands", "SETZAHL1=1.234", "alt1", "", 1234, 41, "Z1:1234  Z2:41", "ZAHL1"},
    {"SetZahlDecimalComma", "SETZAHL1=2,5", "alt1", "", 2.5, 41, "Z1:2,5  Z2:41", "ZAHL1"},
    {"SetZahlThousandsAndComma", "SETZAHL1=1.000,5", "alt1", "", 1000.5, 41, "Z1:1000,5  Z2:41", "ZAHL1"},
    {"SetZahlThreeDotsRemoved", "SETZAHL2=1.234.567.890", "alt1", "", 0, 1234567890, "Z1:0  Z2:1234567890", "ZAHL2"},
    {"SetZahlFourthDotStays", "SETZAHL2=1.2.3.4.5", "alt1", "", 0, 0, "Z1:0  Z2:0", "ZAHL2"},
    {"SetZahlExpression", "SETZAHL1=2+3*4", "alt1", "", 20, 41, "Z1:20  Z2:41", "ZAHL1"},
    {"SetZahlPlaceholderPlusOne", "SETZAHL1=[ZAHL2]+1", "alt1", "", 42, 41, "Z1:42  Z2:41", "ZAHL1"},
    {"SetZahlTrimmed", "SETZAHL1=   7   ", "alt1", "", 7, 41, "Z1:7  Z2:41", "ZAHL1"},
    {"SetZahlWordIsZero", "SETZAHL2=viel", "alt1", "", 0, 0, "Z1:0  Z2:0", "ZAHL2"},
    {"SetZahlBadDecimalIsZero", "SETZAHL1=1,5,5", "alt1", "", 0, 41, "Z1:0  Z2:41", "ZAHL1"},
};

// The name field becomes part of the test name, so it must be unique within the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Script, VariableTest, ::testing::ValuesIn(kVariableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The line ends at index 10, before the position of the replacement character. The failed line
// stays at the head of the queue and so would be tried again on the next tick; "REPLTEXT1,a,b" in
// the table above is just long enough and works on an empty text.
TEST_F(SeitensucheTest, ShortReplTextLineFails) {
    start({"REPLTEXT1,a"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
    EXPECT_EQ(ansicht.script(), QStringList{"REPLTEXT1,a"});
}

// Four lines give three boxes: the replacement shows its parts, the calculated number its result,
// and the two "x,y" lines share a single box between them.
TEST_F(SeitensucheTest, TestModeBoxes) {
    zustand.Testmodus = true;
    start({"REPLTEXT1,.,,,a.b", "SETZAHL1=2+3", "SETZAHL1=x,y", "SETZAHL2=x,y"});
    ticks(4);
    EXPECT_EQ(dialogs.messages, (QStringList{"Alt:.  Neues:,  Text:a.b", "5 => diese Zahl wurde berechnet!",
                                             "x,y"}));
}

// The caption takes the bare file name without its folder, and the line end of the file does not
// become part of TEXT1.
TEST_F(SeitensucheTest, SetTextShowsTheScriptFileInTheCaption) {
    QFile datei(path("kauf.vks"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("SETTEXT1=x\r\n");
    datei.close();
    ASSERT_TRUE(interpreter.starteDatei(path("kauf.vks"), TScriptInterpreter::StartArt::Ausfuehren));
    interpreter.Tick();
    EXPECT_EQ(zustand.TEXT1, "x");
    EXPECT_EQ(ansicht.caption, "kauf.vks");
    EXPECT_EQ(ansicht.applicationTitle, "pagorex");
}

// Setting the file name is enough for the caption; the lines themselves come from start() and not
// from that file.
TEST_F(SeitensucheTest, SetTextNamesAScriptChosenButNotStarted) {
    interpreter.setSkriptdatei(path("geladen.vks"));
    start({"SETTEXT2=y"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.caption, "geladen.vks");
    EXPECT_EQ(ansicht.applicationTitle, "pagorex");
}

TEST_F(SeitensucheTest, SetTextWithoutScriptFileLeavesTheCaption) {
    ansicht.caption = QStringLiteral("vorher");
    start({"SETTEXT1=x"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.caption, "vorher");
}

// --- input boxes -------------------------------------------------------------

TEST_F(SeitensucheTest, InputBoxesAskWithCaptionPromptAndDefault) {
    // Answers are handed out in the order they are queued here, one for each box, so they must
    // match the order of the script lines.
    dialogs.answerInput(QStringLiteral("Erika"));
    dialogs.answerInput(std::nullopt);  // Cancel gives the default
    dialogs.answerInput(QStringLiteral("2,5"));
    dialogs.answerInput(QStringLiteral("12"));
    // The default is everything after the second comma, so "Bonn, am Rhein" keeps its own comma.
    // Without a second comma it is empty, as for "Anzahl". The first field does not reach the box:
    // the caption is "Eingabe" whether that field is "x" or empty.
    start({"INPUTBOX_T1:x,Ihr Name?,Max", "INPUTBOX_T2:x,Stadt?,Bonn, am Rhein", "INPUTBOX_Z1:,Betrag,1",
           "INPUTBOX_Z2:,Anzahl", "ENDE"});
    ticks(4);
    EXPECT_EQ(ansicht.script(), QStringList{"ENDE"});
    EXPECT_EQ(zustand.TEXT1, "Erika");
    EXPECT_EQ(zustand.TEXT2, "Bonn, am Rhein");
    EXPECT_DOUBLE_EQ(zustand.ZAHL1, 2.5);
    EXPECT_DOUBLE_EQ(zustand.ZAHL2, 12);
    EXPECT_EQ(dialogs.log, (QStringList{"input: Eingabe | Ihr Name? | Max", "input: Eingabe | Stadt? | Bonn, am Rhein",
                                        "input: Eingabe | Betrag | 1", "input: Eingabe | Anzahl | "}));
    EXPECT_EQ(geaendert, (QStringList{"TEXT1", "TEXT2", "ZAHL1", "ZAHL2"}));
}

// Asking again is no loop inside the command. The unusable answer makes the tick fail, the line
// stays in the queue, and the next tick opens the box once more.
TEST_F(SeitensucheTest, NumberInputBoxAsksAgainUntilANumberComes) {
    dialogs.answerInput(QStringLiteral("viele"));
    dialogs.answerInput(QStringLiteral("3"));
    start({"INPUTBOX_Z1:,Anzahl,1", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
    EXPECT_EQ(ansicht.script().value(0), "INPUTBOX_Z1:,Anzahl,1");
    interpreter.Tick();
    EXPECT_DOUBLE_EQ(zustand.ZAHL1, 3);
    EXPECT_EQ(ansicht.script(), QStringList{"ENDE"});
}

// Answers input boxes and does something meanwhile, as a user who clicks
// STOPP while the box is open.
class DialogsWithAction : public ScriptedDialogs {
public:
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultValue) override {
        // The action runs before the answer is returned, so the interpreter is still inside its
        // Tick when the action changes its state. An unset action is skipped.
        if (meanwhile) meanwhile();
        return ScriptedDialogs::inputBox(caption, prompt, defaultValue);
    }
    std::function<void()> meanwhile;
};

// The stop arrives in the middle of the command. Once the box returns, the command must neither
// store "Erika" nor remove a line, because stoppe() has already put the whole script back and a
// removal would eat its first line.
TEST_F(SeitensucheTest, InputBoxStoppedMeanwhileLeavesTheRestoredScript) {
    DialogsWithAction stopper;
    stopper.meanwhile = [this] { interpreter.stoppe(); };
    stopper.answerInput(QStringLiteral("Erika"));
    start({"INPUTBOX_T1:,Name,Max", "ENDE"});
    interpreter.Tick();
    EXPECT_FALSE(interpreter.laeuft());
    EXPECT_EQ(ansicht.script(), (QStringList{"INPUTBOX_T1:,Name,Max", "ENDE"}));
    EXPECT_EQ(zustand.TEXT1, "");
}

// --- conditions ----------------------------------------------------------------

struct BedingungCase {
    const char* zeile;
    double zahl1;
    double zahl2;
    const char* text1;
    const char* text2;
    bool wahr;
};

void PrintTo(const BedingungCase& c, std::ostream* os) {
    *os << c.zeile << " Z " << c.zahl1 << "/" << c.zahl2 << " T " << c.text1 << "/" << c.text2;
}

class BedingungTest : public SeitensucheTest, public ::testing::WithParamInterface<BedingungCase> {};

TEST_P(BedingungTest, KeepsTheLineOfTheOutcome) {
    const BedingungCase& c = GetParam();
    zustand.ZAHL1 = c.zahl1;
    zustand.ZAHL2 = c.zahl2;
    zustand.TEXT1 = QString::fromUtf8(c.text1);
    zustand.TEXT2 = QString::fromUtf8(c.text2);
    // A true condition keeps the first of the two following lines and drops the second, a false
    // one the reverse; either way the run continues with "ENDE" after the kept line.
    start({QString::fromUtf8(c.zeile), "WAHR", "FALSCH", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), (QStringList{c.wahr ? "WAHR" : "FALSCH", "ENDE"}));
}

// "=>" is not an operator, and like an empty one it counts as false, even for equal values; blanks
// around an operator are ignored. Texts are decided by the first differing character, so "b" is
// greater than the longer "abc", while a text that is the beginning of another is smaller. "Ä" has
// code 196 and "Z" 90, which puts "Äpfel" behind "Zebra". These cases carry no names and are
// numbered by GoogleTest, so new ones at the end leave the existing test names alone.
INSTANTIATE_TEST_SUITE_P(
    Script, BedingungTest,
    ::testing::Values(BedingungCase{"BEDINGUNG:>", 3, 2, "", "", true}, BedingungCase{"BEDINGUNG:<", 3, 2, "", "", false},
                      BedingungCase{"BEDINGUNG:=", 3, 2, "", "", false}, BedingungCase{"BEDINGUNG:>=", 3, 2, "", "", true},
                      BedingungCase{"BEDINGUNG:<=", 3, 2, "", "", false}, BedingungCase{"BEDINGUNG:<>", 3, 2, "", "", true},
                      BedingungCase{"BEDINGUNG:!=", 3, 2, "", "", true}, BedingungCase{"BEDINGUNG:=>", 3, 2, "", "", false},
                      BedingungCase{"BEDINGUNG:", 3, 2, "", "", false}, BedingungCase{"BEDINGUNG:  >  ", 3, 2, "", "", true},
                      BedingungCase{"BEDINGUNG:=", 2.5, 2.5, "", "", true}, BedingungCase{"BEDINGUNG:>=", 2.5, 2.5, "", "", true},
                      BedingungCase{"BEDINGUNG:<=", 2.5, 2.5, "", "", true}, BedingungCase{"BEDINGUNG:<>", 2.5, 2.5, "", "", false},
                      BedingungCase{"BEDINGUNG:<", -1, 0.5, "", "", true},
                      // texts compare by character codes: capitals come first
                      BedingungCase{"BEDINGUNGTEXT:<", 0, 0, "Z", "a", true},
                      BedingungCase{"BEDINGUNGTEXT:>", 0, 0, "Z", "a", false},
                      BedingungCase{"BEDINGUNGTEXT:=", 0, 0, "Abc", "Abc", true},
                      BedingungCase{"BEDINGUNGTEXT:=", 0, 0, "abc", "ABC", false},
                      BedingungCase{"BEDINGUNGTEXT:!=", 0, 0, "abc", "ABC", true},
                      BedingungCase{"BEDINGUNGTEXT:<", 0, 0, "ab", "abc", true},
                      BedingungCase{"BEDINGUNGTEXT:>=", 0, 0, "b", "abc", true},
                      BedingungCase{"BEDINGUNGTEXT:<=", 0, 0, "", "", true},
                      BedingungCase{"BEDINGUNGTEXT:>", 0, 0, "Äpfel", "Zebra", true},
                      BedingungCase{"BEDINGUNGTEXT:=>", 0, 0, "a", "a", false},
                      // numbers are not texts: the number variables are not looked at
                      BedingungCase{"BEDINGUNGTEXT:=", 1, 2, "x", "x", true}));

// With 3 > 0 the condition is true, but there is neither a line to keep nor one to drop; the
// missing lines must not turn into an error.
TEST_F(SeitensucheTest, ConditionAtTheEndOfTheQueue) {
    zustand.ZAHL1 = 3;
    start({"BEDINGUNG:>"});
    interpreter.Tick();
    EXPECT_TRUE(ansicht.script().isEmpty());
    EXPECT_EQ(ansicht.statusBarError, "");
}

// Conditions look only at variables, so they must not wait for a document as the page readers do.
TEST_F(SeitensucheTest, ConditionRunsWithoutAPage) {
    ansicht.documentLoaded = false;
    zustand.ZAHL1 = 3;
    start({"BEDINGUNG:>", "WAHR", "FALSCH"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), QStringList{"WAHR"});
}

// --- SUCHE: ----------------------------------------------------------------

TEST_F(SeitensucheTest, SearchKeepsTheFoundLine) {
    // The search runs over the markup, so tags and attributes can be part of the search text. The
    // label begins with "Fehler" in both outcomes; only its ending tells them apart.
    ansicht.page.body = QStringLiteral("<p class=\"x\">Bestellung abgeschlossen</p>");
    start({"SUCHE:<p class=\"x\">Bestellung", "GEFUNDEN", "NICHT", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), (QStringList{"GEFUNDEN", "ENDE"}));
    EXPECT_EQ(ansicht.statusLabel, "Fehler <p class=\"x\">Bestellung gefunden");
}

TEST_F(SeitensucheTest, SearchKeepsTheNotFoundLine) {
    ansicht.page.body = QStringLiteral("<p>Bestellung abgeschlossen</p>");
    start({"SUCHE:bestellung", "GEFUNDEN", "NICHT", "ENDE"});  // case-sensitive
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), (QStringList{"NICHT", "ENDE"}));
    EXPECT_EQ(ansicht.statusLabel, "Fehler bestellung nicht gefunden");
}

// Both pages are loaded with different texts, so the kept line shows which one was searched. The
// readers further down take the external page in the same mode.
TEST_F(SeitensucheTest, SearchLooksAtTheEmbeddedPageInRemoteMode) {
    zustand.Fernsteuerung = true;
    ansicht.remoteLoaded = true;
    ansicht.page.body = QStringLiteral("eingebettet");
    ansicht.remotePage.body = QStringLiteral("extern");
    start({"SUCHE:eingebettet", "GEFUNDEN", "NICHT"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), QStringList{"GEFUNDEN"});
    EXPECT_EQ(ansicht.statusBarError, TSeitensuche::kSucheImFernmodus) << "and says so";

    zustand.Fernsteuerung = false;
    // Cleared by hand, since the text from the first run would otherwise still be there and the
    // check below would prove nothing.
    ansicht.statusBarError.clear();
    start({"SUCHE:eingebettet", "GEFUNDEN", "NICHT"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.statusBarError, "") << "no warning outside remote mode";
}

// --- SUCHEZAHL / SUCHETEXT ---------------------------------------------------

struct LeseCase {
    // An empty status or gemeldet means that the command left the label alone or reported nothing.
    // Most cases consume all their lines up to "ENDE", hence the default of rest.
    const char* name;
    const char* body;
    QStringList zeilen;   // followed by "ENDE"
    const char* text1;    // afterwards
    double zahl1;
    double zahl2;
    const char* status;
    const char* gemeldet;
    QStringList rest = {"ENDE"};
};

void PrintTo(const LeseCase& c, std::ostream* os) { *os << c.name; }

class LeseTest : public SeitensucheTest, public ::testing::WithParamInterface<LeseCase> {};

TEST_P(LeseTest, ReadsTheValueBetweenTheMarkers) {
    const LeseCase& c = GetParam();
    // These values differ from what the pages contain, so a reader that finds nothing can be seen
    // to leave all three variables untouched.
    zustand.TEXT1 = QStringLiteral("alt");
    zustand.ZAHL1 = 9;
    zustand.ZAHL2 = 8;
    ansicht.page.body = QString::fromUtf8(c.body);
    start(c.zeilen + QStringList{"ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), c.rest);
    EXPECT_EQ(zustand.TEXT1, QString::fromUtf8(c.text1));
    EXPECT_DOUBLE_EQ(zustand.ZAHL1, c.zahl1);
    EXPECT_DOUBLE_EQ(zustand.ZAHL2, c.zahl2);
    EXPECT_EQ(ansicht.statusLabel, QString::fromUtf8(c.status));
    EXPECT_EQ(geaendert.join(','), QString::fromUtf8(c.gemeldet));
    EXPECT_EQ(ansicht.statusBarError, "");
}

const char* const kSumme = "<table><tr><td>Summe:</td><td><b>1.234,56</b> EUR</td></tr></table>";

const LeseCase kLeseCases[] = {
    {"GermanNumber", kSumme, {"SUCHEZAHL1:Summe:", "<b>", "</b>"}, "alt", 1234.56, 8, "Z1:1234,56  Z2:8", "ZAHL1,ZAHL2"},
    {"IntoZahl2", kSumme, {"SUCHEZAHL2:Summe:", "<b>", "</b>"}, "alt", 9, 1234.56, "Z1:9  Z2:1234,56", "ZAHL1,ZAHL2"},
    {"ThreeThousandsSeparatorsFail", "Summe: <b>1.234.567.890,12</b>", {"SUCHEZAHL1:Summe:", "<b>", "</b>"}, "alt", 9, 8,
     "Fehler beim Umwandeln in Zahl: 1234567.890,12", ""},
    {"TwoThousandsSeparators", "Summe: <b>1.234.567,89</b>", {"SUCHEZAHL1:Summe:", "<b>", "</b>"}, "alt", 1234567.89, 8,
     "Z1:1234567,89  Z2:8", "ZAHL1,ZAHL2"},
    {"SearchTextMissingRemovesThreeLines", kSumme, {"SUCHEZAHL1:Gesamt:", "<b>", "</b>"}, "alt", 9, 8,
     "\"Gesamt:\" wurde nicht gefunden", ""},
    {"BeforeMarkerMissing", kSumme, {"SUCHEZAHL1:Summe:", "<i>", "</b>"}, "alt", 9, 8, "", ""},
    {"AfterMarkerMissing", kSumme, {"SUCHEZAHL1:Summe:", "<b>", "</i>"}, "alt", 9, 8, "", ""},
    {"QuotesAndBlanksRemoved", "<input name=\"menge\" value=\" 42 \">", {"SUCHEZAHL1:name=\"menge\"", "value=", ">"},
     "alt", 42, 8, "Z1:42  Z2:8", "ZAHL1,ZAHL2"},
    {"RepeatedMarkersSkipCells", "<tr><td>Preis</td><td>1</td><td>2</td><td>3</td></tr>",
     {"SUCHEZAHL2:Preis", "SUCHEZAHL:<td>", "SUCHEZAHL:<td>", "nicht benutzt", "</td>"}, "alt", 9, 2, "Z1:9  Z2:2",
     "ZAHL1,ZAHL2"},
    // A repeated marker that does not occur cuts its length minus one.
    {"RepeatedMarkerMissingCutsLengthMinusOne", "<p>9912345|</p>", {"SUCHEZAHL1:99", "SUCHEZAHL:xyz", "-", "|"},
     "alt", 12345, 8, "Z1:12345  Z2:8", "ZAHL1,ZAHL2"},
    {"FirstOccurrenceIsLeftmost", "<b>1</b> Summe:<b>2</b> Summe:<b>3</b>", {"SUCHEZAHL1:Summe:", "<b>", "</b>"}, "alt",
     2, 8, "Z1:2  Z2:8", "ZAHL1,ZAHL2"},
    {"EmptyAfterMarkerStoresNothing", kSumme, {"SUCHEZAHL1:Summe:", "<b>", ""}, "alt", 9, 8, "", ""},
    {"Text", "<span id=\"kunde\"> Max Mustermann </span>", {"SUCHETEXT1:id=\"kunde\"", ">", "</span>"},
     " Max Mustermann ", 9, 8, "T1: Max Mustermann   T2:  Z1:9  Z2:8", "TEXT1,TEXT2"},
    {"TextWithRepeatedMarkersUsesTheBeforeMarker", "<ul><li>eins</li><li>zwei</li><li>drei</li></ul>",
     {"SUCHETEXT1:<ul>", "SUCHETEXT:<li>", "<li>", "</li>"}, "zwei", 9, 8, "T1:zwei  T2:  Z1:9  Z2:8", "TEXT1,TEXT2"},
    {"TextQuotesRemovedTwice", "<a title=\"a\"b\"c\">", {"SUCHETEXT1:<a", "title=", ">"}, "ab\"c\"", 9, 8,
     "T1:ab\"c\"  T2:  Z1:9  Z2:8", "TEXT1,TEXT2"},
    {"TextBeforeMarkerMissing", "<p>x</p>", {"SUCHETEXT1:<p>", "<q>", "</p>"}, "alt", 9, 8, "", ""},
    {"SearchTextMissingWithFewerLines", "<p>x</p>", {"SUCHETEXT1:<q>"}, "alt", 9, 8, "\"<q>\" wurde nicht gefunden", "",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Script, LeseTest, ::testing::ValuesIn(kLeseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The snippet counts from the start of the search text: 5 + 2040 + 3 characters end exactly with
// "<b>" at 2048, so the "5" is already cut off and ZAHL1 stays 0. With ten fewer "x" the closing
// "</b>" ends at 2043 and the number is read.
TEST_F(SeitensucheTest, SnippetIsAtMost2048Characters) {
    const QString fuell(2040, QLatin1Char('x'));
    ansicht.page.body = QStringLiteral("Start") + fuell + QStringLiteral("<b>5</b>");
    start({"SUCHEZAHL1:Start", "x<b>", "</b>", "ENDE"});  // "</b>" lies beyond the snippet
    interpreter.Tick();
    EXPECT_DOUBLE_EQ(zustand.ZAHL1, 0);
    EXPECT_EQ(ansicht.script(), QStringList{"ENDE"});

    ansicht.page.body = QStringLiteral("Start") + fuell.left(2030) + QStringLiteral("<b>5</b>");
    start({"SUCHEZAHL1:Start", "x<b>", "</b>", "ENDE"});
    interpreter.Tick();
    EXPECT_DOUBLE_EQ(zustand.ZAHL1, 5);
}

TEST_F(SeitensucheTest, ReadersUseTheExternalPageInRemoteMode) {
    zustand.Fernsteuerung = true;
    ansicht.remoteLoaded = true;
    ansicht.page.body = QStringLiteral("Summe: <b>1</b>");
    ansicht.remotePage.body = QStringLiteral("Summe: <b>2</b>");
    start({"SUCHEZAHL1:Summe:", "<b>", "</b>", "ENDE"});
    interpreter.Tick();
    EXPECT_DOUBLE_EQ(zustand.ZAHL1, 2);
}

// Nothing is consumed and no error is shown, so the same command can run on a later tick when the
// page is there.
TEST_F(SeitensucheTest, ReaderWaitsWithoutTheExternalPage) {
    zustand.Fernsteuerung = true;
    ansicht.remoteLoaded = false;
    start({"SUCHEZAHL1:Summe:", "<b>", "</b>", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script().size(), 4);
    EXPECT_EQ(ansicht.statusBarError, "");
}

TEST_F(SeitensucheTest, ReaderTestModeBoxes) {
    zustand.Testmodus = true;
    ansicht.page.body = QStringLiteral("Summe: <b>\"7\"</b>");
    // Three commands, three ticks. The number reader shows four boxes: the snippet, the rest after
    // the before marker, the part up to the end marker, and that part without quotes. The text
    // reader adds one for the repeated marker and one naming the end marker, six in all. The last
    // command finds nothing and shows just its message, with no marker lines behind it.
    start({"SUCHEZAHL1:Summe:", "<b>", "</b>", "SUCHETEXT2:Summe:", "SUCHETEXT:<", "b>", "<", "SUCHEZAHL2:fehlt"});
    ticks(3);
    EXPECT_EQ(dialogs.messages,
              (QStringList{"Summe: <b>\"7\"</b>", "\"7\"</b>", "\"7\"", "7",
                           "Summe: <b>\"7\"</b>", "SCHLEIFE:b>=>b>\"7\"</b>", "\"7\"</b>", "<=>\"7\"</b>", "\"7\"", "7",
                           "\"fehlt\" wurde nicht gefunden"}));
    EXPECT_DOUBLE_EQ(zustand.ZAHL1, 7);
    EXPECT_EQ(zustand.TEXT2, "7");
}

}  // namespace
