/*
 * Runs the update of the draw history over HTTP against a local test server and checks what is
 * requested, stored and reported. The fixture writes a history file with one draw, and an update
 * asks for each day after the latest stored draw up to the given today, one at a time. Its signals
 * are collected in the fixture, while the server keeps the requests, so a test can compare both
 * with the file read back from disk. The server is shared between tests and has to be reset before
 * each. Two smaller groups test the parsing of reply lines and the request address without any
 * server.
 */
#include "analyser/history/aktualisierung.h"
#include "analyser/history/antwortzeile.h"
#include "tests/analyser/history/updateserver.h"
#include "tests/support/failingfile.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/tempenvironment.h"

#include <QFileInfo>
#include <QSet>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QDate kLetzte(2024, 3, 2);  // the latest stored draw in most cases

std::vector<int> zahlen(const TZiehung& z) { return {z.Zahlen.begin(), z.Zahlen.end()}; }

// The request target as the server records it; for 3 March 2024 it ends in Datum=20240303.
QString pfad(const QDate& tag) {
    return QStringLiteral("/zahlen/lotto_neu.asp?Programm=Tirelo7&Datum=") + tag.toString(QStringLiteral("yyyyMMdd"));
}

// One run against the shared server, with every signal it sent.
class AktualisierungTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server().running());
        server().zuruecksetzen();
        datei = env.path(QStringLiteral("ZahlenTir7.dat"));
        Fixtures::writeHistory(datei, {{kLetzte, {1, 2, 3, 4, 5, 6, 7}}});
    }
    static UpdateServer& server() { return UpdateServer::shared(); }

    // Has to be called before starten, or signals sent early are lost. Each status text is kept as
    // "panel|text", so one list holds the order across both panels.
    void verbinden(TAktualisierung& a) {
        QObject::connect(&a, &TAktualisierung::statusText, [this](int panel, const QString& t) {
            status << QStringLiteral("%1|%2").arg(panel).arg(t);
        });
        QObject::connect(&a, &TAktualisierung::ziehungEmpfangen, [this](const TZiehung& z) { empfangen << z; });
        QObject::connect(&a, &TAktualisierung::beendet, [this](const TAktualisierungsEnde& e) { ende = e; });
    }
    // Runs until the update ends.
    void laufen(const QDate& heute, const QString& proxyHost = {}, const QString& proxyPort = {},
                QString basis = {}) {
        // Each call builds a new update on the file, so its first day depends on what earlier runs
        // stored there. A test that calls this repeatedly resets ende first: with an old result
        // still in it the wait below would return at once.
        TAktualisierung a{TZiehungsArchiv(datei)};
        verbinden(a);
        a.starten({basis.isEmpty() ? server().basisAdresse() : basis, proxyHost, proxyPort, heute, zeitlimit});
        // The wait keeps the event loop turning, which the network replies need; 20000 ms is the
        // limit for the whole run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ende.has_value(); }, 20000));
        EXPECT_FALSE(a.laeuft());
    }
    // Reads the file through an archive of its own, so the result is what reached the disk and not
    // what an update object remembers.
    QList<QDate> gespeicherteTage() const {
        QList<QDate> tage;
        EXPECT_TRUE(TZiehungsArchiv(datei).Durchlaufen({}, [&](const TZiehung& z) { tage << z.tag(); }));
        return tage;
    }
    // A recorded request is one line split by tabs: the target comes first, then two header
    // values, and from field 3 on what tells the connections apart.
    QStringList pfade() {
        QStringList p;
        for (const QString& r : server().requests()) p << r.section(QLatin1Char('\t'), 0, 0);
        return p;
    }

    TempEnvironment env;
    QString datei;
    QStringList status;
    QList<TZiehung> empfangen;
    // Empty until beendet arrives; the waits watch for exactly this.
    std::optional<TAktualisierungsEnde> ende;
    // Handed over by laufen, so a test has to change it before that call. Tests that call starten
    // themselves leave the limit out and get the default of the settings.
    int zeitlimit = 30000;
};

// The text before the first comma is skipped whatever it holds, and nothing after the semicolon
// behind the seventh number is used: in the second row 5, 1234567 and 123456 leave Superzahl at 0
// and both extra games unset. Spaces around a number are accepted, as in the third row.
TEST(Antwortzeile, ReadsTheSevenNumbersInLineOrder) {
    const QDate tag(2024, 3, 6);
    struct Fall {
        const char* zeile;
        std::vector<int> erwartet;  // empty: the line cannot be read
    } faelle[] = {
        {"06.03.2024,3,11,19,27,35,42,7;", {3, 11, 19, 27, 35, 42, 7}},
        {"x,42,3,19,11,35,27,7;5;1234567;123456", {42, 3, 19, 11, 35, 27, 7}},
        {",1,2,3,4,5,6, 49 ;", {1, 2, 3, 4, 5, 6, 49}},
        {"06.03.2024,3,11,19,27,35,42,7", {}},   // no ';' after the seventh
        {"3;11;19;27;35;42;7;", {}},             // no ',' at all
        {"a,3,11,19,27,35,42;7;", {}},           // six numbers before ';'
        {"a,3,11,x9,27,35,42,7;", {}},           // a field that is no number
        {"a,3,11,-9,27,35,42,7;", {}},           // a sign
        {"a,3,11,50,27,35,42,7;", {}},           // no lottery number
        {"a,0,11,19,27,35,42,7;", {}},
        {"a,3,,19,27,35,42,7;", {}},
        {"", {}},
        {"<html><body>Wartung</body></html>", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const auto z = Antwortzeile::lesen(QString::fromLatin1(f.zeile), tag);
        ASSERT_EQ(z.has_value(), !f.erwartet.empty());
        // A rejected line has no draw to compare.
        if (!z) continue;
        EXPECT_EQ(zahlen(*z), f.erwartet);
        EXPECT_EQ(z->tag(), tag);
        EXPECT_EQ(z->Superzahl, 0);
        EXPECT_FALSE(z->hatSpiel77());
        EXPECT_FALSE(z->hatSuper6());
    }
}

// The line end at the close of a reply adds no empty line, but an empty line in the middle is
// kept. That matters because an empty line cannot be read and so ends an update.
TEST(Antwortzeile, ReplyWithoutTextHasNoLines) {
    EXPECT_TRUE(Antwortzeile::zeilen("").isEmpty());
    EXPECT_EQ(Antwortzeile::zeilen("a\r\nb\r\n"), (QStringList{"a", "b"}));
    EXPECT_EQ(Antwortzeile::zeilen("a\n\nb"), (QStringList{"a", "", "b"}));
}

// The address carries the very date passed in; moving on to the next day is the caller's part. The
// slash at the end of the base address is not doubled.
TEST(Aktualisierung, AsksForTheDayAfterTheLatestDraw) {
    EXPECT_EQ(TAktualisierung::Anfrageadresse(QStringLiteral("http://h:8/"), QDate(2011, 5, 15)).toString(),
              QStringLiteral("http://h:8/zahlen/lotto_neu.asp?Programm=Tirelo7&Datum=20110515"));
}

// Four days with four kinds of answer: a draw, an empty reply, a 500 and a 404. None of the last
// three ends the run, and today itself is still asked for.
TEST_F(AktualisierungTest, StoresTheDrawsOfEachDayAndShowsEveryStatus) {
    const QDate d1 = kLetzte.addDays(1), d2 = kLetzte.addDays(2), d3 = kLetzte.addDays(3), d4 = kLetzte.addDays(4);
    server().antwort(d1, "", "x,3,11,19,27,35,42,7;\r\n");
    server().antwort(d2, "", "");
    server().antwort(d3, "Status: 500 Internal Server Error", "");
    server().antwort(d4, "Status: 404 Not Found", "");
    laufen(d4);

    EXPECT_EQ(ende->art, TAktualisierungsEnde::Fertig);
    EXPECT_EQ(pfade(), (QStringList{pfad(d1), pfad(d2), pfad(d3), pfad(d4)}));
    QSet<QString> verbindungen;
    for (const QString& r : server().requests()) {
        EXPECT_EQ(r.section(QLatin1Char('\t'), 1, 2), QStringLiteral("text/html, */*\tMozilla/3.0 (compatible; Indy Library)"));
        verbindungen.insert(r.section(QLatin1Char('\t'), 3));
    }
    EXPECT_EQ(verbindungen.size(), 1);  // one connection for every day
    ASSERT_EQ(empfangen.size(), 1);
    EXPECT_EQ(zahlen(empfangen[0]), (std::vector<int>{3, 11, 19, 27, 35, 42, 7}));
    // 3 + 11 + 19 + 27 + 35 + 42 + 7 = 144.
    EXPECT_EQ(empfangen[0].quersumme(), 144);
    EXPECT_EQ(gespeicherteTage(), (QList<QDate>{kLetzte, d1}));
    const auto letzte = TZiehungsArchiv(datei).LetzteZiehung();
    EXPECT_EQ(letzte.value.ziehung, empfangen[0]);

    const QString hinweis = QStringLiteral("1|Not guarantee the accuracy of the numbers!");
    auto tag = [](const QDate& d) { return QStringLiteral("1|") + d.toString(QStringLiteral("dd.MM.yyyy")); };
    // Each day gives Loading, the byte count, the notice and then the date of the following day,
    // so the list closes with the day after today. An error text comes just before that date. A
    // 500 is worded as not there yet, a 404 as a failure. The 23 bytes are the 21 characters of
    // the line plus its line end.
    EXPECT_EQ(status, (QStringList{
                          "0|Loading", "0|Received 23 bytes", hinweis, tag(d2),
                          "0|Loading", "0|Received 0 bytes", hinweis, tag(d3),
                          "0|Loading", "0|Received 0 bytes", hinweis,
                          "0|" + d3.toString(QStringLiteral("dd.MM.yyyy")) + " noch nicht da!", tag(d4),
                          "0|Loading", "0|Received 0 bytes", hinweis, "0|Failed : 404 Not Found", tag(d4.addDays(1)),
                      }));
}

// Without a prepared answer the server replies from its own history file. The draw lies four days
// after the stored one and today is one day later, which makes five requests. The numbers keep
// their order from the file, and the eighth value is not among the seven received.
TEST_F(AktualisierungTest, ServesTheDrawsOfItsHistoryFile) {
    const QDate d = kLetzte.addDays(4);
    Fixtures::writeHistory(server().historie(), {{d, {9, 8, 7, 6, 5, 4, 3, 2}}});
    laufen(d.addDays(1));
    EXPECT_EQ(pfade().size(), 5);
    EXPECT_EQ(gespeicherteTage(), (QList<QDate>{kLetzte, d}));
    ASSERT_EQ(empfangen.size(), 1);
    EXPECT_EQ(zahlen(empfangen[0]), (std::vector<int>{9, 8, 7, 6, 5, 4, 3}));
}

TEST_F(AktualisierungTest, AnUnreadableLineShowsTheReplyAndEndsKeepingTheLinesBefore) {
    struct Fall {
        QByteArray body;
        int gespeichert;
    } faelle[] = {
        {"<html><body>Wartung</body></html>", 0},
        {"a,1,2,3,4,5,6,7;\r\nb,8,9,10,11,12,13,14;\r\nc,1,2;\r\n", 2},
        {"a,1,2,3,4,5,6,7;\r\n\r\nb,8,9,10,11,12,13,14;\r\n", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.body.toStdString());
        // Draws stored by the case before would move the first day asked for, and old requests
        // would show up in pfade, so file, server and result all start afresh.
        Fixtures::writeHistory(datei, {{kLetzte, {1, 2, 3, 4, 5, 6, 7}}});
        server().zuruecksetzen();
        ende.reset();
        server().antwort(kLetzte.addDays(1), "", f.body);
        laufen(kLetzte.addDays(3));
        EXPECT_EQ(ende->art, TAktualisierungsEnde::Zeilenfehler);
        EXPECT_EQ(ende->text, QString::fromUtf8(f.body));
        // The 1 is the draw written at the start. In the third case the empty second line ends the
        // run, so the readable line behind it is not stored.
        EXPECT_EQ(gespeicherteTage().size(), 1 + f.gespeichert);
        EXPECT_EQ(pfade(), QStringList{pfad(kLetzte.addDays(1))});  // no later day asked for
    }
}

// A server that misbehaves costs a bounded amount of memory and time, and
// what it sends is stored only as far as it is a real day's draws.
struct FeindlicheAntwort {
    // Becomes the suffix of the test name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // Goes to the server as the second argument of antwort, the place where other tests put a
    // status or a delay.
    QByteArray kopf;
    QByteArray body;
    TAktualisierungsEnde::Art art;
    int gespeichert;        // draws stored for the day
    const char* grund;      // part of the message, empty for none
};

// Each row of the table is a test of its own, with a new history file and a reset server.
class FeindlicheAntwortTest : public AktualisierungTest, public ::testing::WithParamInterface<FeindlicheAntwort> {};

TEST_P(FeindlicheAntwortTest, IsBoundedAndStoresOnlyRealDraws) {
    const FeindlicheAntwort& f = GetParam();
    server().antwort(kLetzte.addDays(1), f.kopf, f.body);
    laufen(kLetzte.addDays(2));
    EXPECT_EQ(ende->art, f.art);
    EXPECT_EQ(gespeicherteTage().size(), 1 + f.gespeichert);
    EXPECT_TRUE(ende->text.contains(QString::fromUtf8(f.grund))) << ende->text.toStdString();
    // The player reads a short excerpt, not the reply.
    EXPECT_LT(ende->text.size(), 600);
}

// Too long a reply or too many lines is refused as a whole: nothing is stored, though the single
// lines could be read. The body of Endless has only 18 * 100 = 1800 bytes, so it passes the limit
// of 4096 only because the server keeps sending; TenThousandLines has 180000. Four equal lines are
// accepted and stored once, six lines are not. The same seven numbers in another order count as a
// second draw, so TwoDrawsOfADay stores two.
INSTANTIATE_TEST_SUITE_P(
    Server, FeindlicheAntwortTest,
    ::testing::Values(
        FeindlicheAntwort{"Endless", "Endlos: 1", QByteArray("x,1,2,3,4,5,6,7;\r\n").repeated(100),
                          TAktualisierungsEnde::Zeilenfehler, 0, "länger als 4096 Bytes"},
        FeindlicheAntwort{"LargeText", "", QByteArray(2 << 20, 'A'), TAktualisierungsEnde::Zeilenfehler, 0,
                          "länger als 4096 Bytes"},
        FeindlicheAntwort{"TenThousandLines", "", QByteArray("x,1,2,3,4,5,6,7;\r\n").repeated(10000),
                          TAktualisierungsEnde::Zeilenfehler, 0, "länger als 4096 Bytes"},
        FeindlicheAntwort{"MoreLinesThanADayHas", "",
                          "a,1,2,3,4,5,6,7;\r\nb,8,9,10,11,12,13,14;\r\nc,15,16,17,18,19,20,21;\r\n"
                          "d,22,23,24,25,26,27,28;\r\ne,29,30,31,32,33,34,35;\r\nf,36,37,38,39,40,41,42;\r\n",
                          TAktualisierungsEnde::Zeilenfehler, 0, "6 Zeilen"},
        FeindlicheAntwort{"ANumberTwice", "", "x,7,7,7,7,7,7,7;\r\n", TAktualisierungsEnde::Zeilenfehler, 0,
                          "x,7,7,7,7,7,7,7;"},
        FeindlicheAntwort{"TheSameDrawAgain", "", QByteArray("x,1,2,3,4,5,6,7;\r\n").repeated(4),
                          TAktualisierungsEnde::Fertig, 1, ""},
        FeindlicheAntwort{"TwoDrawsOfADay", "", "x,1,2,3,4,5,6,7;\r\ny,7,6,5,4,3,2,1;\r\n",
                          TAktualisierungsEnde::Fertig, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The time limit holds for the reply as a whole, even while parts of it still arrive. The day
// given up stores nothing and reports 0 bytes, which is why that text is expected once; the second
// day reports its own count.
TEST_F(AktualisierungTest, AServerThatDripsIsGivenUpAndTheNextDayAskedFor) {
    zeitlimit = 1500;
    server().antwort(kLetzte.addDays(1), "Tropfen: 400", "x,1,2,3,4,5,6,7;\r\n");
    server().antwort(kLetzte.addDays(2), "", "x,8,9,10,11,12,13,14;\r\n");
    laufen(kLetzte.addDays(2));
    EXPECT_EQ(ende->art, TAktualisierungsEnde::Fertig);
    EXPECT_EQ(pfade(), (QStringList{pfad(kLetzte.addDays(1)), pfad(kLetzte.addDays(2))}));
    EXPECT_EQ(gespeicherteTage(), (QList<QDate>{kLetzte, kLetzte.addDays(2)}));
    EXPECT_EQ(status.count(QStringLiteral("0|Received 0 bytes")), 1);
}

// The first day to ask for would be tomorrow, so the run ends without even a status text.
TEST_F(AktualisierungTest, TodaysDrawStoredSendsNoRequest) {
    laufen(kLetzte);
    EXPECT_EQ(ende->art, TAktualisierungsEnde::Fertig);
    EXPECT_TRUE(pfade().isEmpty());
    EXPECT_TRUE(status.isEmpty());
}

// With no file there is no latest draw to count from, so a fixed first day is used. The file is
// created although both days bring no draw.
TEST_F(AktualisierungTest, AnEmptyHistoryStartsOnTheFifteenthOfMay2011) {
    QFile::remove(datei);
    laufen(QDate(2011, 5, 16));
    EXPECT_EQ(pfade(), (QStringList{pfad(QDate(2011, 5, 15)), pfad(QDate(2011, 5, 16))}));
    EXPECT_TRUE(QFileInfo::exists(datei));
    EXPECT_TRUE(gespeicherteTage().isEmpty());
}

TEST_F(AktualisierungTest, StopDuringASlowReplyKeepsTheDrawsSoFar) {
    server().antwort(kLetzte.addDays(1), "", "a,1,2,3,4,5,6,7;");
    server().antwort(kLetzte.addDays(2), "Verzoegerung: 20000", "a,8,9,10,11,12,13,14;");
    TAktualisierung a{TZiehungsArchiv(datei)};
    verbinden(a);
    a.starten({server().basisAdresse(), {}, {}, kLetzte.addDays(5)});
    // Days are handled strictly one after another, so once the second request is recorded the
    // first day's draw is already in the file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pfade().size() == 2; }, 20000));
    ASSERT_FALSE(ende.has_value());
    // beendet has to come from within stoppen, since no event loop runs before the next check. A
    // stopped run ends as Fertig, not as an error.
    a.stoppen();
    ASSERT_TRUE(ende.has_value());
    EXPECT_EQ(ende->art, TAktualisierungsEnde::Fertig);
    EXPECT_FALSE(a.laeuft());
    EXPECT_EQ(gespeicherteTage(), (QList<QDate>{kLetzte, kLetzte.addDays(1)}));
}

// The test server plays the proxy here.
TEST_F(AktualisierungTest, GoesThroughTheProxy) {
    server().antwort(kLetzte.addDays(1), "", "a,1,2,3,4,5,6,7;");
    // The name does not resolve: only the proxy can answer.
    laufen(kLetzte.addDays(1), QStringLiteral("127.0.0.1"), QString::number(server().port()),
           QStringLiteral("http://aktualisierung.invalid"));
    // A client sends a proxy the full address instead of the path alone, so the recorded target
    // begins with scheme and host.
    EXPECT_EQ(pfade(), QStringList{QStringLiteral("http://aktualisierung.invalid") + pfad(kLetzte.addDays(1))});
    EXPECT_EQ(gespeicherteTage().size(), 2);
}

// Covers a letter among the digits, no text, a negative number and one above the highest port,
// 65535. The server is not reset in between, so the empty request list holds for all runs so far.
TEST_F(AktualisierungTest, AProxyPortThatIsNoNumberEndsBeforeAnyRequest) {
    for (const char* port : {"8o80", "", "-1", "70000"}) {
        SCOPED_TRACE(port);
        ende.reset();
        laufen(kLetzte.addDays(2), QStringLiteral("127.0.0.1"), QString::fromLatin1(port));
        EXPECT_EQ(ende->art, TAktualisierungsEnde::Proxyfehler);
        EXPECT_TRUE(ende->text.contains(QString::fromLatin1(port)));
        EXPECT_TRUE(pfade().isEmpty());
    }
}

TEST_F(AktualisierungTest, AFailedRequestGoesOnWithTheNextDay) {
    // A port nothing listens on: every request fails without a status.
    QTcpServer frei;
    // Without a port given, the system picks a free one; closing the socket then leaves an address
    // that refuses connections.
    ASSERT_TRUE(frei.listen(QHostAddress::LocalHost));
    const QString adresse = QStringLiteral("http://127.0.0.1:%1").arg(frei.serverPort());
    frei.close();
    // Two days are due and both fail, yet the run ends as Fertig: a failed request costs only its
    // own day.
    laufen(kLetzte.addDays(2), {}, {}, adresse);
    EXPECT_EQ(ende->art, TAktualisierungsEnde::Fertig);
    EXPECT_EQ(status.count(QStringLiteral("0|Received 0 bytes")), 2);
    EXPECT_EQ(gespeicherteTage().size(), 1);
}

TEST_F(AktualisierungTest, AFileErrorEndsTheUpdate) {
    server().antwort(kLetzte.addDays(1), "", "a,1,2,3,4,5,6,7;");
    TZiehungsArchiv archiv(datei);
    // Set before the update is given the archive, so that its writes go through the failing file.
    // laufen cannot be used here because it builds an archive of its own.
    archiv.setSchreiberfabrik([](const QString& path) { return std::make_unique<FailingFile>(path, 10); });
    TAktualisierung a{archiv};
    verbinden(a);
    a.starten({server().basisAdresse(), {}, {}, kLetzte.addDays(3)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ende.has_value(); }, 20000));
    EXPECT_EQ(ende->art, TAktualisierungsEnde::Dateifehler);
    EXPECT_FALSE(ende->text.isEmpty());
    // Unlike a failed request, a failed write stops the run: three days are due but only the first
    // is asked for. The draw stored earlier is still readable afterwards.
    EXPECT_EQ(pfade().size(), 1);
    EXPECT_EQ(gespeicherteTage().size(), 1);
}

}  // namespace
