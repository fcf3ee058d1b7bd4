// Commands one by one: what each does to the window, the page, the state and
// the queue.
#include "tests/automaton/script/interpreterfixture.h"

#include "common/clipboard.h"
#include "tests/support/fixtures.h"

#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace {

// --- switches of group A -----------------------------------------------------

TEST_F(InterpreterTest, SwitchLinesSetTheirSwitches) {
    // Set by hand so that READYOFF has something to change. The second half of the test then turns
    // each switch the other way.
    zustand.Bereit = true;
    start({"READYOFF", "ENTWURFON", "INFRONTOFF", "TESTON", "KEINABBRUCH", "POPUPON", "RIGHTBUTTONON",
           "MEMOOFF", "MEMO2ON"});
    ticks(9);
    EXPECT_FALSE(zustand.Bereit);
    EXPECT_TRUE(zustand.Entwurf);
    EXPECT_FALSE(zustand.Vordergrund);
    EXPECT_TRUE(zustand.Testmodus);
    EXPECT_FALSE(zustand.Mausabbruch);
    EXPECT_TRUE(zustand.Popupsperre);
    EXPECT_TRUE(zustand.RechteTaste);
    EXPECT_FALSE(ansicht.editorVisible);
    EXPECT_TRUE(ansicht.dataViewVisible);
    // Nine lines and nine ticks: each switch takes one tick and leaves the queue.
    EXPECT_TRUE(ansicht.script().isEmpty());

    start({"READYON", "ENTWURFOFF", "INFRONTON", "TESTOFF", "MAUSABBRUCH", "POPUPOFF", "RIGHTBUTTONOFF",
           "MEMOON", "MEMO2OFF"});
    ticks(9);
    EXPECT_TRUE(zustand.Bereit);
    EXPECT_FALSE(zustand.Entwurf);
    EXPECT_TRUE(zustand.Vordergrund);
    EXPECT_FALSE(zustand.Testmodus);
    EXPECT_TRUE(zustand.Mausabbruch);
    EXPECT_FALSE(zustand.Popupsperre);
    EXPECT_FALSE(zustand.RechteTaste);
    EXPECT_TRUE(ansicht.editorVisible);
    EXPECT_FALSE(ansicht.dataViewVisible);
}

TEST_F(InterpreterTest, PresentationLayoutNarrowsAndRestoresThePanels) {
    start({"PRAESENTATIONON"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.scriptWidth, 5);
    EXPECT_EQ(ansicht.elementWidth, 5);
    EXPECT_TRUE(ansicht.bottomCollapsed);
    EXPECT_FALSE(zustand.Mausabbruch);

    // Both layout lines clear Mausabbruch. It is set again here, because otherwise the value left
    // by the first line would hide whether the second one does so too.
    zustand.Mausabbruch = true;
    start({"PRAESENTATIONOFF"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.scriptWidth, 200);
    EXPECT_EQ(ansicht.elementWidth, 200);
    EXPECT_FALSE(ansicht.bottomCollapsed);
    EXPECT_FALSE(zustand.Mausabbruch);
}

TEST_F(InterpreterTest, MinimiseAndRemoteLines) {
    start({"WA_MINIMIZE", "REMOTEMODEON", "REMOTEMODEOFF"});
    ticks(3);
    // The stand-in has no external browser: remote mode stays off, so
    // leaving it does nothing.
    EXPECT_EQ(ansicht.log, (QStringList{"minimize", "remote on"}));
    EXPECT_FALSE(zustand.Fernsteuerung);
    EXPECT_TRUE(ansicht.script().isEmpty());
}

// --- placeholders ------------------------------------------------------------

struct PlaceholderCase {
    const char* line;
    const char* shown;  // what "MELDUNG:" shows after substitution
};

class PlaceholderTest : public InterpreterTest, public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(PlaceholderTest, SubstitutesFirstOccurrencesInOrder) {
    zustand.TEXT1 = QStringLiteral("eins");
    // The value looks like a placeholder itself, and ZAHL2 has a value, so a second round of
    // substitution would show as "7".
    zustand.TEXT2 = QStringLiteral("[ZAHL2]");
    // A fraction is shown with a decimal comma, as "2,5".
    zustand.ZAHL1 = 2.5;
    zustand.ZAHL2 = 7;
    zustand.NetVersion = 4;
    start({QString::fromUtf8(GetParam().line)});
    interpreter.Tick();
    ASSERT_EQ(ansicht.messageWindows.size(), 1);
    EXPECT_EQ(ansicht.messageWindows.first(), QString::fromUtf8(GetParam().shown));
}

// A placeholder is replaced at its first occurrence only, so "[TEXT1]+[TEXT1]" becomes
// "eins+[TEXT1]". Names are case-sensitive, which is why "[zahl1]" stays as written.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlaceholderTest,
    ::testing::Values(PlaceholderCase{"MELDUNG:[ZAHL1]", "2,5"},
                      PlaceholderCase{"MELDUNG:[TEXT1]+[TEXT1]", "eins+[TEXT1]"},
                      PlaceholderCase{"MELDUNG:[NETVERSION]/[ZAHL2]", "4/7"},
                      // a value is data: a placeholder it brings stays as it is
                      PlaceholderCase{"MELDUNG:[TEXT2]", "[ZAHL2]"},
                      PlaceholderCase{"MELDUNG:[ZAHL2][TEXT2]", "7[ZAHL2]"},
                      PlaceholderCase{"MELDUNG:[BrowserWidth]x[BrowserHeight]", "800x600"},
                      PlaceholderCase{"MELDUNG:[ScriptWidth]|[ElementWidth]", "185|124"},
                      PlaceholderCase{"MELDUNG:[zahl1]", "[zahl1]"}));

// Page text read into a variable is substituted once and never read as a
// placeholder again: "[TEXT2]" from a page must not become the password.
TEST_F(InterpreterTest, AValueIsNeverScannedForPlaceholders) {
    zustand.TEXT1 = QStringLiteral("[TEXT2][ZAHL1][INDEXname][INNERTEXT3][BrowserWidth]");
    zustand.TEXT2 = QStringLiteral("geheim");
    zustand.ZAHL1 = 5;
    start({"MELDUNG:[TEXT1]|[TEXT2]|[ZAHL1]"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.messageWindows,
              QStringList{"[TEXT2][ZAHL1][INDEXname][INNERTEXT3][BrowserWidth]|geheim|5"});
    // An empty log shows that the INDEX and INNERTEXT placeholders inside the value did not set
    // off a search on the page either.
    EXPECT_TRUE(ansicht.page.log.isEmpty()) << ansicht.page.log.join(u'|').toStdString();
}

TEST_F(InterpreterTest, ABracketFromAValueDoesNotEndAnArgument) {
    // If the argument ended at the first bracket after substitution, it would be "a", and "b]"
    // would be left over in the message. The expected "xy" shows that the bracket written in the
    // script is the one that counts.
    zustand.TEXT1 = QStringLiteral("a]b");
    start({"MELDUNG:x[INDEX[TEXT1]]y"});
    ansicht.documentLoaded = false;  // the search fails and the bracket goes
    interpreter.Tick();
    EXPECT_EQ(ansicht.messageWindows, QStringList{"xy"});
}

// The command of a line is the one its script text names; a placeholder
// value fills in arguments only.
struct WrittenCommandCase {
    const char* name;
    const char* line;
    // "@" stands for the program folder with its slash.
    const char* text1;
    bool waits;  // the line is not recognised and stays at the head
};

class WrittenCommandTest : public InterpreterTest, public ::testing::WithParamInterface<WrittenCommandCase> {};

TEST_P(WrittenCommandTest, AValueFromThePageNeverChoosesTheCommand) {
    const WrittenCommandCase& c = GetParam();
    // The value names a file directly in the program folder, the place whose listing is compared
    // before and after the tick.
    zustand.TEXT1 = QString::fromUtf8(c.text1).replace(QStringLiteral("@"), env.programDir() + u'/');
    ansicht.page.elements.clear();
    start({QString::fromUtf8(c.line), "ENDE"});
    // Taken after start(), which writes a Test.vks of its own that must not count as a new file.
    const QStringList vorher = QDir(env.programDir()).entryList(QDir::Files);
    interpreter.Tick();
    // The checks look for the trace that each command would leave: a new file, a navigation, a
    // closed window, a click, an error box with "weg", a page script.
    EXPECT_EQ(QDir(env.programDir()).entryList(QDir::Files), vorher);
    EXPECT_TRUE(ansicht.navigations.isEmpty());
    EXPECT_FALSE(ansicht.log.contains(QStringLiteral("close")));
    EXPECT_TRUE(eingabe.log.isEmpty()) << eingabe.log.join(u'|').toStdString();
    EXPECT_FALSE(dialogs.log.join(u'|').contains(QStringLiteral("weg"))) << dialogs.log.join(u'|').toStdString();
    for (const QString& eintrag : ansicht.page.log) EXPECT_FALSE(eintrag.startsWith(QStringLiteral("exec")));
    if (c.waits) {
        // The line must still hold its placeholder. The value was not written into the queue.
        EXPECT_EQ(ansicht.script(), (QStringList{QString::fromUtf8(c.line), "ENDE"}));
    }
}

// A line that begins with the placeholder has no command and waits. In the FORM lines the command
// is written out, so they are recognised and the value is merely what would go into the field. In
// "SAVE[TEXT1]" the value would complete a keyword, which does not count as one written in the
// script.
INSTANTIATE_TEST_SUITE_P(
    Lines, WrittenCommandTest,
    ::testing::Values(
        WrittenCommandCase{"DataFile", "[TEXT1]", "SAVEDATENZEILE:@boese.vks;MELDUNG:gekapert", true},
        WrittenCommandCase{"DataFileInAForm", "FORM:0,suche,[TEXT1]", "SAVEDATENZEILE:@boese.vks;x", false},
        WrittenCommandCase{"ScriptInAForm", "FORM:0,suche,[TEXT1]", "EXECFUNC:alert(1),javascript", false},
        WrittenCommandCase{"Quit", "[TEXT1]", "QUIT", true},
        WrittenCommandCase{"Error", "[TEXT1]", "ERROR:weg", true},
        WrittenCommandCase{"Navigation", "[TEXT1]", "http://127.0.0.1:1/", true},
        WrittenCommandCase{"Click", "[TEXT1]", "0;100;100", true},
        WrittenCommandCase{"KeywordCompletedByTheValue", "SAVE[TEXT1]", "DATENZEILE:@boese.txt;x", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A data file that cannot be written says which file and why, not only
// "Fehler in Timerfunktion!".
TEST_F(InterpreterTest, ADataFileThatCannotBeWrittenNamesTheFileAndTheCause) {
    // The folder "fehlt" does not exist, so opening the file fails with ENOENT. The expected cause
    // is taken from strerror and not spelled out, because its wording depends on the system's
    // language.
    const QString datei = path(QStringLiteral("fehlt/daten.txt"));
    start({QStringLiteral("SAVEDATENZEILE:") + datei + QStringLiteral(";x")});
    interpreter.Tick();
    EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
    EXPECT_TRUE(ansicht.statusPanelText.contains(datei)) << ansicht.statusPanelText.toStdString();
    EXPECT_TRUE(ansicht.statusPanelText.contains(QString::fromLocal8Bit(std::strerror(ENOENT))))
        << ansicht.statusPanelText.toStdString();
}

TEST_F(InterpreterTest, FailedIndexSearchRemovesThePlaceholder) {
    ansicht.documentLoaded = false;  // the search needs a document
    start({"MELDUNG:a[INDEXHallo]b"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.messageWindows, QStringList{"ab"});
}

// --- group B -----------------------------------------------------------------

TEST_F(InterpreterTest, ScrollsByTheNumberMinusOne) {
    // 101 scrolls by 100, 1 by 0 and -4 by -5. SCROLLV moves the second coordinate, SCROLLH the
    // first.
    start({"SCROLLV:101", "SCROLLV:1", "SCROLLH:-4"});
    ticks(3);
    EXPECT_EQ(ansicht.page.log, (QStringList{"scroll 0,100", "scroll 0,0", "scroll -5,0"}));
    EXPECT_TRUE(ansicht.script().isEmpty());
}

TEST_F(InterpreterTest, TheSmallestNumberWaitsOneTickAndScrollsAsFarAsItSays) {
    // Subtracting one from -2147483648 would leave the 32-bit range, so the scroll keeps the
    // number as it is. A wait that is not positive is over after one tick, while the largest one
    // counts down and stays at the head with 2147483646.
    start({"WARTEZEIT:-2147483648", "SCROLLV:-2147483648", "SCROLLH:-2147483648", "WARTEZEIT:2147483647"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), (QStringList{"SCROLLV:-2147483648", "SCROLLH:-2147483648", "WARTEZEIT:2147483647"}));
    ticks(3);
    EXPECT_EQ(ansicht.page.log, (QStringList{"scroll 0,-2147483648", "scroll -2147483648,0"}));
    EXPECT_EQ(ansicht.script(), QStringList{"WARTEZEIT:2147483646"});
}

TEST_F(InterpreterTest, ScrollingWithoutADocumentReportsAndGoesOn) {
    ansicht.documentLoaded = false;
    start({"SCROLLV:10", "ENDE"});
    interpreter.Tick();
    // The error is shown and the line is dropped all the same, unlike a data file that cannot be
    // written, whose line stays.
    EXPECT_EQ(ansicht.statusBarError, "Fehler beim scrollen");
    EXPECT_EQ(ansicht.script(), QStringList{"ENDE"});
}

TEST_F(InterpreterTest, PanelWidthsAndFrame) {
    zustand.Rahmen = QStringLiteral("alt");
    start({"SETSCRIPTW=300", "SETELEMENTW=[ZAHL1]", "FRAME:", "FRAME:inhalt"});
    // Set after start() on purpose: the placeholder takes the value that holds when its line runs.
    zustand.ZAHL1 = 42;
    // The third line is "FRAME:" without a name, which leaves the frame as it was.
    ticks(3);
    EXPECT_EQ(ansicht.scriptWidth, 300);
    EXPECT_EQ(ansicht.elementWidth, 42);
    EXPECT_EQ(zustand.Rahmen, "alt");
    interpreter.Tick();
    EXPECT_EQ(zustand.Rahmen, "inhalt");
}

TEST_F(InterpreterTest, MessageShowsAFilesContentOrTheText) {
    Fixtures::writeBytes(path("info.txt"), "Zeile eins\r\nZeile zwei\r\n");
    start({"MELDUNG:info.txt", "MELDUNG:", "MELDUNG:Hallo Welt"});
    ticks(3);
    // Three lines give two windows, since an empty MELDUNG shows nothing. The file is found by its
    // bare name, and its line ends are kept.
    EXPECT_EQ(ansicht.messageWindows, (QStringList{"Zeile eins\r\nZeile zwei\r\n", "Hallo Welt"}));
    EXPECT_TRUE(ansicht.script().isEmpty());
}

TEST_F(InterpreterTest, ErrorShowsItsTextAndEndsTheRun) {
    start({"ERROR:Seite fehlt", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(dialogs.messages, QStringList{"Seite fehlt"});
    // The error line empties the queue, so ENDE is never reached. The next tick then finds nothing
    // to do and ends the run.
    EXPECT_TRUE(ansicht.script().isEmpty());
    interpreter.Tick();
    EXPECT_FALSE(interpreter.laeuft());
}

TEST_F(InterpreterTest, SaveDatenWritesTheFourVariables) {
    zustand.TEXT1 = QStringLiteral("Müller");
    zustand.ZAHL1 = 2.5;
    zustand.TEXT2 = QString();
    zustand.ZAHL2 = -3;
    // Filled beforehand so that its clearing can be seen.
    ansicht.dataView = QStringLiteral("vorher");
    start({"SAVEDATEN:daten.txt"});
    interpreter.Tick();
    // The order is TEXT1, ZAHL1, TEXT2, ZAHL2, in UTF-8 without a byte order mark. The empty TEXT2
    // still gets its line, so each variable keeps its place in the file.
    EXPECT_EQ(Fixtures::fileBytes(path("daten.txt")), QByteArray("M\xC3\xBCller\r\n2,5\r\n\r\n-3\r\n"));
    EXPECT_EQ(ansicht.statusLabel, "Daten gespeichert :daten.txt");
    EXPECT_EQ(ansicht.dataView, QString());
    EXPECT_TRUE(ansicht.script().isEmpty());
}

TEST_F(InterpreterTest, DataLinesOverwriteOrAppend) {
    Fixtures::writeBytes(path("log.txt"), "alt\r\n");
    Fixtures::writeBytes(path("neu.txt"), "alt\r\n");
    // The first semicolon ends the file name and later ones belong to the text. ADDDATENZEILE
    // creates a file that is not there yet.
    start({"ADDDATENZEILE:log.txt;zwei;mit Semikolon", "ADDDATENZEILE:frisch.txt;eins",
           "SAVEDATENZEILE:neu.txt;nur das"});
    ticks(3);
    EXPECT_EQ(Fixtures::fileBytes(path("log.txt")), QByteArray("alt\r\nzwei;mit Semikolon\r\n"));
    EXPECT_EQ(Fixtures::fileBytes(path("frisch.txt")), QByteArray("eins\r\n"));
    EXPECT_EQ(Fixtures::fileBytes(path("neu.txt")), QByteArray("nur das\r\n"));
    EXPECT_EQ(ansicht.statusLabel, "Daten gespeichert :neu.txt");
}

TEST_F(InterpreterTest, AnUnwritableDataFileFailsTheLineAndKeepsIt) {
    start({"SAVEDATEN:fehlt/ordner/daten.txt", "ENDE"});
    // Two ticks show that the line is tried again and not dropped: it stays at the head while run
    // and timer go on.
    ticks(2);
    EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
    EXPECT_EQ(ansicht.script(), (QStringList{"SAVEDATEN:fehlt/ordner/daten.txt", "ENDE"}));
    EXPECT_TRUE(interpreter.laeuft());
    EXPECT_TRUE(interpreter.timerAktiv());
}

TEST_F(InterpreterTest, QuitClosesTheProgram) {
    start({"QUIT"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.log, QStringList{"close"});
}

TEST_F(InterpreterTest, GroupBComesBeforeGroupD) {
    // Both commands occur in the line, and SETTEXT1= is found although it is not at the start. The
    // nine characters cut from the front are "SUCHE:x S", which leaves "ETTEXT1=y".
    start({"SUCHE:x SETTEXT1=y"});
    interpreter.Tick();
    // "SETTEXT1=" takes the line without its first nine characters.
    EXPECT_EQ(zustand.TEXT1, "ETTEXT1=y");
    EXPECT_TRUE(ansicht.statusLabel.startsWith("T1:")) << ansicht.statusLabel.toStdString();
}

// --- group C: navigation -----------------------------------------------------

TEST_F(InterpreterTest, NavigationReplacesEntitiesAndWaitsForThePage) {
    // The start of an address is recognised in any mix of cases, and both entities become a plain
    // "&".
    start({"wWw.example.com/a?x=1&amp;y=2&amp;z=3", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.navigations, QStringList{"wWw.example.com/a?x=1&y=2&z=3"});
    EXPECT_EQ(ansicht.script(), QStringList{"ENDE"});
    EXPECT_FALSE(interpreter.timerAktiv());  // until the page is loaded
    // Takes the place of the finished page load, after which the run continues.
    interpreter.fortsetzen();
    EXPECT_TRUE(interpreter.timerAktiv());
}

TEST_F(InterpreterTest, NavigationWithoutReadyGoesOn) {
    // With Bereit off the run does not wait for the page, so the timer keeps going right after the
    // navigation.
    zustand.Bereit = false;
    start({"https://www.example.com/", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.navigations, QStringList{"https://www.example.com/"});
    EXPECT_TRUE(interpreter.timerAktiv());
}

TEST_F(InterpreterTest, OnlyAddressesNearTheStartNavigate) {
    start({"Http://a.de/", "xxxx http://a.de/", "seite.PHP"});
    interpreter.Tick();
    // The first address has stopped the run until its page is loaded. Without this call the two
    // lines below would not be tried as in a running script.
    interpreter.fortsetzen();
    ticks(2);
    EXPECT_EQ(ansicht.navigations, QStringList{"Http://a.de/"});
    EXPECT_EQ(ansicht.script(), (QStringList{"xxxx http://a.de/", "seite.PHP"}));
}

// --- group D -----------------------------------------------------------------

TEST_F(InterpreterTest, WithoutADocumentPageLinesWait) {
    ansicht.documentLoaded = false;
    // The chained file exists, so what holds the line back is the missing document alone.
    Fixtures::writeBytes(path("zwei.vks"), "ENDE\r\n");
    start({"zwei.vks"});
    ticks(2);
    EXPECT_EQ(ansicht.statusPanelText, "Laden Sie zuerst ein Seite oder verwenden Sie ein anderes Script");
    EXPECT_EQ(ansicht.script(), QStringList{"zwei.vks"});
}

TEST_F(InterpreterTest, DomainIsTakenFromTheDocument) {
    ansicht.page.domain = QStringLiteral("www.lotto.de");
    // A line that matches no command. The domain is read from the document all the same, before
    // the line is recognised.
    start({"zzz"});
    interpreter.Tick();
    EXPECT_EQ(zustand.Domain, "www.lotto.de");
}

TEST_F(InterpreterTest, ChainingReplacesTheQueue) {
    Fixtures::writeBytes(path("Zwei.VKS"), "MELDUNG:aus zwei\r\nMAUSABBRUCH\r\n");
    // The extension is accepted in either case, but the file must exist under exactly the written
    // name. Chaining takes a tick of its own and drops the rest of the old queue, here ENDE; the
    // first line of the new script runs on the next tick.
    start({"zwei.vks", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), (QStringList{"zwei.vks", "ENDE"})) << "file names are case-sensitive here";
    start({"Zwei.VKS", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), (QStringList{"MELDUNG:aus zwei", "MAUSABBRUCH"}));
    interpreter.Tick();
    EXPECT_EQ(ansicht.messageWindows, QStringList{"aus zwei"});
}

TEST_F(InterpreterTest, ExecFuncRunsTheCodeInItsLanguage) {
    zustand.Testmodus = true;
    // The last comma separates the language, so the comma inside the call stays part of the code.
    // The message box below comes from the test mode.
    start({"EXECFUNC:alert(1, 2),javascript"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.page.log, QStringList{"exec alert(1, 2)|javascript"});
    EXPECT_EQ(dialogs.messages, QStringList{"EXECFUNC:alert(1, 2)=>javascript"});
    EXPECT_TRUE(ansicht.script().isEmpty());
}

TEST_F(InterpreterTest, AFailingPageScriptKeepsTheLine) {
    ansicht.page.scriptsFail = true;
    start({"EXECFUNC:kaputt(),JavaScript"});
    ticks(2);
    EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
    EXPECT_EQ(ansicht.script(), QStringList{"EXECFUNC:kaputt(),JavaScript"});
}

TEST_F(InterpreterTest, PasteGoesThroughTheClipboard) {
    start({"EINFUEGEN:Hallo, Welt"});
    interpreter.Tick();
    // The whole text after the colon goes to the clipboard, comma included, and the view is then
    // told to paste.
    EXPECT_EQ(Clipboard::current().text(), "Hallo, Welt");
    EXPECT_EQ(ansicht.log, QStringList{"paste"});
    EXPECT_TRUE(ansicht.script().isEmpty());
}

struct KeyCase {
    const char* line;
    const char* sent;  // empty: the line fails and stays
};

class KeyLineTest : public InterpreterTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyLineTest, SendsOneKeyEvent) {
    start({QString::fromUtf8(GetParam().line)});
    interpreter.Tick();
    const QString sent = QString::fromUtf8(GetParam().sent);
    // The two outcomes exclude each other: either one event is sent and the line is done, or
    // nothing is sent and the line stays with an error.
    if (sent.isEmpty()) {
        EXPECT_TRUE(eingabe.log.isEmpty());
        EXPECT_EQ(ansicht.script().size(), 1);
        EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
    } else {
        EXPECT_EQ(eingabe.log, QStringList{sent});
        EXPECT_TRUE(ansicht.script().isEmpty());
    }
}

// 256 presses a key, while 257 and 0 release it. A character is turned into the code of its key:
// "a" gives 65 and "!" gives 49, the key of "1". A first field that is no number or an empty key
// makes the line fail.
INSTANTIATE_TEST_SUITE_P(Lines, KeyLineTest,
                         ::testing::Values(KeyCase{"EINGABE:256,13,0", "key 13 down"},
                                           KeyCase{"EINGABE:257,13,0", "key 13 up"},
                                           KeyCase{"EINGABE:0,65", "key 65 up"},
                                           KeyCase{"EINGABE:256,a,0", "key 65 down"},
                                           KeyCase{"EINGABE:256,!,0", "key 49 down"},
                                           KeyCase{"EINGABE:taste,13,0", ""},
                                           KeyCase{"EINGABE:256,,0", ""}));

// --- file names that placeholders fill ----------------------------------------

// The run works in the folder "unter" of the program folder, so a ".." stays
// inside the test's own folder. "@" in a value stands for the program
// folder's absolute path.
class DateinameTest : public InterpreterTest {
protected:
    // Relative names in a script are resolved against the current folder, so the folder is created
    // and entered first. The listing comes last, as the state that neueDateien() compares with.
    DateinameTest() {
        QDir(env.programDir()).mkdir(QStringLiteral("unter"));
        QDir::setCurrent(path("unter"));
        m_vorher = dateien();
    }
    QString wert(const char* text) const {
        return QString::fromUtf8(text).replace(QLatin1Char('@'), env.programDir());
    }
    // Files that appeared since the start, relative to the program folder,
    // but for the "Test.vks" that each start writes.
    QStringList neueDateien() const {
        QStringList neu;
        for (const QString& datei : dateien()) {
            if (!m_vorher.contains(datei) && datei != QLatin1String("unter/Test.vks")) neu.append(datei);
        }
        return neu;
    }

private:
    QStringList dateien() const {
        QStringList liste;
        // Hidden files are included because a name such as "..gut.txt" begins with a dot and would
        // otherwise be missed.
        QDirIterator it(env.programDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) liste.append(QDir(env.programDir()).relativeFilePath(it.next()));
        // The iterator promises no order, and the result is compared as a list.
        liste.sort();
        return liste;
    }
    QStringList m_vorher;
};

struct DateinameCase {
    const char* name;
    const char* zeile;
    const char* text1;
    const char* text2;
    QStringList neu;  // files written, relative to the program folder; none when refused
};

// Names the case by its line and value in failure messages; GoogleTest would otherwise print the
// struct as raw bytes.
void PrintTo(const DateinameCase& c, std::ostream* os) { *os << c.zeile << " with " << c.text1; }

class DatendateiTest : public DateinameTest, public ::testing::WithParamInterface<DateinameCase> {};

// An empty list of new files stands for a refused line. That line has to stay in the queue with
// its placeholder, show the general error in the status bar and give the reason through
// letzterFehler().
TEST_P(DatendateiTest, OnlyTheScriptsOwnTextChoosesTheFolder) {
    const DateinameCase& c = GetParam();
    zustand.TEXT1 = wert(c.text1);
    zustand.TEXT2 = wert(c.text2);
    start({QString::fromUtf8(c.zeile), "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(neueDateien(), c.neu);
    if (c.neu.isEmpty()) {
        EXPECT_EQ(ansicht.script(), (QStringList{QString::fromUtf8(c.zeile), "ENDE"}));
        EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
        EXPECT_TRUE(interpreter.letzterFehler().startsWith("Ordner aus einem Platzhalter im Dateinamen: "))
            << interpreter.letzterFehler().toStdString();
    } else {
        EXPECT_EQ(ansicht.script(), QStringList{"ENDE"});
    }
}

// The check looks at the finished name: "." written in the script and "." from the value make
// "..", which is refused although neither part is a parent folder alone. A parent folder written
// out in the script is allowed, and so are dots inside a name. Text after the semicolon is content
// and may hold slashes.
INSTANTIATE_TEST_SUITE_P(
    Lines, DatendateiTest,
    ::testing::Values(
        DateinameCase{"AbsolutePathFromThePage", "SAVEDATENZEILE:[TEXT1];Inhalt", "@boese.txt", "", {}},
        DateinameCase{"ParentFromThePage", "SAVEDATEN:[TEXT1]", "../boese.txt", "", {}},
        DateinameCase{"BackslashFromThePage", "ADDDATENZEILE:[TEXT1];Inhalt", "..\\boese.txt", "", {}},
        DateinameCase{"SecondVariable", "SAVEDATEN:x[TEXT2]", "", "/../boese.txt", {}},
        DateinameCase{"DotsCompletedByThePage", "SAVEDATEN:.[TEXT1]/boese.txt", ".", "", {}},
        DateinameCase{"ParentAfterTheScriptsFolder", "SAVEDATENZEILE:unter/[TEXT1];x", "..", "", {}},
        DateinameCase{"NameFromThePage", "SAVEDATEN:daten_[TEXT1].txt", "Müller", "", {"unter/daten_Müller.txt"}},
        DateinameCase{"TheScriptsOwnParent", "SAVEDATEN:../[TEXT1].txt", "gut", "", {"gut.txt"}},
        DateinameCase{"TheWrittenTextIsFree", "SAVEDATENZEILE:../[TEXT1];[TEXT2]", "gut.txt", "/etc/../x",
                      {"gut.txt"}},
        DateinameCase{"DotsInsideAName", "ADDDATENZEILE:[TEXT1];x", "..gut.txt", "", {"unter/..gut.txt"}},
        DateinameCase{"NumbersInTheName", "SAVEDATEN:[ZAHL1]-[ZAHL2].txt", "", "", {"unter/0-0.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateinameTest, AChainedScriptIsNotChosenByAPlaceholder) {
    Fixtures::writeBytes(path("anders.vks"), "MELDUNG:anders\r\n");
    Fixtures::writeBytes(path("unter/hier.vks"), "MELDUNG:hier\r\n");
    // An absolute path and one through the parent folder, both leading to a script that exists, so
    // a missing file is not what stops them.
    for (const char* name : {"@anders.vks", "../anders.vks"}) {
        zustand.TEXT2 = wert(name);
        start({"[TEXT2]", "ENDE"});
        interpreter.Tick();
        EXPECT_EQ(ansicht.script(), (QStringList{"[TEXT2]", "ENDE"})) << name;
        EXPECT_EQ(ansicht.statusBarError, "Fehler in Timerfunktion!");
        // Cleared so that the second pass has to produce the error itself.
        ansicht.statusBarError.clear();
    }
    zustand.TEXT2 = QStringLiteral("hier.vks");
    start({"[TEXT2]", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), QStringList{"MELDUNG:hier"});
    // Now the script's own text supplies "../" and ".vks" and the value just the name between
    // them, which is accepted.
    zustand.TEXT2 = QStringLiteral("anders");
    start({"../[TEXT2].vks", "ENDE"});
    interpreter.Tick();
    EXPECT_EQ(ansicht.script(), QStringList{"MELDUNG:anders"});
}

TEST_F(DateinameTest, AMessageShowsAFileOnlyWhenTheScriptChoseItsFolder) {
    Fixtures::writeBytes(path("geheim.txt"), "Inhalt\r\n");
    zustand.TEXT1 = path("geheim.txt");
    zustand.TEXT2 = QStringLiteral("geheim.txt");
    start({"MELDUNG:[TEXT1]", "MELDUNG:../[TEXT2]"});
    ticks(2);
    // The first line shows the path itself as text, because the value brought the folder. The
    // second reads the same file, because "../" is written in the script.
    EXPECT_EQ(ansicht.messageWindows, (QStringList{path("geheim.txt"), "Inhalt\r\n"}));
}

}  // namespace
