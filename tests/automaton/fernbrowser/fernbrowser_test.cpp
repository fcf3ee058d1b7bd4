// The parts of remote mode that need no browser: where the external window
// goes, how our own Chromium is started, and which DevTools listings are
// trusted.
#include "automaton/fernbrowser/chromiumprocess.h"
#include "automaton/fernbrowser/devtoolsdiscovery.h"
#include "automaton/fernbrowser/loopbackportowner.h"
#include "automaton/fernbrowser/texternerbrowser.h"
#include "automaton/fernbrowser/tfernbrowser.h"
#include "tests/automaton/host/fixtureserver.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

namespace {

// One pair of rectangles in screen coordinates: the browser area and the outer window expected for
// it.
struct FensterCase {
    QRect flaeche;
    QRect fenster;
};

class FensterTest : public ::testing::TestWithParam<FensterCase> {};

TEST_P(FensterTest, TheExternalWindowCoversTheBrowserAreaWithItsFrame) {
    // The window starts 2 pixels left of and above the area and is 4 wider and 30 higher: 1291 x
    // 940 at (185, 0) becomes 1295 x 970 at (183, -2). An empty area gets no special treatment and
    // still yields 4 x 30.
    EXPECT_EQ(TExternerBrowser::fensterFuer(GetParam().flaeche), GetParam().fenster);
}

INSTANTIATE_TEST_SUITE_P(Flaechen, FensterTest,
                         ::testing::Values(FensterCase{QRect(185, 0, 1291, 940), QRect(183, -2, 1295, 970)},
                                           FensterCase{QRect(0, 0, 800, 600), QRect(-2, -2, 804, 630)},
                                           FensterCase{QRect(), QRect(-2, -2, 4, 30)}));

TEST(ChromiumProcess, ItsOwnProfileDebuggingOnLoopbackOnlyAndAnAppWindow) {
    const QStringList a = ChromiumProcess::argumente(QStringLiteral("/tmp/profil"), QUrl(QStringLiteral("about:blank")),
                                                     QRect(10, 20, 300, 200));
    // Port 0 lets Chromium choose a free debugging port itself, so the real number is known only
    // after the start. The position and size switches carry the rectangle passed in above.
    for (const char* erwartet : {"--user-data-dir=/tmp/profil", "--remote-debugging-port=0",
                                 "--remote-debugging-address=127.0.0.1", "--app=about:blank",
                                 "--window-position=10,20", "--window-size=300,200", "--no-first-run"}) {
        EXPECT_TRUE(a.contains(QString::fromUtf8(erwartet))) << erwartet;
    }
    // Any web page could drive the browser otherwise.
    for (const QString& argument : a) EXPECT_FALSE(argument.startsWith(QLatin1String("--remote-allow-origins")));
    // Chromium refuses to run as root with its sandbox on, so the switch has to be there for root
    // and must be absent for every other user.
    EXPECT_EQ(a.contains(QStringLiteral("--no-sandbox")), ::geteuid() == 0);
}

TEST(ChromiumProcess, AMissingProgramStartsNothing) {
    ChromiumProcess prozess;
    // The failure has to come back as a result whose text names the path, and the object must not
    // count as running afterwards.
    const IoResult r = prozess.start(QStringLiteral("/nicht/da/chromium"), QUrl(QStringLiteral("about:blank")), {});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QLatin1String("/nicht/da/chromium"))) << r.error.toStdString();
    EXPECT_FALSE(prozess.running());
}

// One answer of a DevTools endpoint and whether its socket address may be used.
struct ListingCase {
    const char* name;
    const char* socket;  // webSocketDebuggerUrl; %1 is the listing's port
    bool vertraut;
};

class ListingTest : public ::testing::TestWithParam<ListingCase> {};

TEST_P(ListingTest, OnlyASocketOnTheSameLoopbackPortIsTrusted) {
    // The fixture server plays the DevTools endpoint here. It is shared between the cases, so each
    // case sets its own json/version page before asking.
    FixtureServer& server = FixtureServer::shared();
    ASSERT_TRUE(server.running());
    const quint16 port = static_cast<quint16>(QUrl(server.url(QString())).port());
    // The port goes into the socket address first and the finished address then into the JSON. In
    // the OtherPort case %1 stands at the end of the path, so the address keeps port 1 and differs
    // from the port that was asked.
    server.page(QStringLiteral("json/version"),
                QStringLiteral("{\"Browser\": \"Chrome\", \"webSocketDebuggerUrl\": \"%1\"}")
                    .arg(QString::fromUtf8(GetParam().socket).arg(port)));
    const IoValue<QUrl> socket = DevToolsDiscovery::browserSocket(port);
    EXPECT_EQ(socket.ok, GetParam().vertraut) << socket.error.toStdString();
    // A refused listing has no address to compare; an accepted one must come back unchanged, with
    // localhost not rewritten to 127.0.0.1.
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

// A listener of another local user: prints its port, then a line for
// every connection it gets; it ends by itself after a minute.
const char* const kFremderLauscher = R"(
import socket, sys
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(5)
s.settimeout(60)
print(s.getsockname()[1], flush=True)
try:
    while True:
        c, _ = s.accept()
        print("VERBINDUNG", flush=True)
        c.close()
except OSError:
    pass
)";

TEST(LoopbackPortOwner, APortAnotherUserListensOnIsRefusedBeforeAnyConnection) {
    // Only root may switch to another user id, which setpriv does here before it starts Python as
    // user 65534.
    if (::geteuid() != 0) GTEST_SKIP() << "a second user needs root (setpriv)";
    QProcess fremd;
    fremd.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                            QStringLiteral("--clear-groups"), QStringLiteral("/usr/bin/python3"),
                                            QStringLiteral("-c"), QString::fromUtf8(kFremderLauscher)});
    // The first output is the port line, printed once the socket listens, so from here on the port
    // can be looked up.
    ASSERT_TRUE(fremd.waitForReadyRead(10000)) << fremd.readAllStandardError().toStdString();
    const quint16 port = static_cast<quint16>(fremd.readLine().trimmed().toUInt());
    ASSERT_GT(port, 0);
    // The owner is read without connecting; a connection would already show up in the listener's
    // output.
    EXPECT_EQ(LoopbackPortOwner::listeners(port), QList<uint>{65534});

    TFernbrowser browser;
    TFernbrowser::Optionen optionen;
    optionen.port = port;
    const IoResult verbunden = browser.verbinden(optionen);
    EXPECT_FALSE(verbunden.ok);
    EXPECT_TRUE(verbunden.error.contains(QStringLiteral("anderen Benutzer"))) << verbunden.error.toStdString();
    // The listener is ended before its output is read, so that whatever it printed up to then is
    // included. It flushes each line, so nothing is lost in a buffer when it is terminated.
    fremd.terminate();
    ASSERT_TRUE(fremd.waitForFinished(5000));
    EXPECT_FALSE(fremd.readAllStandardOutput().contains("VERBINDUNG"));
}

TEST(LoopbackPortOwner, OwnListenersPassAndAFreePortIsNamed) {
    QTcpServer eigener;
    ASSERT_TRUE(eigener.listen(QHostAddress::LocalHost));
    EXPECT_TRUE(LoopbackPortOwner::checkOwn(eigener.serverPort()).ok);
    // The number is kept before close(), because a closed QTcpServer reports port 0.
    const quint16 frei = eigener.serverPort();
    eigener.close();
    const IoResult keiner = LoopbackPortOwner::checkOwn(frei);
    EXPECT_FALSE(keiner.ok);
    EXPECT_TRUE(keiner.error.contains(QString::number(frei)));
}

// A test that aborts (here: a shell killed outright) takes its fixture
// server with it instead of leaving it listening.
TEST(FixtureServer, EndsWhenTheTestThatStartedItEnds) {
    QTemporaryDir seiten;
    const QString skript = qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tools/fixture_webserver.py");
    QProcess test;
    // The shell starts the server in the background, prints its process id through $! and then
    // waits, so it is still the server's parent when it is killed. The script path arrives as $0
    // and the page directory as $1.
    test.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("python3 \"$0\" \"$1\" & echo $!; wait"),
                                      skript, seiten.path()});
    ASSERT_TRUE(test.waitForReadyRead(10000));
    const QString pid = QString::fromLatin1(test.readLine().trimmed());
    QByteArray ausgabe;
    // Output may arrive in pieces, so it is collected until PORT appears. The kill thus meets a
    // server that is already up and not one still starting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (ausgabe += test.readAllStandardOutput()).contains("PORT"); }, 10000));
    ::kill(static_cast<pid_t>(test.processId()), SIGKILL);
    test.waitForFinished(5000);
    // No readable stat entry means the process is gone. State Z, a zombie, counts as ended too: it
    // no longer runs and only waits for its new parent to collect it.
    const auto laeuft = [&] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !laeuft(); }, 10000))
        << "the server " << pid.toStdString() << " outlived its test";
}

// Tables as the kernel prints them: which rows count for a connection to 127.0.0.1.
TEST(LoopbackPortOwner, ReadsListeningRowsThatLoopbackReaches) {
    QTemporaryDir proc;
    // Writes one table below the temporary directory, which stands in for the kernel's own. The
    // first line is the column heading and holds no socket.
    const auto tabelle = [&](const char* name, const QByteArray& zeilen) {
        QFile f(proc.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n" +
                zeilen);
    };
    tabelle("tcp",
            "   0: 0100007F:2328 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000 0 1 1\n"
            "   1: 00000000:2328 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1001 0 2 1\n"
            "   2: 0200007F:2328 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1002 0 3 1\n"
            "   3: 0100007F:2328 0100007F:9999 01 00000000:00000000 00:00000000 00000000  1003 0 4 1\n"
            "   4: 0100007F:2329 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1004 0 5 1\n");
    tabelle("tcp6",
            "   0: 00000000000000000000000000000000:2328 00000000000000000000000000000000:0000 0A "
            "00000000:00000000 00:00000000 00000000  1005 0 6 1\n"
            "   1: 00000000000000000000000001000000:2328 00000000000000000000000000000000:0000 0A "
            "00000000:00000000 00:00000000 00000000  1006 0 7 1\n");
    EXPECT_EQ(LoopbackPortOwner::listeners(0x2328, proc.path()), (QList<uint>{1000, 1001, 1005}));
}

}  // namespace
