// Remote mode on a real Chromium under the real X display, against the
// loopback fixture site: the window laid over the browser area, a shop
// script that runs as it does in the embedded browser, the block list and
// the popup rule on the external browser, and the browser's end.
#include "automaton/fernbrowser/chromiumprocess.h"
#include "automaton/fernbrowser/devtoolsconnection.h"
#include "automaton/fernbrowser/devtoolsdiscovery.h"
#include "automaton/fernbrowser/texternerbrowser.h"
#include "automaton/host/tpagorexkern.h"
#include "automaton/host/ui/tuntereleiste.h"
#include "automaton/script/tscriptinterpreter.h"
#include "tests/automaton/host/hostfixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QWebEngineView>

// GoogleTest finds this through the namespace of its argument, so it has to stand in the global
// one beside QString and not in the unnamed namespace below. Failed comparisons then print
// readable text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The form has no method and is therefore sent with GET, so its fields end up in the address. The
// hidden field becomes the query parameter that makes the fixture server hold back its answer.
const char* const kShop = R"(<!DOCTYPE html>
<html><body>
<form name="bestellung" action="danke.html">
  <input name="menge" value="1"><input type="hidden" name="verzoegerung" value="3000">
</form>
</body></html>)";

// The sum stands between b tags, which the scripts give as the limits for their number search
// after "Summe:".
const char* const kDanke = R"(<!DOCTYPE html>
<html><body><p>Vielen Dank. Summe: <b>42</b> Euro</p></body></html>)";

// The link with target="_blank" asks for a new window, which is what the popup cases need.
const char* const kWerbung = R"(<!DOCTYPE html>
<html><body>
<a id="neu" href="fenster.html" target="_blank">Neues Fenster</a>
<a id="werbung" href="banner.html">Werbung</a>
</body></html>)";

class FernbrowserTest : public HostTest {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, and here it comes before the
        // program is started. The tests need real window positions and a real Chromium, so another
        // Qt platform is no substitute.
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X11 display";
        if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty()) GTEST_SKIP() << "no chromium";
        server.page(QStringLiteral("shop.html"), QString::fromUtf8(kShop));
        server.page(QStringLiteral("danke.html"), QString::fromUtf8(kDanke));
        server.page(QStringLiteral("werbung.html"), QString::fromUtf8(kWerbung));
        server.page(QStringLiteral("fenster.html"), QStringLiteral("<html><body>Fenster</body></html>"));
        server.page(QStringLiteral("banner.html"), QStringLiteral("<html><body>Banner</body></html>"));
        start();
        // The browser area has a dependable place on the screen only once the window is shown, and
        // the external window is laid out by that place.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Runs the lines as TEST does.
    void starten(const QStringList& zeilen) {
        // Returns while the run may still be going on, so a test can look at the state in between.
        form->skriptschlange().setLines(zeilen);
        form->kern().testKnopf();
    }
    // The same, and waits for the end of the run.
    void laufen(const QStringList& zeilen, int timeoutMs = 60000) {
        starten(zeilen);
        // A failed ASSERT leaves this helper but not the test that called it, so callers check the
        // state they depend on themselves.
        ASSERT_TRUE(warteAufLaufende(timeoutMs))
            << form->skriptschlange().lines().join('|').toStdString() << " / "
            << form->statusPanel().toStdString() << " / " << form->statusBarText(2).toStdString();
    }
    // Null while remote mode is off, and to be fetched anew after each script, since switching the
    // mode off removes the browser.
    TFernbrowser* fern() { return form->fernbrowser().browser(); }
    // Without a browser a fixed text comes back, and a failed evaluation gives an empty string. A
    // comparison then fails with something readable instead of crashing the test.
    QString fernJs(const QString& code) {
        return fern() ? fern()->auswerten(code).value_or(QVariant()).toString() : QStringLiteral("(kein Browser)");
    }
    // Port 0 counts as no answer and is not asked at all. Otherwise a usable DevTools listing on
    // the port is taken as the sign that the browser lives.
    static bool antwortet(quint16 port) { return port && DevToolsDiscovery::browserSocket(port, 2000).ok; }
};

// --- the same shop script in both browsers ------------------------------------------

struct ShopFall {
    const char* name;
    bool fern;
};

// The fixture already brings GoogleTest's Test class along, so only the parameter interface is
// added; TestWithParam would add a second copy of that base.
class ShopTest : public FernbrowserTest, public ::testing::WithParamInterface<ShopFall> {};

TEST_P(ShopTest, AShopScriptFillsSubmitsAndReadsTheSumInEitherBrowser) {
    QStringList zeilen{QStringLiteral("READYON"), server.url(QStringLiteral("shop.html")),
                       QStringLiteral("FORM:bestellung,menge,3"), QStringLiteral("FORM:bestellung,SUBMIT,SUBMIT"),
                       QStringLiteral("SUCHEZAHL1:Summe:"), QStringLiteral("<b>"), QStringLiteral("</b>"),
                       QStringLiteral("SETTEXT1=[INNERTEXT3]")};
    // Remote mode is the sole difference between the two scripts, so any difference in the results
    // comes from the browser.
    if (GetParam().fern) zeilen.prepend(QStringLiteral("REMOTEMODEON"));
    starten(zeilen);
    const QString antwort = QStringLiteral("/danke.html?menge=3&verzoegerung=3000");
    // The request has reached the server but its answer is still held back, which gives the checks
    // below a moment in the middle of the page wait.
    ASSERT_TRUE(warteBis([&] { return server.requestCount(antwort) == 1; }, 30000))
        << server.requests().join(' ').toStdString();
    // While the server holds the answer back, the run waits for the page
    // without a tick going on.
    EXPECT_FALSE(form->interpreter().timerAktiv());
    EXPECT_FALSE(form->zustand().Beschaeftigt);
    // Lines that are done leave the front of the queue. The submit is gone and the search is next,
    // but it must not start on the old page.
    EXPECT_EQ(form->skriptschlange().line(0), QStringLiteral("SUCHEZAHL1:Summe:"));
    ASSERT_TRUE(warteAufLaufende(30000)) << form->skriptschlange().lines().join('|').toStdString();

    EXPECT_EQ(form->zustand().Fernsteuerung, GetParam().fern) << form->statusBarText(2).toStdString();
    // The run waited for the slow answer to the submit before it read the sum.
    EXPECT_EQ(server.requestCount(antwort), 1) << server.requests().join(' ').toStdString();
    EXPECT_DOUBLE_EQ(form->zustand().ZAHL1, 42);
    EXPECT_EQ(form->zustand().TEXT1, QStringLiteral("Vielen Dank. Summe: 42 Euro"));
    // Only the browser in use went there.
    const QString eingebettet = seitenUrl();
    // The embedded browser is on danke.html exactly when the run was not remote.
    EXPECT_EQ(eingebettet.contains(QLatin1String("danke.html")), !GetParam().fern) << eingebettet.toStdString();
    if (GetParam().fern) {
        EXPECT_EQ(fernJs(QStringLiteral("location.pathname")), QStringLiteral("/danke.html"));
    }
}

INSTANTIATE_TEST_SUITE_P(Browser, ShopTest,
                         ::testing::Values(ShopFall{"Eingebettet", false}, ShopFall{"Extern", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the window and the end of remote mode -------------------------------------------

TEST_F(FernbrowserTest, RemoteModeLaysItsWindowOverTheBrowserAreaAndRemoteModeOffEndsTheBrowser) {
    laufen({QStringLiteral("REMOTEMODEON")});
    ASSERT_TRUE(form->zustand().Fernsteuerung) << form->statusBarText(2).toStdString();
    ASSERT_TRUE(fern());
    // Kept for the end of the test: after REMOTEMODEOFF there is no browser object left to ask for
    // its port.
    const quint16 port = fern()->port();
    EXPECT_TRUE(antwortet(port));

    // The area is converted to screen coordinates, because the external browser is a top-level
    // window of its own and reports its position relative to the screen.
    const QRect flaeche(form->browser()->mapToGlobal(QPoint(0, 0)), form->browser()->size());
    const QRect erwartet = TExternerBrowser::fensterFuer(flaeche);
    // Moving and resizing take effect with a delay under X11, so the position is asked repeatedly.
    // An area of 1291 x 940 at (185, 0) has to give "183,-2,1295,970".
    EXPECT_TRUE(warteBis([&] {
        return fernJs(QStringLiteral("[screenX, screenY, outerWidth, outerHeight].join(',')")) ==
               QStringLiteral("%1,%2,%3,%4").arg(erwartet.x()).arg(erwartet.y()).arg(erwartet.width())
                   .arg(erwartet.height());
    }, 10000)) << fernJs(QStringLiteral("[screenX, screenY, outerWidth, outerHeight].join(',')")).toStdString();

    // An app window: no tab strip, address bar or warning bar above the page.
    EXPECT_LT(fernJs(QStringLiteral("String(outerHeight - innerHeight)")).toInt(), 30);

    laufen({QStringLiteral("REMOTEMODEOFF")});
    EXPECT_FALSE(form->zustand().Fernsteuerung);
    EXPECT_FALSE(fern());
    EXPECT_FALSE(antwortet(port)) << "the browser still runs";
}

TEST_F(FernbrowserTest, TheHiddenRemoteButtonSwitchesRemoteModeOnAndTheStatusBarSaysSo) {
    form->untereLeiste()->remote->click();
    // Checked without waiting: the click has to return with remote mode already on.
    ASSERT_TRUE(form->zustand().Fernsteuerung) << form->statusBarText(2).toStdString();
    QTest::mouseMove(form.get(), QPoint(50, 50));
    EXPECT_TRUE(warteBis([&] { return form->statusBarText(1).contains(QLatin1String(" R")); }, 5000))
        << form->statusBarText(1).toStdString();
    // Go acts on the external browser now.
    form->untereLeiste()->adresse->setEditText(server.url(QStringLiteral("danke.html")));
    form->go();
    EXPECT_TRUE(warteBis([&] { return fernJs(QStringLiteral("location.pathname")) == QLatin1String("/danke.html"); },
                         10000));
    // The address was entered in the program's own field, yet the embedded browser must not have
    // followed it.
    EXPECT_FALSE(seitenUrl().contains(QLatin1String("danke.html")));
}

TEST_F(FernbrowserTest, ABrowserThatGoesAwayLeavesRemoteModeAndTheWaitingRunGoesOn) {
    server.page(QStringLiteral("langsam.html"), QStringLiteral("<html><body>Langsam</body></html>"));
    // The last script line writes this file, so its existence shows that the run got past the page
    // that was never finished.
    const QString daten = env.path(QStringLiteral("weiter.txt"));
    starten({QStringLiteral("REMOTEMODEON"), QStringLiteral("READYON"),
             server.url(QStringLiteral("langsam.html?verzoegerung=20000")),
             QStringLiteral("SAVEDATENZEILE:") + daten + QStringLiteral(";weiter")});
    // Once the server has the request, the run is waiting for the page. Closing the browser
    // earlier would test a different moment.
    ASSERT_TRUE(warteBis([&] { return server.requestCount(QStringLiteral("/langsam.html?verzoegerung=20000")) == 1; }));
    ASSERT_TRUE(fern());
    // As if the user closed it: the browser ends while the run waits for its page.
    DevToolsConnection andere;
    // A second connection to the same browser, independent of the program's own, so the program
    // learns of the end only from the browser going away.
    const auto socket = DevToolsDiscovery::browserSocket(fern()->port());
    ASSERT_TRUE(socket.ok) << socket.error.toStdString();
    ASSERT_TRUE(andere.open(socket.value));
    andere.send(QStringLiteral("Browser.close"));
    ASSERT_TRUE(warteAufLaufende(15000)) << form->skriptschlange().lines().join('|').toStdString();
    // The loss has to be noticed without any script line for it: the mode goes off and the status
    // bar says something about it.
    EXPECT_FALSE(form->zustand().Fernsteuerung);
    EXPECT_FALSE(form->statusBarText(2).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(daten));
}

TEST_F(FernbrowserTest, ClosingTheProgramEndsTheBrowserItStarted) {
    laufen({QStringLiteral("REMOTEMODEON")});
    ASSERT_TRUE(fern());
    // Read before beenden(), since the browser object is reached through the form that is being
    // closed.
    const quint16 port = fern()->port();
    beenden();
    EXPECT_FALSE(antwortet(port)) << "the browser still runs";
}

TEST_F(FernbrowserTest, AnAttachedBrowserIsDrivenAndLeftRunning) {
    ChromiumProcess eigener;
    const IoResult gestartet =
        eigener.start(QStringLiteral("chromium"), QUrl(server.url(QStringLiteral("shop.html"))), QRect(0, 0, 600, 400));
    ASSERT_TRUE(gestartet.ok) << gestartet.error.toStdString();
    // A port in the settings makes remote mode attach to the browser listening there instead of
    // starting one.
    form->einstellungen().fernbrowserPort = eigener.port();

    laufen({QStringLiteral("REMOTEMODEON"), QStringLiteral("READYON"), server.url(QStringLiteral("danke.html")),
            QStringLiteral("SUCHEZAHL2:Summe:"), QStringLiteral("<b>"), QStringLiteral("</b>"),
            QStringLiteral("REMOTEMODEOFF")});
    EXPECT_DOUBLE_EQ(form->zustand().ZAHL2, 42);
    EXPECT_FALSE(form->zustand().Fernsteuerung);
    // REMOTEMODEOFF ends a browser the program started itself, but here it may only let go. The
    // process must live and its DevTools port must still answer.
    EXPECT_TRUE(eigener.running());
    EXPECT_TRUE(antwortet(eigener.port())) << "the attached browser was closed";
    const auto seiten = DevToolsDiscovery::seiten(eigener.port());
    ASSERT_TRUE(seiten.ok);
    QStringList adressen;
    for (const auto& seite : seiten.value) adressen << seite.url;
    // The page the script opened is still there next to the shop page, so the script worked in a
    // tab of its own and left it open.
    EXPECT_TRUE(adressen.contains(server.url(QStringLiteral("danke.html")))) << adressen.join(' ').toStdString();
    // The user's own tab is left as it was.
    EXPECT_TRUE(adressen.contains(server.url(QStringLiteral("shop.html")))) << adressen.join(' ').toStdString();
}

TEST_F(FernbrowserTest, WithoutChromiumTheProgramStaysInNormalMode) {
    // The path names no program, so the start fails. The run must not stop at that: the remaining
    // lines work in the embedded browser, and the status bar tells why remote mode is off.
    form->einstellungen().fernbrowser = env.path(QStringLiteral("kein-chromium"));
    laufen({QStringLiteral("REMOTEMODEON"), QStringLiteral("READYON"), server.url(QStringLiteral("danke.html")),
            QStringLiteral("SUCHEZAHL1:Summe:"), QStringLiteral("<b>"), QStringLiteral("</b>")});
    EXPECT_FALSE(form->zustand().Fernsteuerung);
    EXPECT_FALSE(form->statusBarText(2).isEmpty());
    EXPECT_EQ(seitenUrl(), server.url(QStringLiteral("danke.html")));
    EXPECT_DOUBLE_EQ(form->zustand().ZAHL1, 42);
}

// --- block list and popups ---------------------------------------------------------------

struct NeuesFensterFall {
    const char* name;
    // True switches the blocking on, so POPUPON means that popups are refused, not allowed.
    bool sperre;          // POPUPON
    bool steuerseite;     // the address field holds the remote-control start page
    const char* zeile;    // what the script does on the external page
    const char* pfad;     // the address it leads to
    // 0 means the request is stopped before it leaves the browser, not merely that its page stays
    // hidden.
    int anfragen;         // how often that address reaches the server
    const char* status;   // nullptr: any
    // False leaves the embedded browser unchecked.
    bool eingebettet;     // the embedded browser shows it
};

class NeuesFensterTest : public FernbrowserTest, public ::testing::WithParamInterface<NeuesFensterFall> {};

TEST_P(NeuesFensterTest, TheBlockListAndThePopupRulesHoldOnTheExternalBrowser) {
    const NeuesFensterFall& f = GetParam();
    const QString werbung = server.url(QStringLiteral("werbung.html"));
    // Has to be set before the run, so that the script's page is already known as the start page
    // when its popup opens.
    if (f.steuerseite) form->einstellungen().fernsteuerungsStartseite = werbung;
    const QString daten = env.path(QStringLiteral("weiter.txt"));
    laufen({QStringLiteral("REMOTEMODEON"), QStringLiteral("READYON"),
            f.sperre ? QStringLiteral("POPUPON") : QStringLiteral("POPUPOFF"), werbung, QString::fromUtf8(f.zeile),
            QStringLiteral("SAVEDATENZEILE:") + daten + QStringLiteral(";weiter")});
    ASSERT_TRUE(form->zustand().Fernsteuerung);
    const QString pfad = QString::fromUtf8(f.pfad);
    EXPECT_TRUE(warteBis([&] { return server.requestCount(pfad) == f.anfragen; }, 10000))
        << server.requests().join(' ').toStdString();
    if (f.status) {
        EXPECT_TRUE(warteBis([&] { return form->statusPanel() == QString::fromUtf8(f.status); }, 10000))
            << form->statusPanel().toStdString();
    }
    // Holds in every case: a blocked address leaves the old page standing, and a popup, allowed or
    // not, does not replace the page that opened it.
    EXPECT_EQ(fernJs(QStringLiteral("location.pathname")), QStringLiteral("/werbung.html"));
    if (f.eingebettet) {
        // The leading slash is dropped because the server builds addresses from bare page names:
        // "/fenster.html" becomes "fenster.html".
        EXPECT_TRUE(warteBis([&] { return seitenUrl() == server.url(pfad.mid(1)); }, 10000)) << seitenUrl().toStdString();
    }
}

const char* const kLinkKlick = "EXECFUNC:document.getElementById('neu').click(),javascript";

// The last two cases click the same link with blocking off and differ in the start page alone.
// That setting is what sends the new window's address to the embedded browser.
INSTANTIATE_TEST_SUITE_P(
    Fenster, NeuesFensterTest,
    ::testing::Values(
        NeuesFensterFall{"GesperrteAdresse", true, false, "EXECFUNC:location.href='banner.html',javascript",
                         "/banner.html", 0, "URL geblockt", false},
        NeuesFensterFall{"GesperrtesPopup", true, false, kLinkKlick, "/fenster.html", 0, "Popup wurde geblockt", false},
        NeuesFensterFall{"ErlaubtesPopup", false, false, kLinkKlick, "/fenster.html", 1, nullptr, false},
        NeuesFensterFall{"PopupDerSteuerseite", false, true, kLinkKlick, "/fenster.html", 1, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
