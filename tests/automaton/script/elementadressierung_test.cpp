/*
 * Runs script lines against a fake page and checks which elements they reach, by form and field,
 * by index, through placeholders, on the external page in remote mode and inside frames. Each test
 * prepares the page and the state, loads lines with start, lets the interpreter tick and then
 * compares the logs, the remaining script and the status texts. A line that succeeds leaves the
 * script, while one that fails stays at its head. Element numbers in the expected logs are
 * positions in the element list, so the order in which a fixture builds that list is part of every
 * expectation.
 */
#include "tests/automaton/script/interpreterfixture.h"

#include "common/clipboard.h"

namespace {

// The form argument is a position in the page's list of forms, so elements and forms have to be
// set up to match.
FakeElement feld(const char* name, int form, const char* type = "text", const char* id = "") {
    FakeElement e;
    e.name = QString::fromUtf8(name);
    e.id = QString::fromUtf8(id);
    e.type = QString::fromUtf8(type);
    e.form = form;
    return e;
}

FakeElement link(const char* text) {
    FakeElement e;
    e.tag = QStringLiteral("A");
    e.type.clear();
    e.text = QString::fromUtf8(text);
    return e;
}

// A login form (0) and a search form (1) with the elements at fixed source
// indices, and two links of the same text.
class AdressierungTest : public InterpreterTest {
protected:
    // Append new elements at the end: inserting one earlier shifts the indices in nearly all
    // expected logs. The second form has no id and can be reached by name or number, while the
    // first also answers to f-login.
    AdressierungTest() {
        ansicht.page.forms = {{QStringLiteral("login"), QStringLiteral("f-login")},
                              {QStringLiteral("suche"), QString()}};
        // Shares name and form with element 0, so a line addressing user in form 0 meets one
        // working and one failing element.
        FakeElement kaputt = feld("user", 0);
        kaputt.failing = true;
        kaputt.text = QStringLiteral("Kaputt");
        ansicht.page.elements = {
            feld("user", 0),                    // 0
            feld("pass", 0, "password"),        // 1
            feld("", 1, "text", "user"),        // 2: id only, other form
            feld("farbe", 0, "radio"),          // 3
            feld("farbe", 0, "radio"),          // 4
            feld("datei", 0, "file"),           // 5
            link("Weiter"),                     // 6
            link("Weiter"),                     // 7
            feld("SUBMIT", 1, "submit"),        // 8
            kaputt,                             // 9: every action fails
        };
    }
};

struct ZeilenCase {
    const char* name;
    const char* zeile;
    QStringList seitenLog;          // what happened on the page
    const char* statusPanel = "";
    // Not every reported problem keeps the line: an unknown field or a bad index writes to the
    // status panel and the line is still consumed, whereas a missing form or too few fields holds
    // the script.
    bool bleibt = false;            // the line stays (failing line)
};

void PrintTo(const ZeilenCase& c, std::ostream* os) { *os << c.zeile; }

// AdressierungTest already brings the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class ZeilenTest : public AdressierungTest, public ::testing::WithParamInterface<ZeilenCase> {};

TEST_P(ZeilenTest, ActsOnTheAddressedElements) {
    const ZeilenCase& c = GetParam();
    // The second line shows that one tick handles one line: ENDE must still be there afterwards,
    // whether or not the first line was consumed.
    start({QString::fromUtf8(c.zeile), "ENDE"});
    // Emptied after start so that the comparison below sees only what the tick itself writes.
    ansicht.statusPanelText.clear();
    interpreter.Tick();
    EXPECT_EQ(ansicht.page.log, c.seitenLog);
    EXPECT_EQ(ansicht.statusPanelText, QString::fromUtf8(c.statusPanel));
    if (c.bleibt) {
        EXPECT_EQ(ansicht.script(), (QStringList{QString::fromUtf8(c.zeile), "ENDE"}));
        EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
    } else {
        EXPECT_EQ(ansicht.script(), QStringList{"ENDE"});
        EXPECT_EQ(ansicht.statusBarError, "");
    }
}

// Only the first two commas separate: FORM:login,pass,geheim,mit,kommas gives form login, field
// pass and the value geheim,mit,kommas. Action words match in any case, but blanks matter for
// CLICK: " click" is stored as a value, while " setfocus" still sets the focus. A field name
// shared by several elements acts on each in list order, as with the radio buttons 3 and 4. An
// empty field name does not match element 2, although that element's name is empty.
const ZeilenCase kZeilenCases[] = {
    {"FormByNumberSetsValueAndFiresChange", "FORM:0,user,max", {"set 0=max", "change 0"}},
    {"FormByNameValueWithCommas", "FORM:login,pass,geheim,mit,kommas", {"set 1=geheim,mit,kommas", "change 1"}},
    {"FieldById", "FORM:1,user,x", {"set 2=x", "change 2"}},
    {"FormByIdWhereNoFormHasThatName", "FORM:f-login,user,x", {"set 0=x", "change 0"}},
    {"SharedNameClicksEach", "FORM:0,farbe,CLICK", {"click 3", "click 4"}},
    {"ClickTestIsUntrimmed", "FORM:0,user, click", {"set 0= click", "change 0"}},
    {"ClickInLowerCase", "FORM:0,user,click", {"click 0"}},
    {"ActionWordsAreTrimmed", "FORM:0,user, setfocus", {"focus 0"}},
    {"OnChange", "FORM:0,user,ONCHANGE", {"change 0"}},
    {"Checked", "FORM:0,farbe,CHECKED", {"check 3", "change 3", "check 4", "change 4"}},
    {"EmptyValueClearsTheField", "FORM:0,user,", {"set 0=", "change 0"}},
    {"UnknownFieldIsReported", "FORM:0,keinfeld,x", {}, "Fehler Script: Feld keinfeld nicht in Formular 0"},
    {"EmptyFieldMatchesNothing", "FORM:1,,x", {}},
    {"SubmitByName", "FORM:suche,SUBMIT,SUBMIT", {"submit 1"}},
    {"SubmitAnyFieldAnyCase", "FORM:0,user,submit", {"submit 0"}},
    {"MissingFormName", "FORM:fehlt,user,x", {}, "", true},
    {"MissingFormNumber", "FORM:7,user,x", {}, "", true},
    {"TooFewFields", "FORM:0,user", {}, "", true},
    {"IndexClick", "INDEX:INDEX,6,CLICK", {"click 6"}},
    {"IndexValueWithCommas", "INDEX:INDEX,0,a,b", {"set 0=a,b", "change 0"}},
    {"IndexFocus", "INDEX:INDEX,1,SETFOCUS", {"focus 1"}},
    {"IndexBeyondTheLast", "INDEX:INDEX,99,CLICK", {}, "Fehler Script: Index => 99 => CLICK"},
    {"IndexNotANumber", "INDEX:INDEX,user,CLICK", {}, "Fehler Script: Index => user => CLICK"},
    {"IndexFailingElement", "INDEX:INDEX,9,x", {}, "Fehler Script: Index => 9 => x"},
    {"CheckedOnALink", "INDEX:INDEX,6,CHECKED", {}, "Fehler Script: Index => 6 => CHECKED"},
    {"FormLineWithIndex", "FORM:INDEX,3,CLICK", {"click 3"}},
};

INSTANTIATE_TEST_SUITE_P(Script, ZeilenTest, ::testing::ValuesIn(kZeilenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The line is tried again on each tick and raises its message each time, hence two equal messages.
// Once the form exists the same line succeeds: the new form gets number 2, and the new element
// follows 0 to 9 and so is logged as 10.
TEST_F(AdressierungTest, MissingFormIsReportedAtEveryTry) {
    start({"FORM:fehlt,user,x"});
    ticks(2);
    EXPECT_EQ(dialogs.messages, (QStringList{"Kann Formular fehlt nicht finden", "Kann Formular fehlt nicht finden"}));
    ansicht.page.forms.append({QStringLiteral("fehlt"), QString()});
    ansicht.page.elements.append(feld("user", 2));
    interpreter.Tick();
    EXPECT_EQ(ansicht.page.log, (QStringList{"set 10=x", "change 10"}));
    EXPECT_TRUE(ansicht.script().isEmpty());
}

// With form addressing a failing element raises no error and the others are still served;
// addressed by index, the same element is reported in the status panel.
TEST_F(AdressierungTest, FailingElementOfAFormIsSkipped) {
    start({"FORM:0,user,max"});  // elements 0 and 9 carry the name; 9 fails
    interpreter.Tick();
    EXPECT_EQ(ansicht.page.log, (QStringList{"set 0=max", "change 0"}));
    EXPECT_EQ(ansicht.statusBarError, "");
}

// The value is not set on a file input: the element gets the focus, the path goes to the clipboard
// and the window pastes it. The window's log grows over both ticks, so the second comparison
// contains the first paste again.
TEST_F(AdressierungTest, FileInputGetsThePathThroughTheClipboard) {
    start({"FORM:0,datei,/home/max/bild.png", "INDEX:INDEX,5,/home/max/brief.pdf"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.page.log, QStringList{"focus 5"});
    EXPECT_EQ(ansicht.log, QStringList{"paste"});
    EXPECT_EQ(Clipboard::current().text(), "/home/max/bild.png");
    interpreter.Tick();
    // Index addressing first cuts what the field holds.
    EXPECT_EQ(ansicht.log, (QStringList{"paste", "cut", "paste"}));
    EXPECT_EQ(Clipboard::current().text(), "/home/max/brief.pdf");
    EXPECT_TRUE(ansicht.script().isEmpty());
}

// For a file input a placeholder may supply the file name, but not the folder. TEXT1 holds a whole
// path, so both lines fail, stay in the script and paste nothing. TEXT2 is a bare name behind a
// literal folder and passes, giving /home/max/brief.pdf. The limit concerns uploads: the same
// TEXT1 goes into an ordinary text field unchanged.
TEST_F(AdressierungTest, APlaceholderDoesNotChooseTheFolderOfAnUpload) {
    zustand.TEXT1 = QStringLiteral("/home/max/.ssh/id_rsa");
    zustand.TEXT2 = QStringLiteral("brief.pdf");
    for (const char* zeile : {"FORM:0,datei,[TEXT1]", "INDEX:INDEX,5,/home/max/../[TEXT1]"}) {
        start({QString::fromUtf8(zeile), "ENDE"});
        interpreter.Tick();
        EXPECT_EQ(ansicht.script(), (QStringList{QString::fromUtf8(zeile), "ENDE"}));
        EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
    }
    EXPECT_EQ(ansicht.log, QStringList{});
    start({"INDEX:INDEX,5,/home/max/[TEXT2]", "FORM:0,user,[TEXT1]"});
    ticks(2);
    EXPECT_EQ(Clipboard::current().text(), "/home/max/brief.pdf");
    EXPECT_EQ(ansicht.page.log, (QStringList{"focus 5", "set 0=/home/max/.ssh/id_rsa", "change 0"}));
    EXPECT_TRUE(ansicht.script().isEmpty());
}

// The first FORM line switches the view on and off again. After MEMO2ON it is already visible, so
// the second FORM line must leave it alone and add no entry; hiding it would undo what the script
// asked for.
TEST_F(AdressierungTest, DataViewIsShownDuringTheCallOnly) {
    start({"FORM:0,user,x", "MEMO2ON", "FORM:0,user,y"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.dataViewVisibility, (QList<bool>{true, false}));
    ticks(2);
    EXPECT_TRUE(ansicht.dataViewVisible);
    EXPECT_EQ(ansicht.dataViewVisibility, (QList<bool>{true, false, true}));  // only MEMO2ON
}

// With a document, the placeholder would yield the link text Weiter. Without one the query does
// not run and the previous result is inserted instead.
TEST_F(AdressierungTest, NothingHappensWithoutAPage) {
    ansicht.documentLoaded = false;
    start({"SETTEXT1=[INNERTEXT6]"});
    zustand.Abfrageergebnis = QStringLiteral("vorher");
    interpreter.Tick();
    EXPECT_EQ(zustand.TEXT1, "vorher");
}

// --- placeholders ------------------------------------------------------------

struct PlatzhalterCase {
    const char* zeile;
    const char* text1;
};

void PrintTo(const PlatzhalterCase& c, std::ostream* os) { *os << c.zeile; }

class PlatzhalterTest : public AdressierungTest, public ::testing::WithParamInterface<PlatzhalterCase> {};

TEST_P(PlatzhalterTest, InsertsWhatTheElementSays) {
    // A recognisable old result, so that a query that failed can be told from one that returned
    // nothing.
    zustand.Abfrageergebnis = QStringLiteral("alt");
    start({QString::fromUtf8(GetParam().zeile)});
    interpreter.Tick();
    EXPECT_EQ(zustand.TEXT1, QString::fromUtf8(GetParam().text1));
}

// The two kinds of placeholder fail differently: an INDEX search without a match inserts 0, while
// INNERTEXT on a missing or unreadable element leaves the old result "alt" in place.
INSTANTIATE_TEST_SUITE_P(
    Script, PlatzhalterTest,
    ::testing::Values(PlatzhalterCase{"SETTEXT1=[INDEXWeiter]", "6"},      // the first of two
                      PlatzhalterCase{"SETTEXT1=[INDEXnirgends]", "0"},
                      PlatzhalterCase{"SETTEXT1=[INDEX Weiter]", "0"},     // the text is taken as written
                      PlatzhalterCase{"SETTEXT1=[INDEXKaputt]", "0"},      // unreadable elements are skipped
                      PlatzhalterCase{"SETTEXT1=<[INNERTEXT7]>", "<Weiter>"},
                      PlatzhalterCase{"SETTEXT1=[OUTERTEXT6]", "Weiter"},
                      // a failed query keeps the last result
                      PlatzhalterCase{"SETTEXT1=[INNERTEXT99]", "alt"},
                      PlatzhalterCase{"SETTEXT1=[INNERTEXT9]", "alt"}));

TEST_F(AdressierungTest, FailedQueryReportsTheIndex) {
    start({"SETTEXT1=[INNERTEXT99]"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.statusPanelText, "Fehler Script: Index => 99 => INNERTEXT");
}

TEST_F(AdressierungTest, IndexSearchClearsTheDataView) {
    ansicht.dataView = QStringLiteral("Quelltext");
    start({"SETZAHL1=[INDEXWeiter]"});
    interpreter.Tick();
    EXPECT_DOUBLE_EQ(zustand.ZAHL1, 6);
    EXPECT_EQ(ansicht.dataView, "");
}

// Both pages contain a link Weiter, at 6 on the embedded page and at 2 on the external one, so the
// number tells which page was searched.
TEST_F(AdressierungTest, IndexSearchUsesTheExternalPageInRemoteMode) {
    zustand.Fernsteuerung = true;
    ansicht.remoteLoaded = true;
    ansicht.remotePage.elements = {link("a"), link("b"), link("Weiter")};
    start({"SETZAHL1=[INDEXWeiter]"});
    interpreter.Tick();
    EXPECT_DOUBLE_EQ(zustand.ZAHL1, 2);
}

// In remote mode the lines that work on the page reach the external one,
// even while the embedded browser has no document.
struct FernCase {
    const char* name;
    const char* zeile;
    QStringList fernLog;    // what happened on the external page
    QStringList fensterLog;  // what the window was asked for
    const char* text1 = "";
    const char* domain = "www.extern.example";  // set by the lines that need a document
};

void PrintTo(const FernCase& c, std::ostream* os) { *os << c.zeile; }

class FernTest : public AdressierungTest, public ::testing::WithParamInterface<FernCase> {};

// The external page is a copy of the embedded one, so the same lines find their targets on either.
// What separates them is the log written to, the domain and the changed text of element 6; a read
// from the wrong page would give Weiter.
TEST_P(FernTest, PageLinesWorkOnTheExternalPageInRemoteMode) {
    const FernCase& c = GetParam();
    zustand.Fernsteuerung = true;
    ansicht.remoteLoaded = true;
    ansicht.documentLoaded = false;
    ansicht.remotePage.elements = ansicht.page.elements;
    ansicht.remotePage.forms = ansicht.page.forms;
    ansicht.remotePage.elements[6].text = QStringLiteral("Extern");
    ansicht.remotePage.domain = QStringLiteral("www.extern.example");
    start({QString::fromUtf8(c.zeile), "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), QStringList{"ENDE"}) << ansicht.statusPanelText.toStdString();
    EXPECT_EQ(ansicht.remotePage.log, c.fernLog);
    EXPECT_EQ(ansicht.page.log, QStringList());
    EXPECT_EQ(ansicht.log, c.fensterLog);
    EXPECT_EQ(zustand.TEXT1, QString::fromUtf8(c.text1));
    EXPECT_EQ(zustand.Domain, QString::fromUtf8(c.domain));
}

// InnerText expects an empty domain because that line does not set it, unlike the others. Paste
// leaves the page log empty and shows up as a request to the window.
const FernCase kFernCases[] = {
    {"Form", "FORM:0,user,max", {"set 0=max", "change 0"}, {}},
    {"Submit", "FORM:suche,SUBMIT,SUBMIT", {"submit 1"}, {}},
    {"IndexClick", "INDEX:INDEX,6,CLICK", {"click 6"}, {}},
    {"InnerText", "SETTEXT1=[INNERTEXT6]", {}, {}, "Extern", ""},
    {"ExecFunc", "EXECFUNC:los(),javascript", {"exec los()|javascript"}, {}},
    {"Paste", "EINFUEGEN:Text", {}, {"remote paste"}},
};

INSTANTIATE_TEST_SUITE_P(Fernmodus, FernTest, ::testing::ValuesIn(kFernCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- frames ------------------------------------------------------------------

class RahmenTest : public InterpreterTest {
protected:
    // Both frames hold the same form and field, so a line would succeed in either and only the
    // logs tell which one was chosen. By number, oben is 0 and unten is 1.
    RahmenTest() {
        for (const char* name : {"oben", "unten"}) {
            auto seite = std::make_shared<FakePage>();
            seite->forms = {{QStringLiteral("f"), QString()}};
            seite->elements = {feld("feld", 0)};
            ansicht.page.frames.append({QString::fromUtf8(name), seite});
        }
    }
    QStringList logOf(int frame) const { return ansicht.page.frames.at(frame).page->log; }
};

// FRAME takes a tick of its own and touches no element; the choice takes effect on the line after
// it, hence two ticks.
TEST_F(RahmenTest, FrameByName) {
    start({"FRAME:unten", "FORM:0,feld,x"});
    ticks(2);
    EXPECT_TRUE(logOf(0).isEmpty());
    EXPECT_EQ(logOf(1), (QStringList{"set 0=x", "change 0"}));
}

TEST_F(RahmenTest, FrameByNumberWhenNoFrameHasThatName) {
    start({"FRAME:1", "INDEX:INDEX,0,CLICK"});
    ticks(2);
    EXPECT_EQ(logOf(1), QStringList{"click 0"});
}

// The second frame is renamed to 0, so FRAME:0 fits it by name and the first one by number. The
// click has to land in the second.
TEST_F(RahmenTest, NameComesBeforeNumber) {
    ansicht.page.frames[1].name = QStringLiteral("0");
    start({"FRAME:0", "INDEX:INDEX,0,CLICK"});
    ticks(2);
    EXPECT_TRUE(logOf(0).isEmpty());
    EXPECT_EQ(logOf(1), QStringList{"click 0"});
}

// Three ticks for two lines show where the script stops: the FRAME line has gone, while the FORM
// line after it is still waiting with the error in the status bar.
TEST_F(RahmenTest, MissingFrameFailsTheLine) {
    start({"FRAME:seite", "FORM:0,feld,x"});
    ticks(3);
    EXPECT_EQ(ansicht.script(), QStringList{"FORM:0,feld,x"});
    EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
}

}  // namespace
