// Scripts on the real window and the real browser engine, driven through
// real X input (XTest) as a user's recorded script would be: key lines after
// a focus command, a click right after a page load, and READYON holding the
// run while a slow page loads, whoever started the load.
#include "automaton/host/tpagorexkern.h"
#include "automaton/host/ui/seitenbruecke.h"
#include "automaton/host/ui/tbrowserseite.h"
#include "automaton/host/ui/tuntereleiste.h"
#include "automaton/input/x11eingabe.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/textfile.h"
#include "tests/automaton/host/hostfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QWebEngineView>

#include <X11/Xlib.h>

// Drives the main window on a live X display and checks what scripts, keys and close requests do
// to it. SetUp opens the X input, registers the pages on the fixture's server and starts the form;
// the derived fixtures add parameters or key chords. Script cases pass their lines to testMitF4,
// wait for the run to end or to reach a known text, then look at what it left: page state read
// through js, lines in a data file, the queue, status texts. Effects travel through the X server,
// the browser and the event loop, so checks on them wait with warteBis instead of reading at once.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The name attributes serve the script, as in FORM:f,feld and the name search of the index case;
// the id serves getElementById when the test reads the value back.
const char* const kFeldSeite = R"(<!DOCTYPE html>
<html><body style="margin:0">
<form name="f" action="ziel.html"><input name="feld" id="feld" value=""></form>
</body></html>)";

// Counts the mouse-downs it receives, wherever they land.
const char* const kKlickSeite = R"(<!DOCTYPE html>
<html><body style="margin:0">
<div style="width:100%;height:2000px;background:#cde">Klickfläche</div>
<script>window.gedrueckt = 0; document.addEventListener('mousedown', () => { window.gedrueckt++; });</script>
</body></html>)";

// Three ways away to a page the server holds back for a while.
const char* const kAbsprungSeite = R"(<!DOCTYPE html>
<html><body style="margin:0">
<a id="los" href="langsam.html?verzoegerung=2000"
   style="display:block;position:absolute;left:0;top:0;width:400px;height:200px;background:#fc9">Los</a>
<form name="abschicken" action="langsam.html"><input type="hidden" name="verzoegerung" value="2000"></form>
</body></html>)";

// Keeps ownership of the X input and hands start() just the raw pointer, so x11 has to stay alive
// for as long as the form may send input through it.
class SeitenlaufTest : public HostTest {
protected:
    // A skip or a failed ASSERT in here ends SetUp, and GoogleTest then leaves the test body out,
    // so the tests can rely on an active window and an open x11.
    void SetUp() override {
        // "xcb" is Qt's X11 platform plugin. Under another one, such as offscreen, the form is no
        // X window and events sent through the X server could not reach it.
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X11 display";
        x11 = X11Eingabe::open();
        if (!x11) GTEST_SKIP() << "the display has no XTest";
        server.page(QStringLiteral("start.html"), QStringLiteral("<html><body><p>Start</p></body></html>"));
        server.page(QStringLiteral("feld.html"), QString::fromUtf8(kFeldSeite));
        server.page(QStringLiteral("klick.html"), QString::fromUtf8(kKlickSeite));
        server.page(QStringLiteral("absprung.html"), QString::fromUtf8(kAbsprungSeite));
        server.page(QStringLiteral("werbung.html"),
                    QStringLiteral("<html><body style=\"margin:0\"><a href=\"banner.html\" style=\"display:block;"
                                   "width:400px;height:200px;background:#fc9\">Werbung</a></body></html>"));
        server.page(QStringLiteral("langsam.html"), QStringLiteral("<html><body><p>Langsam</p></body></html>"));
        start({}, x11.get());
        // X input goes to the window that has the focus or lies under the pointer, so the form
        // must be on screen and active before a test sends any.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // A missing result becomes an invalid QVariant and so an empty string; it compares unequal to
    // the expected text, and a surrounding warteBis just asks again.
    QString js(const QString& code) {
        return SeitenBruecke::ausfuehren(form->seite(), code).value_or(QVariant()).toString();
    }
    // A click line at a point of the browser view.
    QString klickzeile(QPoint imBrowser) const {
        // The line carries screen coordinates, fixed at the moment it is built, so the window must
        // not move before the line runs. With the view's corner at (10, 60) on the screen,
        // QPoint(200, 150) gives "0;210;210". The leading 0 is the delay.
        const QPoint p = form->browser()->mapToGlobal(imBrowser);
        return QStringLiteral("0;%1;%2").arg(p.x()).arg(p.y());
    }
    // Runs the lines as the user would: from the editor, with F4 pressed in it.
    void testMitF4(const QStringList& zeilen) {
        form->skriptschlange().setLines(zeilen);
        // The focus starts in the editor that shows the queue, so keys a script sends without
        // moving the focus first would be typed into the script itself.
        form->skriptEditor()->setFocus();
        QTest::keyClick(form->skriptEditor(), Qt::Key_F4);
        // The key event is delivered before keyClick returns, so the run can be checked without
        // waiting. A failure here returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(form->interpreter().laeuft());
    }
    // Gives a file that cannot be read a line of its own, so that a failed comparison tells "never
    // written" from "written but empty".
    QStringList datei(const QString& pfad) {
        const auto zeilen = TextFile::readLines(pfad);
        return zeilen ? zeilen.value : QStringList({QStringLiteral("(keine Datei)")});
    }

    std::unique_ptr<X11Eingabe> x11;
};

// --- keys after a focus command -----------------------------------------------------

struct FokusFall {
    // Becomes the last part of the generated test name, where GoogleTest accepts ASCII letters,
    // digits and underscores.
    const char* name;
    bool index;  // INDEX addressing instead of FORM
};

class FokusTest : public SeitenlaufTest, public ::testing::WithParamInterface<FokusFall> {};

TEST_P(FokusTest, KeyLinesAfterSetfocusFillTheFieldAndLeaveTheQueueAlone) {
    laden(server.url(QStringLiteral("feld.html")));
    QString adresse = QStringLiteral("FORM:f,feld,SETFOCUS");
    if (GetParam().index) {
        // The element's number depends on how the document counts, so it is looked up by name. It
        // stays -1 when no element is called "feld", which the ASSERT_GE below turns into a
        // failure before an address is built from it.
        int nummer = -1;
        for (const TElementInfo& e : form->document()->elements()) {
            if (e.name == QLatin1String("feld")) nummer = e.index;
        }
        ASSERT_GE(nummer, 0);
        adresse = QStringLiteral("INDEX:INDEX,%1,SETFOCUS").arg(nummer);
    }
    const QString daten = env.path(QStringLiteral("fertig.txt"));
    // Each key takes two lines, 256 for the press and 257 for the release. 88 and 89 are the key
    // codes of X and Y; no shift key is held, so the field is expected to read "xy" in lower case.
    const QStringList zeilen{adresse,
                             QStringLiteral("EINGABE:256,88,0"),
                             QStringLiteral("EINGABE:257,88,0"),
                             QStringLiteral("EINGABE:256,89,0"),
                             QStringLiteral("EINGABE:257,89,0"),
                             QStringLiteral("SAVEDATENZEILE:") + daten + QStringLiteral(";fertig")};
    testMitF4(zeilen);
    // On a timeout the lines still queued are printed, joined by '|', which shows where the run
    // got stuck.
    ASSERT_TRUE(warteAufLaufende(20000)) << form->skriptschlange().lines().join('|').toStdString();
    EXPECT_EQ(datei(daten), QStringList({"fertig"}));
    // The run can end before the browser has worked off the last key, so the value is polled
    // instead of read once.
    EXPECT_TRUE(warteBis([this] { return js(QStringLiteral("document.getElementById('feld').value")) == "xy"; },
                         5000))
        << js(QStringLiteral("document.getElementById('feld').value")).toStdString();
    // Lines leave the queue as they run. An empty queue therefore shows two things: the script ran
    // to its end, and neither x nor y landed in the editor.
    EXPECT_TRUE(form->skriptschlange().isEmpty()) << form->skriptschlange().lines().join('|').toStdString();
}

// The cases appear as Adressierung/FokusTest with the endings /Form and /Index, taken from the
// name field.
INSTANTIATE_TEST_SUITE_P(Adressierung, FokusTest,
                         ::testing::Values(FokusFall{"Form", false}, FokusFall{"Index", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a click right after a load -------------------------------------------------------

TEST_F(SeitenlaufTest, ClickLineRightAfterANavigationReachesTheNewPage) {
    laden(server.url(QStringLiteral("start.html")));
    // The click point is worked out while start.html is still showing. That works because the view
    // stays where it is and the new page's 2000 px high block lies under (200, 150).
    testMitF4({QStringLiteral("READYON"), QStringLiteral("TIMERTEMPO:1"), server.url(QStringLiteral("klick.html")),
               klickzeile(QPoint(200, 150))});
    ASSERT_TRUE(warteAufLaufende(20000));
    EXPECT_EQ(seitenUrl(), server.url(QStringLiteral("klick.html"))) << form->statusPanel().toStdString() << " " << form->statusBarText(2).toStdString() << form->interpreter().letzterFehler().toStdString();
    // The counter belongs to the new page: a click spent on start.html leaves it at "0", a doubled
    // one makes it "2".
    EXPECT_TRUE(warteBis([this] { return js(QStringLiteral("String(window.gedrueckt)")) == "1"; }, 5000))
        << "mouse-downs on the page: " << js(QStringLiteral("String(window.gedrueckt)")).toStdString();
}

// --- READYON and loads the script did not start by a navigation line -------------------

class AbsprungTest : public SeitenlaufTest, public ::testing::WithParamInterface<const char*> {
protected:
    // All three ways end at the same address, langsam.html?verzoegerung=2000, so the test needs
    // one expectation. The link covers (0,0) to (400,200), which (100, 50) hits; the form builds
    // the query from its hidden field; the last way sets location.href from script inside the
    // page.
    QString absprungZeile() {
        // The parameter is a const char*; without the std::string, == would compare addresses
        // instead of text.
        const std::string art = GetParam();
        if (art == "Link") return klickzeile(QPoint(100, 50));
        if (art == "Submit") return QStringLiteral("FORM:abschicken,SUBMIT,SUBMIT");
        return QStringLiteral("EXECFUNC:location.href='langsam.html?verzoegerung=2000',javascript");
    }
};

TEST_P(AbsprungTest, ReadyonHoldsTheNextLineUntilTheSlowPageHasLoaded) {
    laden(server.url(QStringLiteral("absprung.html")));
    const QString daten = env.path(QStringLiteral("suche.txt"));
    // SUCHE chooses between the two lines that follow it, and the file must end up with "gefunden"
    // alone. The page being left shows just the word "Los", so "Langsam" can be found as visible
    // text once the held-back page is there.
    testMitF4({QStringLiteral("READYON"), absprungZeile(), QStringLiteral("SUCHE:Langsam"),
               QStringLiteral("SAVEDATENZEILE:") + daten + QStringLiteral(";gefunden"),
               QStringLiteral("SAVEDATENZEILE:") + daten + QStringLiteral(";fehlt")});
    ASSERT_TRUE(warteAufLaufende(30000));
    EXPECT_EQ(datei(daten), QStringList({"gefunden"}));
    EXPECT_EQ(seitenUrl(), server.url(QStringLiteral("langsam.html?verzoegerung=2000")));
}

// The value is both the test's name and the selector in absprungZeile. A new value without a
// branch of its own there would silently take the location.href way.
INSTANTIATE_TEST_SUITE_P(Ausloeser, AbsprungTest, ::testing::Values("Link", "Submit", "Seite"),
                         [](const auto& info) { return std::string(info.param); });

// --- what a screen reader reads ---------------------------------------------------------

QString zugangsName(QWidget* w) {
    // Qt keeps the interface in its own cache, so it is not deleted here. A widget without one
    // yields a readable text instead of a null access.
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
    return schnittstelle ? schnittstelle->text(QAccessible::Name) : QStringLiteral("(keine Schnittstelle)");
}

TEST_F(SeitenlaufTest, StatusTextsAndTheTestButtonReadAsTheyAreShown) {
    laden(server.url(QStringLiteral("werbung.html")));
    TUntereLeiste* leiste = form->untereLeiste();
    QPushButton* testKnopf = form->findChild<QPushButton*>(QStringLiteral("TestButton"));
    ASSERT_TRUE(testKnopf);
    QLabel* fehlerPanel = form->statusBar()->findChild<QLabel*>(QStringLiteral("StatusBarPanel2"));
    ASSERT_TRUE(fehlerPanel);
    EXPECT_EQ(zugangsName(testKnopf), QStringLiteral("TEST"));

    // A blocked link clicked through the screen; the run then waits.
    const QString daten = env.path(QStringLiteral("daten.txt"));
    // The page holds a single link, so index 99 names no element and the error goes to
    // statusPanel, while the data line after it reports in statusLabel. Being separate labels,
    // both texts can be checked side by side.
    testMitF4({QStringLiteral("POPUPON"), klickzeile(QPoint(100, 50)), QStringLiteral("INDEX:INDEX,99,CLICK"),
               QStringLiteral("SAVEDATENZEILE:") + daten + QStringLiteral(";x"), QStringLiteral("WARTEZEIT:")});
    ASSERT_TRUE(warteBis([&] { return fehlerPanel->text() == QLatin1String("Fehler in Timerfunktion!"); }));
    EXPECT_EQ(zugangsName(testKnopf), QStringLiteral("STOPP"));
    EXPECT_EQ(zugangsName(leiste->statusPanel), QStringLiteral("Fehler Script: Index => 99 => CLICK"));
    EXPECT_EQ(zugangsName(leiste->statusLabel), QStringLiteral("Daten gespeichert :") + daten);
    EXPECT_EQ(zugangsName(fehlerPanel), QStringLiteral("Fehler in Timerfunktion!"));
    // The status text alone would not prove that the request was held back; the server's own count
    // does.
    EXPECT_EQ(server.requestCount(QStringLiteral("/banner.html")), 0) << "the blocked address reached the server";

    // STOPP: the error of the stopped run goes with it.
    QTest::keyClick(form->skriptEditor(), Qt::Key_F4);
    EXPECT_FALSE(form->interpreter().laeuft());
    EXPECT_EQ(zugangsName(testKnopf), QStringLiteral("TEST"));
    EXPECT_TRUE(fehlerPanel->text().isEmpty()) << fehlerPanel->text().toStdString();

    // The blocked click's text, and the user's mouse ending a run.
    testMitF4({klickzeile(QPoint(100, 50)), QStringLiteral("MAUSABBRUCH"), QStringLiteral("WARTEZEIT:100000")});
    ASSERT_TRUE(warteBis([&] { return zugangsName(leiste->statusPanel) == QLatin1String("URL geblockt"); }));
    // The pointer may move once MAUSABBRUCH has left the queue, which a first line beginning with
    // WARTEZEIT shows. The comparison takes just the start of the line because the number counts
    // down while the run waits.
    ASSERT_TRUE(warteBis([&] { return form->skriptschlange().line(0).startsWith(QLatin1String("WARTEZEIT")); }));
    x11->moveCursor(form->browser()->mapToGlobal(QPoint(300, 300)));
    ASSERT_TRUE(warteAufLaufende());
    EXPECT_EQ(zugangsName(leiste->statusPanel), QStringLiteral("Abbruch durch Benutzer"));
    EXPECT_EQ(zugangsName(testKnopf), QStringLiteral("TEST"));
}

// --- the keyboard, as a user's keys arrive ---------------------------------------------

// Windows key codes the X input understands.
constexpr int kStrg = 0x11, kAlt = 0x12, kEnter = 0x0d, kTab = 0x09, kF5 = 0x74, kLinks = 0x25, kRechts = 0x27;

// Sends keys through the X server, so they go wherever the focus is. QTest::keyClick, by contrast,
// hands its event to a named widget.
class TastaturTest : public SeitenlaufTest {
protected:
    // Presses the keys in order and lets them go in reverse, like a chord.
    void tasten(const std::vector<int>& codes) {
        // The second argument is true for a release. {kAlt, kLinks} becomes Alt down, Left down,
        // Left up, Alt up, so the modifier is held around the whole key stroke.
        for (int code : codes) x11->key(code, false);
        for (auto it = std::rbegin(codes); it != std::rend(codes); ++it) x11->key(*it, true);
    }
};

struct AdressTaste {
    const char* name;
    // Modifiers come first, since tasten presses the codes in this order.
    std::vector<int> codes;
};
// Without this overload GoogleTest would show the parameter as raw bytes.
void PrintTo(const AdressTaste& taste, std::ostream* os) { *os << taste.name; }

class AdressfeldTaste : public TastaturTest, public ::testing::WithParamInterface<AdressTaste> {};

TEST_P(AdressfeldTaste, ReachesTheAddressFieldAndEnterLoadsWhatIsTyped) {
    laden(server.url(QStringLiteral("start.html")));
    form->skriptEditor()->setFocus();
    // The shortcut has to work from inside the editor, so the test waits until the editor really
    // has the focus before it sends the chord.
    ASSERT_TRUE(warteBis([this] { return form->skriptEditor()->hasFocus(); }));
    QComboBox* adresse = form->untereLeiste()->adresse;
    tasten(GetParam().codes);
    ASSERT_TRUE(warteBis([adresse] { return adresse->hasFocus(); }))
        << "focus: " << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
    // With the whole old address selected, the first typed character would replace it.
    EXPECT_EQ(adresse->lineEdit()->selectedText(), server.url(QStringLiteral("start.html")));

    adresse->setEditText(server.url(QStringLiteral("feld.html")));
    tasten({kEnter});
    EXPECT_TRUE(warteBis([this] { return seitenUrl() == server.url(QStringLiteral("feld.html")); }))
        << seitenUrl().toStdString();
}

// 0x4c and 0x44 are the codes of L and D, the same as their capital letters in ASCII; 0x75 is one
// above kF5 and so F6.
INSTANTIATE_TEST_SUITE_P(Tasten, AdressfeldTaste,
                         ::testing::Values(AdressTaste{"StrgL", {kStrg, 0x4c}},
                                           AdressTaste{"AltD", {kAlt, 0x44}}, AdressTaste{"F6", {0x75}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TastaturTest, TabLeavesTheScriptEditorWithoutTypingIntoIt) {
    // By default a QPlainTextEdit inserts a tab character on Tab, so the line must be unchanged
    // afterwards as well as the focus gone.
    form->skriptschlange().setLines({QStringLiteral("// Zeile")});
    form->skriptEditor()->setFocus();
    ASSERT_TRUE(warteBis([this] { return form->skriptEditor()->hasFocus(); }));
    tasten({kTab});
    EXPECT_TRUE(warteBis([this] { return !form->skriptEditor()->hasFocus(); }));
    EXPECT_EQ(form->skriptschlange().lines(), QStringList({"// Zeile"}));
}

TEST_F(TastaturTest, F5ReloadsAndAltArrowsGoBackAndForward) {
    laden(server.url(QStringLiteral("start.html")));
    laden(server.url(QStringLiteral("feld.html")));
    // Loading has already requested the page, and a reload leaves the address as it is, so F5 can
    // be recognised only by a count above this one.
    const int vorher = server.requestCount(QStringLiteral("/feld.html"));
    form->browser()->setFocus();
    tasten({kF5});
    ASSERT_TRUE(warteBis([&] { return server.requestCount(QStringLiteral("/feld.html")) > vorher; }));
    // The history holds start.html and then feld.html, and the reload adds no entry, so one step
    // back is start.html and one step forward is feld.html again.
    tasten({kAlt, kLinks});
    ASSERT_TRUE(warteBis([this] { return seitenUrl() == server.url(QStringLiteral("start.html")); }));
    tasten({kAlt, kRechts});
    EXPECT_TRUE(warteBis([this] { return seitenUrl() == server.url(QStringLiteral("feld.html")); }));
}

// The window manager's close request, as the title bar's close button sends it.
void fensterSchliessenLassen(QWidget* fenster) {
    // A connection of its own makes the request come from another X client, as a window manager's
    // does. It reaches the form through its event loop, so callers have to wait for the effect.
    Display* anzeige = XOpenDisplay(nullptr);
    ASSERT_TRUE(anzeige);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = static_cast<Window>(fenster->winId());
    e.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server delivers the event to the client that created the
    // window, here the form's own connection.
    XSendEvent(anzeige, e.xclient.window, False, NoEventMask, &e);
    XFlush(anzeige);
    XCloseDisplay(anzeige);
}

TEST_F(SeitenlaufTest, ClosingTheWindowDuringARunAsksFirst) {
    // Turned off so that a pointer movement cannot end the run before the question is asked.
    form->kern().setMausabbruch(false);
    form->skriptschlange().setLines({QStringLiteral("KEINABBRUCH"), QStringLiteral("WARTEZEIT:100000")});
    ASSERT_TRUE(form->interpreter().starteTest());
    bool gefragt = false;
    // A "No" changes nothing on screen, so this hook is the sign that the question came up. Hook
    // and answer are set before the close request, because the question is answered as soon as it
    // is asked.
    dialogs.beforeYesNo = [&] { gefragt = true; };
    dialogs.answerYesNo(false);
    fensterSchliessenLassen(form.get());
    ASSERT_TRUE(warteBis([&] { return gefragt; }));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->interpreter().laeuft()) << "No: the run goes on";
    EXPECT_EQ(dialogs.log.last(),
              QStringLiteral("yesno: Pagorex | Ein Script läuft noch. Script beenden und Pagorex schließen?"));

    dialogs.answerYesNo(true);
    fensterSchliessenLassen(form.get());
    EXPECT_TRUE(warteBis([this] { return !form->isVisible(); }));
    EXPECT_FALSE(form->interpreter().laeuft());
}

}  // namespace
