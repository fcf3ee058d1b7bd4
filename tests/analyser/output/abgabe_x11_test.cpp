// Both programs together on a real display: the analyser hands its tips to
// the built Pagorex, which logs into the demo shop of tools/ and buys the
// ticket there.
#include "analyser/app/verdrahtung.h"
#include "analyser/output/ui/tippabgabe.h"
#include "analyser/output/ui/tvksform.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "common/registrykey.h"
#include "common/textfile.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// tools/demo_shop.py on a free loopback port.
class DemoShop {
public:
    // Blocks until the script has printed its first line. A line such as "PORT 40123" sets m_port
    // to 40123; a script that does not start, stays silent or prints something else leaves it at
    // 0, which the test checks right after construction.
    DemoShop(const QString& benutzer, const QString& passwort) {
        const QString skript = qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/tools/demo_shop.py");
        // The script's error output goes straight to that of the test, so standard output is left
        // for the port line.
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                        {skript, QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--benutzer"), benutzer,
                         QStringLiteral("--passwort"), passwort});
        if (!m_prozess.waitForStarted(10000)) return;
        // waitForReadyRead may return with half a line, so the loop goes on until a whole one is
        // buffered. It also ends on a timeout or when the script exits; readLine then yields
        // whatever is there.
        while (!m_prozess.canReadLine() && m_prozess.waitForReadyRead(10000)) {
        }
        const QByteArray zeile = m_prozess.readLine().trimmed();
        if (zeile.startsWith("PORT ")) m_port = zeile.mid(5).toInt();
    }
    ~DemoShop() {
        // The shop serves until it is stopped, and a QProcess must not be destroyed while its
        // child still runs, hence the wait after the kill.
        m_prozess.kill();
        m_prozess.waitForFinished(5000);
    }
    int port() const { return m_port; }

    // The logins and confirmed tickets so far.
    QJsonObject bestellungen() {
        // The reply arrives through the event loop, so the wait below has to process events. A
        // timeout gives an empty object, as does a body that is not a JSON object; a polling
        // caller then sees no tickets and asks again.
        QNetworkReply* antwort =
            m_netz.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/bestellungen.json").arg(m_port))));
        const bool fertig = QTest::qWaitFor([antwort] { return antwort->isFinished(); }, 10000);
        const QJsonObject o = !fertig ? QJsonObject() : QJsonDocument::fromJson(antwort->readAll()).object();
        antwort->deleteLater();
        return o;
    }

private:
    QProcess m_prozess;
    QNetworkAccessManager m_netz;
    int m_port = 0;
};

// Splits cmdline or environ at the NUL bytes. The kernel ends each entry with one, so the list has
// an extra empty item at its end: "a\0b\0" gives "a", "b" and "". A process that is gone or
// unreadable gives an empty list.
QList<QByteArray> procFeld(qint64 pid, const char* datei) {
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(datei)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().split('\0');
}

// The process and every process below it.
QList<qint64> mitNachkommen(qint64 wurzel) {
    // Child pid to parent pid, taken as a snapshot. A process may end between the listing and the
    // opening of its stat file, so a failed open is skipped.
    QHash<qint64, qint64> eltern;
    for (const QString& eintrag : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool zahl = false;
        const qint64 pid = eintrag.toLongLong(&zahl);
        if (!zahl) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        // "pid (name) state ppid ...": the name may hold blanks and brackets.
        const QList<QByteArray> felder = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // After the closing bracket and the blank, item 0 is the state and item 1 the parent: "12
        // (a b) S 7 ..." gives 7. An empty read splits into a single item and is left out.
        if (felder.size() > 1) eltern.insert(pid, felder[1].toLongLong());
    }
    QList<qint64> prozesse{wurzel};
    // The list grows while it is walked, which also brings in grandchildren. With 10 the parent of
    // 11 and 11 the parent of 12, the first pass adds 11 and the second 12. Hence the index:
    // appending could invalidate an iterator.
    for (int i = 0; i < prozesse.size(); ++i) {
        for (auto it = eltern.cbegin(); it != eltern.cend(); ++it) {
            if (it.value() == prozesse[i] && !prozesse.contains(it.key())) prozesse << it.key();
        }
    }
    return prozesse;
}

// A child that has ended keeps its /proc entry as a zombie, state Z, until its parent collects it.
// The existence of the stat file alone would therefore report it as running.
bool laeuft(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = stat.readAll();
    return !text.mid(text.lastIndexOf(')') + 2).startsWith('Z');
}

class Umgebungsvariable {
public:
    // Old value and presence are read in the initialiser list, before the body overwrites the
    // variable. The name is kept as a bare pointer, so it has to outlive the object; string
    // literals do.
    Umgebungsvariable(const char* name, const QByteArray& wert)
        : m_name(name), m_alt(qgetenv(name)), m_hatte(qEnvironmentVariableIsSet(name)) {
        qputenv(name, wert);
    }
    // A variable that was not set before is removed again, since one set to an empty value is not
    // the same as an unset one.
    ~Umgebungsvariable() {
        if (m_hatte) qputenv(m_name, m_alt);
        else qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_alt;
    bool m_hatte;
};

}  // namespace

// Prepares a private environment, the shop and the settings first, then drives the real window and
// chooser. The password checks run while Pagorex is alive; the shop's own record is judged after
// Pagorex has ended.
TEST(TippAbgabeMitPagorex, TheShopReceivesTheTipsAndTheLoginAndThePasswordNeverReachesACommandLine) {
    TempEnvironment env;
    ScriptedDialogs dialoge;
    // Pagorex keeps its browser data in the user's data folder: a throw-away one.
    QTemporaryDir daten;
    // Both guards are declared after daten, so the variables are restored before the temporary
    // folder is removed.
    const Umgebungsvariable datenOrdner("XDG_DATA_HOME", QFile::encodeName(daten.path() + QStringLiteral("/data")));
    const Umgebungsvariable cacheOrdner("XDG_CACHE_HOME", QFile::encodeName(daten.path() + QStringLiteral("/cache")));

    // Random for each run, so a hit in a command line, an environment or a file can only stem from
    // this run.
    const QString passwort = QStringLiteral("Geheim-") + QUuid::createUuid().toString(QUuid::Id128);
    DemoShop shop(QStringLiteral("spieler"), passwort);
    ASSERT_GT(shop.port(), 0);

    // The sample template as delivered, pointed at this shop's port.
    env.installProgramData(QStringLiteral("Script"));
    const QString vorlage = env.path(QStringLiteral("Script/Demoshop.vks"));
    const IoValue<QString> text = TextFile::readText(vorlage);
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    // The replacement below would change nothing, without any error, if the template named another
    // address. The run would then fail much later, waiting for a ticket.
    ASSERT_TRUE(text.value.contains(QStringLiteral("127.0.0.1:8077")));
    ASSERT_TRUE(TextFile::writeText(vorlage, QString(text.value).replace(QStringLiteral("127.0.0.1:8077"),
                                                                         QStringLiteral("127.0.0.1:%1").arg(shop.port())))
                    .ok);

    Fixtures::writeHistory(env.path(QStringLiteral("ZahlenTir7.dat")), {{QDate(2026, 12, 12), {1, 2, 3, 4, 5, 6, 7, 4}}});
    {
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"), QStringLiteral("Settings"));
        key.writeString(QStringLiteral("Path"), qEnvironmentVariable("ZAHLORAK_BIN_DIR"));
    }

    TForm1 form;
    verdrahten(form);
    auto* abgabe = form.findChild<TippAbgabe*>();
    ASSERT_NE(abgabe, nullptr);
    qint64 pid = 0;
    PagorexStart::TAufruf gestartet;
    // Wraps the real start: it notes the call and the process id and passes the result on
    // unchanged. After a failure pid stays 0, which is asserted once the click has returned.
    abgabe->starten = [&](const PagorexStart::TAufruf& aufruf) {
        gestartet = aufruf;
        const IoValue<qint64> r = PagorexStart::Starten(aufruf);
        if (r) pid = r.value;
        return r;
    };
    form.show();
    QApplication::processEvents();
    // Keys are row numbers counted from 1. The rows left out here have to reach the shop empty.
    const std::map<int, TTippTexte> tipps = {
        {1, {"3", "17", "22", "31", "40", "45", "49"}},
        {2, {"1", "2", "3", "4", "5", "6", "7"}},
        {5, {"9", "18", "27", "36", "44", "46", "48"}},
    };
    for (const auto& [r, felder] : tipps) form.sitzung().setTippFelder(r, felder);

    // The player in the chooser: the proposed template, login and password.
    bool gewaehlt = false;
    // The click on the hand-off button returns only after the modal chooser has closed, so the
    // player has to act from inside the dialog's event loop. The timer looks for the dialog every
    // 50 ms.
    QTimer spieler;
    spieler.setInterval(50);
    QObject::connect(&spieler, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TVKSForm*>(QApplication::activeModalWidget());
        // Ticks before the chooser is up find no such dialog; the flag keeps later ticks from
        // filling it a second time.
        if (!dialog || gewaehlt) return;
        gewaehlt = true;
        EXPECT_EQ(dialog->skriptAuswahl()->currentText(), vorlage);
        dialog->feld(QStringLiteral("TEXT1"))->setText(QStringLiteral("spieler"));
        dialog->feld(QStringLiteral("TEXT2"))->setText(passwort);
        dialog->okKnopf()->click();
    });
    spieler.start();
    form.lottotippSeite()->knoepfe().abgeben->click();
    spieler.stop();
    ASSERT_TRUE(gewaehlt);
    ASSERT_GT(pid, 0) << dialoge.messages.join(u'|').toStdString();

    // Until Pagorex has taken the password out, its environment still holds it.
    const auto ohnePasswort = [&](const char* wo, bool auchUmgebung) {
        // The process tree is read anew on each call, so helpers started in the meantime are
        // covered.
        for (qint64 p : mitNachkommen(pid)) {
            for (const QByteArray& teil : procFeld(p, "cmdline")) {
                EXPECT_FALSE(teil.contains(passwort.toUtf8())) << wo << ": command line of " << p;
            }
            if (!auchUmgebung) continue;
            for (const QByteArray& teil : procFeld(p, "environ")) {
                EXPECT_FALSE(teil.contains(passwort.toUtf8())) << wo << ": environment of " << p;
            }
        }
    };
    // The program and six arguments, the last one empty, make seven entries; the closing NUL adds
    // an eighth. mid(1, 6) leaves out the program and that extra one.
    const QList<QByteArray> befehlszeile = procFeld(pid, "cmdline");
    ASSERT_GE(befehlszeile.size(), 7);
    EXPECT_EQ(befehlszeile.mid(1, 6),
              (QList<QByteArray>{"START", QFile::encodeName(gestartet.argumente.value(1)), "0", "spieler", "0", ""}));
    ohnePasswort("at start", false);
    // Nor does it sit in a file: the filled script leaves TEXT2 to Pagorex, the settings hold it encrypted.
    EXPECT_FALSE(TextFile::readText(gestartet.argumente.value(1)).value.contains(passwort));
    const QString einstellungen = TextFile::readText(env.configDir() + QStringLiteral("Valdrup/Wevrin.ini")).value;
    EXPECT_TRUE(einstellungen.contains(QStringLiteral("Tirelo7Text2=\"sodium-secretbox:"))) << einstellungen.toStdString();
    EXPECT_FALSE(einstellungen.contains(passwort));

    // Asks the shop repeatedly for up to two minutes. The outcome is asserted only after Pagorex
    // has been told to end, because a failed ASSERT leaves the test at once and would leave the
    // process running.
    const bool gekauft = QTest::qWaitFor([&] { return !shop.bestellungen().value(QStringLiteral("scheine")).toArray().isEmpty(); }, 120000);
    // Has to be taken before the signal, while the tree still exists. More than one process shows
    // that the environment check below reaches the children too.
    const QList<qint64> prozesse = mitNachkommen(pid);
    EXPECT_GT(prozesse.size(), 1) << "the browser engine's processes";
    ohnePasswort("after the run", true);
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([pid] { return !laeuft(pid); }, 30000));
    ASSERT_TRUE(gekauft) << "the shop received no ticket";

    // Fetched again now that Pagorex has ended; exactly one login and one ticket rule out a
    // repeated submission.
    const QJsonObject bestellungen = shop.bestellungen();
    const QJsonArray anmeldungen = bestellungen.value(QStringLiteral("anmeldungen")).toArray();
    ASSERT_EQ(anmeldungen.size(), 1);
    EXPECT_EQ(anmeldungen[0].toObject().value(QStringLiteral("benutzer")).toString(), QStringLiteral("spieler"));
    EXPECT_TRUE(anmeldungen[0].toObject().value(QStringLiteral("erfolgreich")).toBool());

    const QJsonArray scheine = bestellungen.value(QStringLiteral("scheine")).toArray();
    ASSERT_EQ(scheine.size(), 1);
    const QJsonArray reihen = scheine[0].toObject().value(QStringLiteral("tipps")).toArray();
    ASSERT_EQ(reihen.size(), 12);
    for (int r = 1; r <= 12; ++r) {
        const QJsonArray reihe = reihen[r - 1].toArray();
        ASSERT_EQ(reihe.size(), 7);
        for (int p = 1; p <= 7; ++p) {
            // Rows and numbers count from 1, the arrays from 0: row 5, number 1 is reihen[4][0]
            // and must be "9". Row 3 is not in the map, so its seven numbers must be empty
            // strings.
            const QString erwartet = tipps.count(r) ? tipps.at(r)[p - 1] : QString();
            EXPECT_EQ(reihe[p - 1].toString(), erwartet) << "row " << r << ", number " << p;
        }
    }
    // The test never touches the extra games or draw days, so all five options must arrive as
    // NEIN.
    const QJsonObject optionen = scheine[0].toObject().value(QStringLiteral("optionen")).toObject();
    for (const char* name : {"samstag", "mittwoch", "spiel77", "super6", "gluecksspirale"}) {
        EXPECT_EQ(optionen.value(QLatin1String(name)).toString(), QStringLiteral("NEIN")) << name;
    }
}
