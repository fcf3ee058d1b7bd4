// The remote control on a real session bus, driven by real clients: gdbus
// as a user types it, and a QtDBus connection of its own that reads the
// variables and listens for their changes.
#include "automaton/host/tfernsteuerung.h"

#include "automaton/host/tpagorexkern.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/textfile.h"
#include "tests/automaton/host/kernfixture.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Drives the remote control over the session bus and checks both what reaches the core and what a
// client gets back. The fixture starts a core with a fake view, exports a TFernsteuerung under a
// name of this process, and sends requests through gdbus child processes or a second QtDBus
// connection. The service lives in the test's own thread, so waiting has to keep the event loop
// running, or it could not answer. A test sets script lines, sends a request, then reads the
// view's logs, the dialogs and the interpreter. Zuhoerer keeps the change signals in the order
// they arrive.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Collects the PropertiesChanged signals a client sees.
class Zuhoerer : public QObject {
    Q_OBJECT

public:
    QStringList aenderungen;  // "NAME=value"

public slots:
    // The SLOT() strings further down name this signature, and such a connection is only checked
    // at run time: change both together. The third argument, the names of invalidated properties,
    // is ignored.
    void geaendert(const QString& schnittstelle, const QVariantMap& werte, const QStringList&) {
        for (auto it = werte.begin(); it != werte.end(); ++it) {
            // One entry per property, for example "org.valdrup.DDEPAGOREX TEXT1=Tipp". QVariantMap
            // is sorted by key, so several values in one signal are noted in alphabetical order.
            aenderungen << schnittstelle + QLatin1Char(' ') + it.key() + QLatin1Char('=') + it.value().toString();
        }
    }
};

// Holds the service next to the core of the base fixture. TFernsteuerung is given the core and the
// view by reference, so the core must exist before it is built.
class FernsteuerungTest : public DeutscherKernFixture {
protected:
    FernsteuerungTest() {
        starte();
        // Test programs share one bus: each process takes a name of its own.
        fern = std::make_unique<TFernsteuerung>(*kern, ansicht, QDBusConnection::sessionBus(), programmName());
    }
    // The service goes first, while the core and the view of the base class are still alive.
    ~FernsteuerungTest() override { fern.reset(); }

    static QString programmName() {
        // For process 4711 this gives "PagorexTest4711".
        return QStringLiteral("PagorexTest") + QString::number(QCoreApplication::applicationPid());
    }
    QString skript(const QString& name, const QStringList& zeilen) {
        const QString pfad = env.path(name);
        EXPECT_TRUE(TextFile::writeLines(pfad, zeilen));
        return pfad;
    }
    // gdbus with its arguments; its standard output. The request is carried
    // out once the call is answered and the posted work has run.
    QString gdbus(const QStringList& argumente) {
        QProcess p;
        // No shell is involved: each list entry reaches gdbus as one argument, so blanks and
        // quotes need no shell escaping, only the GVariant quoting done in execute().
        p.start(QStringLiteral("gdbus"), argumente);
        EXPECT_TRUE(p.waitForStarted(10000));
        // Polls with a running event loop. QProcess::waitForFinished() would block this thread,
        // the service could not answer, and gdbus would wait for a reply in vain.
        EXPECT_TRUE(QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // Without this pass a test could look at the state before the posted request has taken
        // effect.
        QCoreApplication::processEvents();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The part of the command line that is the same for "call" and "introspect"; the subcommand
    // goes before it and the method after it.
    QStringList ziel() const {
        return {QStringLiteral("--session"), QStringLiteral("--dest"), fern->dienst(), QStringLiteral("--object-path"),
                QStringLiteral("/DDEPAGOREX")};
    }
    // `zeilen` as a gdbus array of strings.
    void execute(const QStringList& zeilen) {
        QStringList texte;
        // Each line becomes a single-quoted GVariant string with its inner quotes escaped:
        // markiere('x') is sent as 'markiere(\'x\')'. Only quotes are treated, so a backslash in a
        // line is read by gdbus as the start of an escape.
        for (QString zeile : zeilen) texte << QLatin1Char('\'') + zeile.replace(QLatin1Char('\''), QStringLiteral("\\'")) + QLatin1Char('\'');
        // "@as" states the type of the array. It is needed for the empty list, because "[]" alone
        // does not tell gdbus what its elements are.
        gdbus(QStringList{QStringLiteral("call")} + ziel() +
              QStringList{QStringLiteral("--method"), QStringLiteral("org.valdrup.DDEPAGOREX.Execute"),
                          QStringLiteral("@as [") + texte.join(QStringLiteral(", ")) + QLatin1Char(']')});
    }
    bool laeuft() { return kern->interpreter().laeuft(); }

    std::unique_ptr<TFernsteuerung> fern;
};

TEST_F(FernsteuerungTest, TheServiceIsNamedAfterTheProgram) {
    EXPECT_EQ(fern->dienst(), QStringLiteral("org.valdrup.") + programmName());
    EXPECT_EQ(TFernsteuerung::dienstName(QStringLiteral("Pagorex")), QStringLiteral("org.valdrup.Pagorex"));
    // A leading digit gets an underscore in front, and the blank and the dot become underscores,
    // as D-Bus allows neither in an element of a name.
    EXPECT_EQ(TFernsteuerung::dienstName(QStringLiteral("7 Zwerge.bin")), QStringLiteral("org.valdrup._7_Zwerge_bin"));
    EXPECT_TRUE(ansicht.statusBarError.isEmpty());
}

TEST_F(FernsteuerungTest, ASecondInstanceTakesANameWithItsProcessIdAndSaysSo) {
    // sessionBus() is one shared connection that already owns the name. Only a second connection
    // competes for it the way another program instance would.
    QDBusConnection zweiterBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("zweite"));
    // A view of its own, so the message about the changed name can be told apart from anything the
    // fixture's view shows.
    FakeAnsicht zweiteAnsicht;
    {
        TFernsteuerung zweite(*kern, zweiteAnsicht, zweiterBus, programmName());
        // With process 4711 the first service is org.valdrup.PagorexTest4711 and the second
        // org.valdrup.PagorexTest4711_4711.
        const QString erwartet = fern->dienst() + QLatin1Char('_') + QString::number(QCoreApplication::applicationPid());
        EXPECT_EQ(zweite.dienst(), erwartet);
        EXPECT_TRUE(zweiteAnsicht.statusBarError.contains(erwartet)) << zweiteAnsicht.statusBarError.toStdString();
    }
    // Comes after the inner block, so that the second service is destroyed before its connection
    // is closed.
    QDBusConnection::disconnectFromBus(QStringLiteral("zweite"));
}

TEST_F(FernsteuerungTest, IntrospectionShowsTheMethodsAndTheVariables) {
    const QString xml = gdbus(QStringList{QStringLiteral("introspect")} + ziel());
    // Fragments of gdbus's own rendering. The argument names are left out, so only the types and
    // the read-only access are pinned down.
    for (const char* teil : {"interface org.valdrup.DDEPAGOREX", "Execute(in  as", "Request(in  s", "out s",
                             "readonly s TEXT1", "readonly s TEXT2", "readonly s ZAHL1", "readonly s ZAHL2"}) {
        EXPECT_TRUE(xml.contains(QLatin1String(teil))) << teil << "\n" << xml.toStdString();
    }
}

TEST_F(FernsteuerungTest, TestAndStoppApplyOnlyInTheirState) {
    // The long wait keeps the run alive until a test stops it; the second line shows later that
    // the whole script is restored, not just the current line.
    ansicht.setScript({"WARTEZEIT:100000", "// zwei"});
    execute({QStringLiteral("STOPP")});
    EXPECT_FALSE(laeuft());
    EXPECT_EQ(ansicht.skriptschlange().lines(), (QStringList{"WARTEZEIT:100000", "// zwei"})) << "no Test.vks read";

    // Starting a test saves the editor's lines to testDatei() first; the checks below rely on that
    // copy.
    execute({QStringLiteral("TEST")});
    ASSERT_TRUE(laeuft());
    const auto gespeichert = TextFile::readLines(kern->interpreter().testDatei());
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert.value, (QStringList{"WARTEZEIT:100000", "// zwei"}));

    // Different lines in the editor make a second start visible: it would write "// geändert" into
    // the test file and add a status message.
    ansicht.skriptschlange().setLines({"// geändert"});
    const int statusVorher = ansicht.statusPanelHistory.size();
    execute({QStringLiteral("TEST")});
    EXPECT_TRUE(laeuft());
    EXPECT_EQ(ansicht.statusPanelHistory.size(), statusVorher) << "TEST during a run starts nothing";
    EXPECT_EQ(TextFile::readLines(kern->interpreter().testDatei()).value, gespeichert.value);

    // Lower case on purpose: the commands are matched without regard to case.
    execute({QStringLiteral("stopp")});
    EXPECT_FALSE(laeuft());
    EXPECT_EQ(ansicht.skriptschlange().lines(), gespeichert.value) << "the tested script comes back";
}

TEST_F(FernsteuerungTest, EmptyAndUnknownRequestsDoNothing) {
    // In order: no element at all, one empty string, an unknown word, SCRIPT without its file,
    // TEST with a leading blank, and a word that merely begins with QUIT. Commands are therefore
    // matched whole and untrimmed.
    const QList<QStringList> faelle{{}, {QString()}, {QStringLiteral("START")}, {QStringLiteral("SCRIPT")},
                                    {QStringLiteral(" TEST")}, {QStringLiteral("QUITT")}};
    ansicht.setScript({"// bleibt"});
    for (const QStringList& fall : faelle) {
        execute(fall);
        EXPECT_FALSE(laeuft()) << fall.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(ansicht.log.isEmpty()) << ansicht.log.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(ansicht.statusPanelHistory.isEmpty());
    EXPECT_TRUE(dialogs.log.isEmpty());
}

TEST_F(FernsteuerungTest, ScriptInAnyLetterCaseLoadsTheFileAndStartsIt) {
    const QString datei = skript(QStringLiteral("Fern.vks"), {"SETTEXT1=fern", "// zwei"});
    // Hidden beforehand, so that the check below proves the request brings the editor back.
    ansicht.editorVisible = false;
    execute({QStringLiteral("script"), datei});
    ASSERT_TRUE(laeuft());
    EXPECT_TRUE(ansicht.editorVisible);
    EXPECT_EQ(ansicht.skriptschlange().lines(), (QStringList{"SETTEXT1=fern", "// zwei"}));
    // Looked up in the history because "Test gestartet" has already replaced it as the current
    // text.
    EXPECT_TRUE(ansicht.statusPanelHistory.contains(QStringLiteral("Script ") + datei + QStringLiteral(" gestartet")));
    EXPECT_EQ(ansicht.statusPanelText, QStringLiteral("Test gestartet"));
    EXPECT_EQ(ansicht.caption, QStringLiteral("Fern.vks +++ "));
    EXPECT_EQ(kern->letzteDatei(), datei);
    EXPECT_EQ(TextFile::readLines(kern->interpreter().testDatei()).value, (QStringList{"SETTEXT1=fern", "// zwei"}));
}

TEST_F(FernsteuerungTest, ScriptDuringARunReplacesTheLinesWithoutAStart) {
    const QString datei = skript(QStringLiteral("Neu.vks"), {"// neu"});
    ansicht.setScript({"WARTEZEIT:100000"});
    // Started directly on the core, so the only status message after statusVorher comes from the
    // bus request.
    kern->starteTest();
    const int statusVorher = ansicht.statusPanelHistory.size();
    execute({QStringLiteral("SCRIPT"), datei});
    EXPECT_TRUE(laeuft());
    EXPECT_EQ(ansicht.skriptschlange().lines(), QStringList{"// neu"});
    // The message about the script appears although a run is already going on; a following "Test
    // gestartet" would be the sign of a second start.
    EXPECT_EQ(ansicht.statusPanelHistory.mid(statusVorher),
              QStringList{QStringLiteral("Script ") + datei + QStringLiteral(" gestartet")});
    // The test file still holds the script the run began with; only the lines in the editor were
    // exchanged.
    EXPECT_EQ(TextFile::readLines(kern->interpreter().testDatei()).value, QStringList{"WARTEZEIT:100000"});
}

TEST_F(FernsteuerungTest, AScriptThatCannotBeReadStartsNothing) {
    ansicht.setScript({"// bleibt"});
    execute({QStringLiteral("SCRIPT"), env.path(QStringLiteral("Fehlt.vks"))});
    EXPECT_FALSE(laeuft());
    EXPECT_EQ(ansicht.skriptschlange().lines(), QStringList{"// bleibt"});
    // ASSERT, because first() on an empty list below is not allowed.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QLatin1String("Fehlt.vks")));
}

TEST_F(FernsteuerungTest, QuitClosesTheProgram) {
    execute({QStringLiteral("Quit")});
    // The order counts: open boxes are closed before the window.
    EXPECT_EQ(ansicht.log, (QStringList{"close boxes", "close"}));
}

TEST_F(FernsteuerungTest, AClientReadsTheVariablesAndSeesTheirChanges) {
    QDBusConnection klient = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("klient"));
    ASSERT_TRUE(klient.isConnected());
    Zuhoerer zuhoerer;
    // Subscribed before the run starts, otherwise the first change could go out unheard.
    ASSERT_TRUE(klient.connect(fern->dienst(), QStringLiteral("/DDEPAGOREX"),
                               QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                               &zuhoerer, SLOT(geaendert(QString, QVariantMap, QStringList))));

    ansicht.setScript({"SETTEXT1=Tipp", "SETZAHL2=2,5", "WARTEZEIT:100000"});
    kern->starteTest();
    // One tick per line: the first sets TEXT1, the second ZAHL2. The waiting line is not reached,
    // and TEXT2 and ZAHL1 keep their initial values.
    for (int i = 0; i < 2; ++i) kern->interpreter().Tick();
    const QStringList erwartet{"org.valdrup.DDEPAGOREX TEXT1=Tipp", "org.valdrup.DDEPAGOREX ZAHL2=2,5"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return zuhoerer.aenderungen.size() >= 2; }, 10000));
    EXPECT_EQ(zuhoerer.aenderungen, erwartet);

    // A plain call, not QDBusInterface: its introspection would block this
    // thread, which also serves the remote control.
    const auto rufe = [&](const QString& schnittstelle, const QString& methode, const QVariantList& argumente) {
        QDBusMessage ruf =
            QDBusMessage::createMethodCall(fern->dienst(), QStringLiteral("/DDEPAGOREX"), schnittstelle, methode);
        ruf.setArguments(argumente);
        // BlockWithGui waits in an event loop, in which the service on this same thread can
        // answer. A plain blocking call would run into its timeout.
        return klient.call(ruf, QDBus::BlockWithGui, 10000);
    };
    // Two variables set by the script and two untouched ones. Numbers travel as text with a
    // decimal comma, and an unset number reads "0".
    const std::pair<const char*, const char*> werte[] = {
        {"TEXT1", "Tipp"}, {"TEXT2", ""}, {"ZAHL1", "0"}, {"ZAHL2", "2,5"}};
    for (const auto& [name, wert] : werte) {
        // Properties.Get wraps its result in a variant, hence the QDBusVariant that is unpacked
        // below; Request returns a plain string.
        const QDBusReply<QDBusVariant> gelesen =
            rufe(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QStringLiteral("org.valdrup.DDEPAGOREX"), QString::fromLatin1(name)});
        ASSERT_TRUE(gelesen.isValid()) << name << gelesen.error().message().toStdString();
        EXPECT_EQ(gelesen.value().variant().toString(), QString::fromLatin1(wert)) << name;
    }
    const QDBusReply<QString> zahl =
        rufe(QStringLiteral("org.valdrup.DDEPAGOREX"), QStringLiteral("Request"), {QStringLiteral("ZAHL2")});
    ASSERT_TRUE(zahl.isValid()) << zahl.error().message().toStdString();
    EXPECT_EQ(zahl.value(), QStringLiteral("2,5"));
    // gdbus prints a reply as a tuple, and a tuple of one element carries a trailing comma.
    EXPECT_EQ(gdbus(QStringList{QStringLiteral("call")} + ziel() +
                    QStringList{QStringLiteral("--method"), QStringLiteral("org.valdrup.DDEPAGOREX.Request"),
                                QStringLiteral("TEXT1")}),
              QStringLiteral("('Tipp',)\n"));
    QDBusConnection::disconnectFromBus(QStringLiteral("klient"));
}

TEST_F(FernsteuerungTest, ThePasswordOfTheStartIsMaskedUntilAScriptSetsText2) {
    // The service holds a reference to the core, so it has to go before the core is replaced, and
    // a new one is built once the new core has its start values.
    fern.reset();
    kern.reset();
    starte({QStringLiteral("Tipp"), QStringLiteral("3"), QStringLiteral("geheim")});
    kern->beimErstenZeigen();
    fern = std::make_unique<TFernsteuerung>(*kern, ansicht, QDBusConnection::sessionBus(), programmName());
    ASSERT_EQ(kern->zustand().TEXT2, QStringLiteral("geheim"));

    QDBusConnection klient = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("klient"));
    Zuhoerer zuhoerer;
    ASSERT_TRUE(klient.connect(fern->dienst(), QStringLiteral("/DDEPAGOREX"),
                               QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                               &zuhoerer, SLOT(geaendert(QString, QVariantMap, QStringList))));
    // Reads TEXT2 both ways, by Request and by GetAll, and joins the answers with "|", so that one
    // comparison covers both paths.
    const auto lies = [&]() {
        QDBusMessage ruf = QDBusMessage::createMethodCall(fern->dienst(), QStringLiteral("/DDEPAGOREX"),
                                                          QStringLiteral("org.valdrup.DDEPAGOREX"),
                                                          QStringLiteral("Request"));
        ruf << QStringLiteral("TEXT2");
        const QDBusReply<QString> request = klient.call(ruf, QDBus::BlockWithGui, 10000);
        QDBusMessage alle = QDBusMessage::createMethodCall(fern->dienst(), QStringLiteral("/DDEPAGOREX"),
                                                           QStringLiteral("org.freedesktop.DBus.Properties"),
                                                           QStringLiteral("GetAll"));
        alle << QStringLiteral("org.valdrup.DDEPAGOREX");
        const QDBusReply<QVariantMap> getAll = klient.call(alle, QDBus::BlockWithGui, 10000);
        EXPECT_TRUE(request.isValid() && getAll.isValid());
        return request.value() + QLatin1Char('|') + getAll.value().value(QStringLiteral("TEXT2")).toString();
    };
    EXPECT_EQ(lies(), QStringLiteral("****|****"));
    EXPECT_EQ(gdbus(QStringList{QStringLiteral("call")} + ziel() +
                    QStringList{QStringLiteral("--method"), QStringLiteral("org.valdrup.DDEPAGOREX.Request"),
                                QStringLiteral("TEXT2")}),
              QStringLiteral("('****',)\n"));

    // Both text items go out after a text reader; the password stays home.
    emit kern->variableGeaendert(QStringLiteral("TEXT1"));
    emit kern->variableGeaendert(QStringLiteral("TEXT2"));
    ansicht.setScript({"SETTEXT2=eigener Wert", "WARTEZEIT:100000"});
    kern->starteTest();
    kern->interpreter().Tick();
    EXPECT_TRUE(QTest::qWaitFor([&] { return zuhoerer.aenderungen.size() >= 2; }, 10000));
    EXPECT_EQ(zuhoerer.aenderungen, (QStringList{"org.valdrup.DDEPAGOREX TEXT1=Tipp",
                                                 "org.valdrup.DDEPAGOREX TEXT2=eigener Wert"}));
    EXPECT_EQ(lies(), QStringLiteral("eigener Wert|eigener Wert"));
    QDBusConnection::disconnectFromBus(QStringLiteral("klient"));
}

TEST_F(FernsteuerungTest, StoppClosesTheBoxesOfTheRun) {
    // The run is started on the core and stopped over the bus, so the one entry in the log belongs
    // to STOPP.
    ansicht.setScript({"WARTEZEIT:100000"});
    kern->starteTest();
    execute({QStringLiteral("STOPP")});
    EXPECT_FALSE(laeuft());
    EXPECT_EQ(ansicht.log, QStringList{"close boxes"});
}

}  // namespace

#include "fernsteuerung_test.moc"
