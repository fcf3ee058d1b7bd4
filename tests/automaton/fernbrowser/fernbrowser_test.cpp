// The parts of remote mode that need no browser: where the external window
// goes, how our own Chromium is started, and which DevTools listings are
// trusted.
#include "automaton/fernbrowser/chromiumprocess.h"
#include "automaton/fernbrowser/devtoolsdiscovery.h"
#include "automaton/fernbrowser/texternerbrowser.h"
#include "tests/automaton/host/fixtureserver.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

struct FensterCase {
    QRect flaeche;
    QRect fenster;
};

class FensterTest : public ::testing::TestWithParam<FensterCase> {};

TEST_P(FensterTest, TheExternalWindowCoversTheBrowserAreaWithItsFrame) {
    EXPECT_EQ(TExternerBrowser::fensterFuer(GetParam().flaeche), GetParam().fenster);
}

INSTANTIATE_TEST_SUITE_P(Flaechen, FensterTest,
                         ::testing::Values(FensterCase{QRect(185, 0, 1291, 940), QRect(183, -2, 1295, 970)},
                                           FensterCase{QRect(0, 0, 800, 600), QRect(-2, -2, 804, 630)},
                                           FensterCase{QRect(), QRect(-2, -2, 4, 30)}));

TEST(ChromiumProcess, ItsOwnProfileDebuggingOnLoopbackOnlyAndAnAppWindow) {
    const QStringList a = ChromiumProcess::argumente(QStringLiteral("/tmp/profil"), QUrl(QStringLiteral("about:blank")),
                                                     QRect(10, 20, 300, 200));
    for (const char* erwartet : {"--user-data-dir=/tmp/profil", "--remote-debugging-port=0",
                                 "--remote-debugging-address=127.0.0.1", "--app=about:blank",
                                 "--window-position=10,20", "--window-size=300,200", "--no-first-run"}) {
        EXPECT_TRUE(a.contains(QString::fromUtf8(erwartet))) << erwartet;
    }
    // Any web page could drive the browser otherwise.
    for (const QString& argument : a) EXPECT_FALSE(argument.startsWith(QLatin1String("--remote-allow-origins")));
    EXPECT_EQ(a.contains(QStringLiteral("--no-sandbox")), ::geteuid() == 0);
}

TEST(ChromiumProcess, AMissingProgramStartsNothing) {
    ChromiumProcess prozess;
    const IoResult r = prozess.start(QStringLiteral("/nicht/da/chromium"), QUrl(QStringLiteral("about:blank")), {});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QLatin1String("/nicht/da/chromium"))) << r.error.toStdString();
    EXPECT_FALSE(prozess.running());
}

struct ListingCase {
    const char* name;
    const char* socket;  // webSocketDebuggerUrl; %1 is the listing's port
    bool vertraut;
};

class ListingTest : public ::testing::TestWithParam<ListingCase> {};

TEST_P(ListingTest, OnlyASocketOnTheSameLoopbackPortIsTrusted) {
    FixtureServer& server = FixtureServer::shared();
    ASSERT_TRUE(server.running());
    const quint16 port = static_cast<quint16>(QUrl(server.url(QString())).port());
    server.page(QStringLiteral("json/version"),
                QStringLiteral("{\"Browser\": \"Chrome\", \"webSocketDebuggerUrl\": \"%1\"}")
                    .arg(QString::fromUtf8(GetParam().socket).arg(port)));
    const IoValue<QUrl> socket = DevToolsDiscovery::browserSocket(port);
    EXPECT_EQ(socket.ok, GetParam().vertraut) << socket.error.toStdString();
    if (socket.ok) {
        EXPECT_EQ(socket.value.toString(), QString::fromUtf8(GetParam().socket).arg(port));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Listings, ListingTest,
    ::testing::Values(ListingCase{"Loopback", "ws://127.0.0.1:%1/devtools/browser/abc", true},
                      ListingCase{"Localhost", "ws://localhost:%1/devtools/browser/abc", true},
                      ListingCase{"OtherHost", "ws://browser.example:%1/devtools/browser/abc", false},
                      ListingCase{"OtherPort", "ws://127.0.0.1:1/devtools/browser/abc%1", false},
                      ListingCase{"NotASocket", "http://127.0.0.1:%1/devtools/browser/abc", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DevToolsDiscovery, NothingListeningIsAReadableError) {
    // Nothing listens on port 1 of the loopback.
    const IoValue<QUrl> socket = DevToolsDiscovery::browserSocket(1);
    EXPECT_FALSE(socket.ok);
    EXPECT_TRUE(socket.error.contains(QLatin1String("127.0.0.1:1"))) << socket.error.toStdString();
}

}  // namespace
