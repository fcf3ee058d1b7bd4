// What scripts meet on web applications, on the real browser engine with
// pages of the loopback web server: a login form with an id and no name
// that posts and is answered with a redirect and a session cookie, anchor
// links, markup under the mouse, and boxes of a run that a remote control
// ends.
#include "automaton/host/tfernsteuerung.h"
#include "automaton/host/tpagorexkern.h"
#include "automaton/host/ui/seitenbruecke.h"
#include "automaton/host/ui/tbrowserseite.h"
#include "automaton/host/ui/tuntereleiste.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/qtdialogservice.h"
#include "common/registrykey.h"
#include "common/textfile.h"
#include "tests/automaton/host/hostfixture.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QUuid>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

// GoogleTest looks for PrintTo in the namespace of the value's type. QString is global, so this
// stands outside the unnamed namespace, where that lookup would not find it. Without it a failed
// comparison would print the string as a list of its QChar elements.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The server holds the answer to the post back, so a line that does not
// wait for the new page reads the old one.
const char* const kAnmeldeSeite = R"(<!DOCTYPE html>
<html><head><title>Anmelden</title></head><body style="margin:0">
<form id="login-form" method="post" action="/anmelden?weiter=/sitzung&verzoegerung=400">
<label for="benutzer">Benutzer</label><input id="benutzer" name="anmelden" value="">
<button type="submit" id="los">Anmelden</button>
</form>
<a id="heute" href="#heute-ziel">Heute</a>
<div style="height:3000px"></div>
<p id="heute-ziel">Heute ist heute</p>
</body></html>)";

// A test hands script lines to lauf(), the script's SAVEDATENZEILE lines leave their text in the
// file daten(), and ergebnis() reads that text back. Because the trace is a file, it also shows
// which of two lines ran and whether the run got past a certain line.
class WebanwendungTest : public HostTest {
protected:
    // Registered in the constructor, so the login page is there before a test body calls start()
    // and laden(), in the derived fixtures as well.
    WebanwendungTest() { server.page(QStringLiteral("anmelden.html"), QString::fromUtf8(kAnmeldeSeite)); }

    QString daten() const { return env.path(QStringLiteral("ergebnis.txt")); }
    // A file that could not be read gives a text of its own, so the failed comparison says so
    // instead of showing an empty result. Two lines "a" and "b" come back as "a|b".
    QString ergebnis() const {
        const auto zeilen = TextFile::readLines(daten());
        return zeilen ? zeilen.value.join(QLatin1Char('|')) : QStringLiteral("(keine Datei)");
    }
    // Runs the lines as a test run and waits for its end.
    void lauf(const QStringList& zeilen) {
        // The helper returns void because the fatal ASSERT macros need that. A failure here leaves
        // just this helper, and the calling test carries on with its own checks.
        form->skriptschlange().setLines(zeilen);
        ASSERT_TRUE(form->interpreter().starteTest());
        // Lines leave the queue as they are done, so the message shows where a run got stuck.
        ASSERT_TRUE(warteAufLaufende()) << form->skriptschlange().lines().join(QLatin1Char('|')).toStdString();
    }
    // The two lines that write what a search found.
    QStringList gefundenOderNicht(const QString& text) const {
        // SAVEDATENZEILE replaces the content of its file. If both writing lines ran, the second
        // would win, so the result "gefunden" also proves that the line after it was skipped.
        return {QStringLiteral("SUCHE:") + text, QStringLiteral("SAVEDATENZEILE:") + daten() + QStringLiteral(";gefunden"),
                QStringLiteral("SAVEDATENZEILE:") + daten() + QStringLiteral(";nicht gefunden")};
    }
};

// --- a line after a submit or a click runs on the page it loads ----------------

struct AbsendenFall {
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores.
    const char* name;
    // Appended as it stands to "TIMERTEMPO:", hence a string and not a number.
    const char* tempo;
    // The script line that sends the form, either by submitting it or by clicking its button.
    const char* absenden;
};

class AbsendenTest : public WebanwendungTest, public ::testing::WithParamInterface<AbsendenFall> {};

// The three checks follow the login step by step: the search found text of the page behind the
// redirect, the form was posted once, and the browser ended on the redirect's target.
TEST_P(AbsendenTest, TheNextLineRunsOnThePageTheSubmitLoads) {
    start();
    laden(server.url(QStringLiteral("anmelden.html")));
    // The tempo comes first so that the lines after it already run at that speed. The search
    // follows the submit directly, with no waiting line between them, so the submit itself has to
    // hold the script until the new page is there.
    lauf(QStringList{QStringLiteral("TIMERTEMPO:") + QString::fromLatin1(GetParam().tempo), QStringLiteral("READYON"),
                     QStringLiteral("FORM:login-form,anmelden,anna"), QString::fromLatin1(GetParam().absenden)} +
         gefundenOderNicht(QStringLiteral("Angemeldet als anna")));
    EXPECT_EQ(ergebnis(), QStringLiteral("gefunden"));
    // Comparing the whole list also catches a click that would send the form twice.
    EXPECT_EQ(server.posts(), QStringList{"/anmelden?weiter=/sitzung&verzoegerung=400"});
    EXPECT_EQ(seitenUrl(), server.url(QStringLiteral("sitzung")));
}

// Submit and button click run at tempo 1 and at tempo 100, the selector click at tempo 1. The last
// argument takes the test name from the case, giving
// Zeilen/AbsendenTest.TheNextLineRunsOnThePageTheSubmitLoads/SubmitAtTempo1 for the first one.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, AbsendenTest,
    ::testing::Values(AbsendenFall{"SubmitAtTempo1", "1", "FORM:login-form,SUBMIT,SUBMIT"},
                      AbsendenFall{"SubmitAtTheDefaultTempo", "100", "FORM:login-form,SUBMIT,SUBMIT"},
                      AbsendenFall{"ButtonClickAtTempo1", "1", "FORM:login-form,los,CLICK"},
                      AbsendenFall{"ButtonClickAtTheDefaultTempo", "100", "FORM:login-form,los,CLICK"},
                      AbsendenFall{"SelectorClickAtTempo1", "1", "SELEKTOR:#los,CLICK"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebanwendungTest, TheSessionCookieOfTheLoginIsSentWithTheNextPage) {
    start();
    laden(server.url(QStringLiteral("anmelden.html")));
    // The fourth line is a bare address, which is a navigation. Its query makes it differ from the
    // redirect's target, so the page searched is one the script asked for itself after the login.
    lauf(QStringList{QStringLiteral("TIMERTEMPO:1"), QStringLiteral("FORM:login-form,anmelden,bert"),
                     QStringLiteral("FORM:login-form,SUBMIT,SUBMIT"), server.url(QStringLiteral("sitzung?neu"))} +
         gefundenOderNicht(QStringLiteral("Angemeldet als bert")));
    EXPECT_EQ(ergebnis(), QStringLiteral("gefunden"));
}

// --- anchors, fields that are not there -------------------------------------------

TEST_F(WebanwendungTest, ANavigationToAnAnchorOfThePageGoesOn) {
    start();
    const QString seite = server.url(QStringLiteral("anmelden.html"));
    laden(seite);
    // The page stays loaded between the two passes, so the second one starts at the anchor where
    // the first one ended.
    for (const char* tempo : {"1", "100"}) {
        // Without this the second pass could succeed on the text that the first one wrote.
        QFile::remove(daten());
        // An anchor the page does not have is a jump within it all the same.
        lauf({QStringLiteral("TIMERTEMPO:") + QString::fromLatin1(tempo), QStringLiteral("READYON"),
              seite + QStringLiteral("#heute-ziel"), seite + QStringLiteral("#oben"),
              QStringLiteral("SAVEDATENZEILE:") + daten() + QStringLiteral(";weiter")});
        EXPECT_EQ(ergebnis(), QStringLiteral("weiter")) << tempo;
        EXPECT_EQ(seitenUrl(), seite + QStringLiteral("#oben")) << "the line after the jump ran before it";
    }
    // Both passes together make four jumps, yet the page may be fetched once, by laden() above.
    EXPECT_EQ(server.requestCount(QStringLiteral("/anmelden.html")), 1)
        << "an anchor loads nothing: " << server.requests().join(QLatin1Char(' ')).toStdString();
}

// A missing field is reported in the status panel alone and the script continues. A missing form
// is a different case: it opens a box, as the MissingForm cases of BoxTest show.
TEST_F(WebanwendungTest, AFieldTheFormDoesNotHaveIsReportedAndTheRunGoesOn) {
    start();
    laden(server.url(QStringLiteral("anmelden.html")));
    lauf({QStringLiteral("FORM:login-form,gibtsnicht,5"),
          QStringLiteral("SAVEDATENZEILE:") + daten() + QStringLiteral(";weiter")});
    EXPECT_EQ(form->statusPanel(), QStringLiteral("Fehler Script: Feld gibtsnicht nicht in Formular login-form"));
    EXPECT_EQ(ergebnis(), QStringLiteral("weiter"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// --- the status bar ------------------------------------------------------------------

TEST_F(WebanwendungTest, MarkupUnderTheMouseShowsAsPlainTextOnOneLine) {
    // The element is 400 pixels high and the body has no margin, so a point 300 pixels down lies
    // inside it. The line breaks between its children are there to be turned into blanks in the
    // status bar.
    server.page(QStringLiteral("gross.html"),
                QStringLiteral("<html><body style='margin:0'><div id='gross' style='height:400px'>"
                               "<h1>Gro&szlig;</h1>\n<table><tr><td>eins</td></tr>\n<tr><td>zwei</td></tr></table>"
                               "\n<img src='x.png' alt='Bild'></div></body></html>"));
    start();
    laden(server.url(QStringLiteral("gross.html")));
    // Height and page rectangle are taken before any markup is shown, as the reference for the
    // last two checks.
    const int hoeheVorher = form->statusBar()->height();
    const QRect seiteVorher(form->browser()->mapToGlobal(QPoint(0, 0)), form->browser()->size());
    form->skriptschlange().setLines({QStringLiteral("ENTWURFON")});
    ASSERT_TRUE(form->interpreter().starteTest());
    ASSERT_TRUE(warteAufLaufende());
    // The fixture's input object and the mouse event get the same point, so whichever of them is
    // asked for the pointer gives the same answer.
    eingabe.position = form->browser()->mapToGlobal(QPoint(300, 300));
    QTest::mouseMove(form->browser(), QPoint(300, 300));
    // The page writes its attribute with single quotes. The browser writes markup out with double
    // quotes, so that is the form to wait for.
    ASSERT_TRUE(warteBis([this] { return form->statusBarText(2).startsWith(QLatin1String("<div id=\"gross\"")); }))
        << form->statusBarText(2).toStdString();
    const auto* panel = form->statusBar()->findChild<QLabel*>(QStringLiteral("StatusBarPanel2"));
    ASSERT_NE(panel, nullptr);
    // A QLabel left on its automatic format would take text with tags for rich text and draw a
    // heading and a table.
    EXPECT_EQ(panel->textFormat(), Qt::PlainText);
    EXPECT_FALSE(form->statusBarText(2).contains(QLatin1Char('\n')));
    // The entity arrives as the letter it stands for, and the line break between heading and table
    // as one blank.
    EXPECT_TRUE(form->statusBarText(2).contains(QStringLiteral("<h1>Groß</h1> <table>"))) << form->statusBarText(2).toStdString();
    // Layout changes caused by the new text are delivered as events. They have to be handled
    // before the bar is measured again, or a bar that grows would go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->statusBar()->height(), hoeheVorher);
    EXPECT_EQ(QRect(form->browser()->mapToGlobal(QPoint(0, 0)), form->browser()->size()), seiteVorher)
        << "the page moved under recorded positions";
}

// --- commands for web applications --------------------------------------------------------

TEST_F(WebanwendungTest, NeueSitzungForgetsTheLogin) {
    start();
    laden(server.url(QStringLiteral("anmelden.html")));
    const QString sitzung = server.url(QStringLiteral("sitzung"));
    // Here "gefunden" means the login is gone: the search looks for the text shown to a visitor
    // who is not logged in.
    lauf(QStringList{QStringLiteral("FORM:login-form,anmelden,carla"), QStringLiteral("FORM:login-form,SUBMIT,SUBMIT"),
                     QStringLiteral("NEUESITZUNG"), sitzung + QStringLiteral("?danach")} +
         gefundenOderNicht(QStringLiteral("Nicht angemeldet")));
    EXPECT_EQ(ergebnis(), QStringLiteral("gefunden"));
}

TEST_F(WebanwendungTest, TheSettingStartsEveryRunWithAFreshSession) {
    {
        // The block ends the key's lifetime before start(), and sync() has written the value by
        // then, so the host starts with the setting stored.
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        key.writeBool(QStringLiteral("FRISCHESITZUNG"), true);
        key.sync();
    }
    start();
    laden(server.url(QStringLiteral("anmelden.html")));
    lauf({QStringLiteral("FORM:login-form,anmelden,dora"), QStringLiteral("FORM:login-form,SUBMIT,SUBMIT")});
    // Makes sure the first run really got through the login. Otherwise the second run could find
    // "Nicht angemeldet" without a session ever having been dropped.
    ASSERT_EQ(seitenUrl(), server.url(QStringLiteral("sitzung")));
    // This script has no NEUESITZUNG line, so what ends the session of the first run is the
    // setting.
    lauf(QStringList{server.url(QStringLiteral("sitzung?zweiter-lauf"))} +
         gefundenOderNicht(QStringLiteral("Nicht angemeldet")));
    EXPECT_EQ(ergebnis(), QStringLiteral("gefunden"));
}

// The page adds its text and element a while after it has loaded, as
// applications do after a request of their own.
const char* const kSpaeteSeite = R"(<!DOCTYPE html><html><body><p>Bitte warten</p>
<script>setTimeout(() => {
  const p = document.createElement('p'); p.id = 'spaet'; p.textContent = 'Gespeichert'; document.body.append(p);
}, 700);</script></body></html>)";

// The number before the comma is the limit in seconds, the rest is the text or selector to wait
// for. The page is loaded anew for each kind of wait, because after the first one the late
// paragraph would already be there.
TEST_F(WebanwendungTest, WaitsForATextOrAnElementThatComesLater) {
    server.page(QStringLiteral("spaet.html"), QString::fromUtf8(kSpaeteSeite));
    start();
    for (const char* warte : {"WARTEAUFTEXT:10,Gespeichert", "WARTEAUFELEMENT:10,p#spaet"}) {
        laden(server.url(QStringLiteral("spaet.html")));
        lauf(QStringList{QStringLiteral("TIMERTEMPO:1"), QString::fromLatin1(warte)} +
             gefundenOderNicht(QStringLiteral("Gespeichert")));
        EXPECT_EQ(ergebnis(), QStringLiteral("gefunden")) << warte;
    }
}

TEST_F(WebanwendungTest, AWaitThatRunsOutEndsTheRunAndSaysWhy) {
    server.page(QStringLiteral("spaet.html"), QString::fromUtf8(kSpaeteSeite));
    start();
    // Three waits that cannot succeed: a text the page never gets, a selector that matches
    // nothing, and "p[", which is no valid selector. The last one is expected to use up its time
    // and report like the others.
    const struct {
        const char* zeile;
        const char* status;
    } faelle[] = {{"WARTEAUFTEXT:5,Nie", "Zeit abgelaufen, nicht erschienen: Nie"},
                  {"WARTEAUFELEMENT:5,#nie", "Zeit abgelaufen, nicht erschienen: #nie"},
                  {"WARTEAUFELEMENT:5,p[", "Zeit abgelaufen, nicht erschienen: p["}};
    for (const auto& fall : faelle) {
        laden(server.url(QStringLiteral("spaet.html")));
        // The lines are started here and not through lauf(), which would wait for the end of the
        // run before the clock could be moved.
        form->skriptschlange().setLines({QString::fromLatin1(fall.zeile),
                                         QStringLiteral("SAVEDATENZEILE:") + daten() + QStringLiteral(";weiter")});
        ASSERT_TRUE(form->interpreter().starteTest());
        // The time limit is measured on the run's clock, which only the test moves.
        for (int i = 0; i < 3; ++i) QTest::qWait(form->zustand().Tempo * 2);
        // Several ticks have passed in real time while the run's clock stood still, so the wait
        // must still be going on.
        EXPECT_TRUE(form->interpreter().laeuft()) << fall.zeile << " ran out before its time";
        // Exactly the limit of 5 seconds given in the lines, so reaching the limit is already
        // enough to run out.
        uhr.advanceMs(5000);
        ASSERT_TRUE(warteAufLaufende()) << fall.zeile;
        EXPECT_EQ(form->statusPanel(), QString::fromLatin1(fall.status));
        // The missing file proves that the run ended at the wait and did not go on to the line
        // after it.
        EXPECT_FALSE(QFileInfo::exists(daten())) << fall.zeile;
    }
}

// The fields can be named in different ways: a label with "for", a label wrapped around its
// select, an aria-label, and a checkbox without a label that needs a selector. The checkbox starts
// ticked, so that unticking it changes something.
const char* const kFelderSeite = R"(<!DOCTYPE html><html><head><meta charset="utf-8"></head><body><form id="person">
<label for="name-feld">Name</label><input id="name-feld" name="n1">
<label>Land <select name="land"><option value="17">Deutschland</option><option value="23">Österreich</option></select></label>
<input type="checkbox" class="ab" name="newsletter" checked>
<input aria-label="Suche" name="q">
</form></body></html>)";

TEST_F(WebanwendungTest, FieldsByLabelOrSelectorOptionsByTextBoxesUnticked) {
    server.page(QStringLiteral("felder.html"), QString::fromUtf8(kFelderSeite));
    start();
    laden(server.url(QStringLiteral("felder.html")));
    lauf({QStringLiteral("BESCHRIFTUNG:Name,Erika"), QStringLiteral("BESCHRIFTUNG:Land,AUSWAHL:Österreich"),
          QStringLiteral("BESCHRIFTUNG:Suche,Tipps"), QStringLiteral("SELEKTOR:form#person input.ab,UNCHECKED"),
          QStringLiteral("FORM:person,n1, Erika"), QStringLiteral("BESCHRIFTUNG:Gibtsnicht,x"),
          QStringLiteral("SAVEDATENZEILE:") + daten() + QStringLiteral(";weiter")});
    // A script that fails becomes an empty string and so shows up as a failed comparison.
    const auto js = [this](const char* code) {
        return SeitenBruecke::ausfuehren(form->seite(), QString::fromUtf8(code)).value_or(QVariant()).toString();
    };
    // Two lines fill this field. The FORM line comes later and wins, and the blank after its comma
    // belongs to the value.
    EXPECT_EQ(js("document.forms[0].n1.value"), QStringLiteral(" Erika"));
    // The script chose the option by its visible text "Österreich"; what the page holds is that
    // option's value.
    EXPECT_EQ(js("document.forms[0].land.value"), QStringLiteral("23"));
    EXPECT_EQ(js("document.forms[0].q.value"), QStringLiteral("Tipps"));
    EXPECT_EQ(js("String(document.forms[0].newsletter.checked)"), QStringLiteral("false"));
    // A label that does not exist leaves a message, and the line after it still runs.
    EXPECT_EQ(form->statusPanel(), QStringLiteral("Fehler Script: Gibtsnicht => x"));
    EXPECT_EQ(ergebnis(), QStringLiteral("weiter"));
}

TEST_F(WebanwendungTest, APageThatOpensWindowAfterWindowIsHeldToAFew) {
    start();
    laden(server.url(QStringLiteral("anmelden.html")));
    int geoeffnet = 0;
    // Counts the windows that announce an address, which are those that got through. The form as
    // context object ends the connection with the form.
    QObject::connect(form->seite(), &TBrowserSeite::popupAdresse, form.get(), [&] { ++geoeffnet; });
    // Real time, since the limit on windows is per second of it. The name hides the fixture's own
    // uhr inside this test.
    QElapsedTimer uhr;
    uhr.start();
    // The script returns once the page has asked for every window.
    ASSERT_TRUE(form->document()->execScript(
        QStringLiteral("for (let i = 0; i < 200; i++) window.open('anmelden.html?popup=' + i);"),
        QStringLiteral("javascript")));
    // Rounded up to whole seconds: 2300 ms give 3. The bound below adds another second, so in that
    // case it is four times kPopupsJeSekunde.
    const qint64 sekunden = uhr.elapsed() / 1000 + 1;
    ASSERT_TRUE(warteBis([this] { return form->statusPanel() == QLatin1String("Popup wurde geblockt"); }));
    // Blocking every window would satisfy the upper bounds, so at least one has to open.
    EXPECT_TRUE(warteBis([&] { return geoeffnet > 0; }));
    QTest::qWait(1000);  // windows allowed at the end may still announce their address
    EXPECT_LE(geoeffnet, TBrowserSeite::kPopupsJeSekunde * (sekunden + 1)) << "in " << sekunden << " s";
    // The bound above grows with the time the script took. This one holds on a slow machine too:
    // at least one of the 200 windows must have been refused.
    EXPECT_LT(geoeffnet, 200);
}

// --- a real web application ----------------------------------------------------------------

// Django's admin site (Debian's python3-django) over a small model, started
// by the test on loopback: real CSRF tokens, session cookies, redirects
// after posts, labels, a select with its own script and a date widget.
class EchteAnwendungTest : public WebanwendungTest {
protected:
    // Prepares the application in stages: check that Django can be imported, start the server
    // process, read its port from standard output, then wait until the port accepts a connection.
    // A skip or fatal failure here keeps the test body from running.
    void SetUp() override {
        const QString python = QStringLiteral("/usr/bin/python3");
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import django")});
        // The first condition also covers an interpreter that could not be started. The exit code
        // is looked at only after the process has finished.
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
            GTEST_SKIP() << "python3-django is not installed (tools/setup.sh installs it)";
        }
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Nothing of the run is written into the source tree.
        umgebung.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
        umgebung.insert(QStringLiteral("WEBANWENDUNG_BENUTZER"), kBenutzer);
        umgebung.insert(QStringLiteral("WEBANWENDUNG_KENNWORT"), kennwort());
        // New random text for each start. Two UUIDs of 38 characters with their braces make 76
        // characters.
        umgebung.insert(QStringLiteral("WEBANWENDUNG_SCHLUESSEL"), QUuid::createUuid().toString() + QUuid::createUuid().toString());
        m_server.setProcessEnvironment(umgebung);
        // Error output goes straight to the test's own, so standard output carries what the server
        // prints there and the port line can be read from it.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QDir().mkpath(env.path(QStringLiteral("anwendung")));
        m_server.start(python, {qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tools/webanwendung/start.py"),
                                env.path(QStringLiteral("anwendung"))});
        ASSERT_TRUE(m_server.waitForStarted(10000));
        // The wait also ends when the process does, so a server that fails at startup is reported
        // by the PORT check below instead of after a full minute.
        ASSERT_TRUE(warteBis([this] { return m_server.canReadLine() || m_server.state() != QProcess::Running; }, 60000));
        const QByteArray zeile = m_server.readLine().trimmed();
        ASSERT_TRUE(zeile.startsWith("PORT ")) << zeile.toStdString();
        // Skips the five characters of "PORT ", so "PORT 8123" gives 8123.
        m_port = zeile.mid(5).toInt();
        // The port is announced just before the server listens on it.
        ASSERT_TRUE(warteBis([this] {
            // A new socket for each attempt, with at most 200 ms to connect; warteBis repeats this
            // until one gets through or the minute is over.
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_port));
            return probe.waitForConnected(200);
        }, 60000));
    }
    // The process has to be gone before its QProcess member and the base class with the folder it
    // works in are destroyed. After a skip nothing was started and both calls have nothing to do.
    ~EchteAnwendungTest() override {
        m_server.kill();
        m_server.waitForFinished(10000);
    }
    // Built from the process id, so the call in SetUp and the one in the test give the same
    // password without storing it.
    static QString kennwort() { return QStringLiteral("kw-") + QString::number(QCoreApplication::applicationPid()); }
    QString adresse(const QString& pfad) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(pfad); }

    static inline const QString kBenutzer = QStringLiteral("verwalter");

private:
    QProcess m_server;
    int m_port = 0;
};

TEST_F(EchteAnwendungTest, LogsInAddsRecordsAndReadsTheirIdsBack) {
    start();
    // The script names [TEXT1] and [TEXT2], and the values are filled in when a line runs, so the
    // password does not appear in the script's text.
    form->zustand().TEXT1 = kBenutzer;
    form->zustand().TEXT2 = kennwort();
    const QString werte = env.path(QStringLiteral("werte.txt"));
    // The application starts in a new folder, so its records are expected to count from 1: the
    // first pass adds record 1, the second record 2.
    int erwarteteId = 0;
    for (const char* tempo : {"1", "100"}) {
        SCOPED_TRACE(tempo);
        // NEUESITZUNG logs the second pass out, so it meets the login form again. After saving,
        // SUCHEZAHL1 searches the success message with the next two lines as its borders: between
        // "tipp/" and "/change" in the record's link stands its id, which goes to ZAHL1.
        lauf({QStringLiteral("NEUESITZUNG"), QStringLiteral("READYON"), QStringLiteral("TIMERTEMPO:") + QLatin1String(tempo),
              adresse(QStringLiteral("/admin/login/")), QStringLiteral("FORM:login-form,username,[TEXT1]"),
              QStringLiteral("FORM:login-form,password,[TEXT2]"), QStringLiteral("FORM:login-form,SUBMIT,SUBMIT"),
              QStringLiteral("WARTEAUFTEXT:30,Log out"), adresse(QStringLiteral("/admin/lotto/tipp/add/")),
              QStringLiteral("BESCHRIFTUNG:Name:,Wochenende ") + QLatin1String(tempo),
              QStringLiteral("BESCHRIFTUNG:Spiel:,AUSWAHL:Mittwoch"), QStringLiteral("SELEKTOR:#id_aktiv,CHECKED"),
              QStringLiteral("BESCHRIFTUNG:Datum:,2026-12-19"), QStringLiteral("SELEKTOR:input[name=_save],CLICK"),
              QStringLiteral("WARTEAUFELEMENT:30,.messagelist .success"), QStringLiteral("SUCHEZAHL1:messagelist"),
              QStringLiteral("tipp/"), QStringLiteral("/change"), QStringLiteral("SAVEDATEN:") + werte});
        ++erwarteteId;
        EXPECT_EQ(form->zustand().ZAHL1, erwarteteId) << form->statusPanel().toStdString();
        const auto gespeichert = TextFile::readLines(werte);
        ASSERT_TRUE(gespeichert);
        // SAVEDATEN writes TEXT1, ZAHL1, TEXT2 and ZAHL2 on a line each, so index 1 is the id.
        EXPECT_EQ(gespeichert.value.value(1), QString::number(erwarteteId));

        // What the application stored, read from its own change page.
        laden(adresse(QStringLiteral("/admin/lotto/tipp/%1/change/").arg(erwarteteId)));
        const auto js = [this](const char* code) {
            return SeitenBruecke::ausfuehren(form->seite(), QString::fromUtf8(code)).value_or(QVariant()).toString();
        };
        EXPECT_EQ(js("document.getElementById('id_name').value"), QStringLiteral("Wochenende ") + QLatin1String(tempo));
        // The script chose the option by its text "Mittwoch", and the application stores the short
        // value behind it.
        EXPECT_EQ(js("document.getElementById('id_spiel').value"), QStringLiteral("mi"));
        EXPECT_EQ(js("String(document.getElementById('id_aktiv').checked)"), QStringLiteral("true"));
        EXPECT_EQ(js("document.getElementById('id_datum').value"), QStringLiteral("2026-12-19"));
    }
}

// --- a remote control ends a run that waits in a box ------------------------------------

struct BoxFall {
    const char* name;
    // The line that opens the box.
    const char* zeile;
    // The command sent over the bus while the box is open, STOPP or QUIT.
    const char* befehl;
};

// Uses real boxes instead of the scripted ones, because the test needs a box that opens and runs
// an event loop of its own.
class BoxTest : public WebanwendungTest, public ::testing::WithParamInterface<BoxFall> {
protected:
    BoxTest() { DialogService::install(&m_echteBoxen); }
    // Puts the scripted dialogs back while m_echteBoxen still exists, so the service never refers
    // to a destroyed member.
    ~BoxTest() override { DialogService::install(&dialogs); }

    // Asked anew each time and not remembered, since the box may be closed and deleted between two
    // calls. Gives null when no dialog is visible.
    static QDialog* offeneBox() {
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(fenster); dialog && dialog->isVisible()) return dialog;
        }
        return nullptr;
    }

private:
    QtDialogService m_echteBoxen;
};

TEST_P(BoxTest, StoppAndQuitOverTheBusActAtOnce) {
    start();
    laden(server.url(QStringLiteral("anmelden.html")));
    // The process id keeps test programs that run side by side from claiming the same bus name.
    const QString name = QStringLiteral("PagorexBox") + QString::number(QCoreApplication::applicationPid());
    const TFernsteuerung fern(form->kern(), *form, QDBusConnection::sessionBus(), name);
    ASSERT_FALSE(fern.dienst().isEmpty());
    const QStringList skript{QString::fromUtf8(GetParam().zeile),
                             QStringLiteral("SAVEDATENZEILE:") + daten() + QStringLiteral(";weiter")};
    form->skriptschlange().setLines(skript);

    // A connection of its own makes the call travel over the bus like one from another program.
    QDBusConnection klient = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("klient"));
    QDBusMessage ruf = QDBusMessage::createMethodCall(fern.dienst(), QStringLiteral("/DDEPAGOREX"),
                                                      QStringLiteral("org.valdrup.DDEPAGOREX"), QStringLiteral("Execute"));
    ruf << QStringList{QString::fromLatin1(GetParam().befehl)};
    // The box holds its own event loop; the call goes out from inside it,
    // as from another program while the box waits.
    bool gerufen = false;
    bool haengt = false;
    QElapsedTimer seitRuf;
    QTimer waechter;
    // Two stages in one timer: the first tick that sees a box sends the call, and later ticks
    // watch whether the box is still open 10 seconds afterwards.
    QObject::connect(&waechter, &QTimer::timeout, form.get(), [&] {
        if (gerufen && offeneBox() && seitRuf.elapsed() > 10000) {
            // Still there: the test ends with a failure instead of waiting for ever.
            haengt = true;
            offeneBox()->reject();
        }
        if (gerufen || !offeneBox()) return;
        gerufen = true;
        seitRuf.start();
        // Must not block: the receiver lives in this same process and needs the event loop to
        // handle the call.
        klient.asyncCall(ruf);
    });
    // Started before the run, because once the box is open the code below does not continue until
    // it closes.
    waechter.start(50);
    ASSERT_TRUE(form->interpreter().starteTest());
    const bool quit = QLatin1String(GetParam().befehl) == QLatin1String("QUIT");
    // A closed box is not enough. After QUIT the window must be gone as well, after STOPP the run
    // must have ended.
    EXPECT_TRUE(warteBis([&] {
        return gerufen && offeneBox() == nullptr && (quit ? !form->isVisible() : !form->interpreter().laeuft());
    })) << "a box still waits: " << (offeneBox() ? offeneBox()->metaObject()->className() : "none");
    waechter.stop();
    EXPECT_FALSE(haengt) << "the box waited for somebody";
    EXPECT_FALSE(QFileInfo::exists(daten())) << "the run went on after the box";
    if (!quit) EXPECT_EQ(form->skriptschlange().lines(), skript) << "the tested script comes back";
    // Connection names last for the whole process. Without this the next case would get the old
    // connection back under the same name.
    QDBusConnection::disconnectFromBus(QStringLiteral("klient"));
}

// The cases cover an error box, a message window, the box for a form the page does not have, and
// an input box.
INSTANTIATE_TEST_SUITE_P(
    Boxen, BoxTest,
    ::testing::Values(BoxFall{"ErrorBoxStopp", "ERROR: Halt", "STOPP"}, BoxFall{"ErrorBoxQuit", "ERROR: Halt", "QUIT"},
                      BoxFall{"MessageWindowStopp", "MELDUNG:Hallo", "STOPP"},
                      BoxFall{"MessageWindowQuit", "MELDUNG:Hallo", "QUIT"},
                      BoxFall{"MissingFormStopp", "FORM:fehlt,x,y", "STOPP"},
                      BoxFall{"MissingFormQuit", "FORM:fehlt,x,y", "QUIT"},
                      BoxFall{"InputBoxStopp", "INPUTBOX_T1:x,Frage,vorgabe", "STOPP"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
