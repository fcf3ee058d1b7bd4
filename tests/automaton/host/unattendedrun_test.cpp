// `Pagorex --run` and `Pagorex --check` as cron, a systemd timer or CI call
// them: the built program against the loopback fixture site, with its exit
// status, its standard error and its log.
#include "tests/automaton/host/fixtureserver.h"
#include "tests/desktop/programmlauf.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

// Runs the built program as a separate process and judges it from outside by exit status, standard
// error, log and the files its scripts write. skript() puts a script into the home folder of a
// test user, pagorex() runs the program and keeps its output in `aus` and `fehler`, and log()
// reads the log back as JSON objects. Status 0 stands for a run or check that went through, 1 for
// one that failed and 2 for a call that was wrong. Reported line numbers are those of the script
// file, counted from 1.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Searched for in process data, log and error output, so it must not occur in the script itself,
// which only says [TEXT2].
const char* const kGeheim = "Geheim-7731";

// The process and every process it started, and they in turn.
QStringList mitNachkommen(const QString& pid) {
    // Maps each process to its parent, both as text. It is a snapshot: processes started later are
    // missing from it.
    QHash<QString, QString> eltern;
    for (const QString& eintrag : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile status(QStringLiteral("/proc/") + eintrag + QStringLiteral("/status"));
        // Entries in /proc that are not processes have no status file, and a process may end
        // between listing and opening.
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& zeile : status.readAll().split('\n')) {
            if (zeile.startsWith("PPid:")) eltern.insert(eintrag, QString::fromLatin1(zeile.mid(5).trimmed()));
        }
    }
    QStringList alle{pid};
    // The list grows while it is walked, which reaches every generation: children of entry 0 are
    // appended and later looked up themselves. The size is read anew each round, and an index
    // stays valid when the list has to move its memory.
    for (int i = 0; i < alle.size(); ++i) {
        for (auto it = eltern.cbegin(); it != eltern.cend(); ++it) {
            if (it.value() == alle.at(i)) alle << it.key();
        }
    }
    return alle;
}

class UnbeaufsichtigtTest : public ::testing::Test {
protected:
    UnbeaufsichtigtTest() {
        // The page has what the scripts look for: a number between <b> and </b> after "Preis", and
        // a form with a text field and a password field.
        server.page(QStringLiteral("anmeldung.html"),
                    QStringLiteral("<html><body><p>Preis: <b>42</b> Euro</p>"
                                   "<form name=\"anmeldung\" action=\"willkommen.html\">"
                                   "<input name=\"name\"><input name=\"pass\" type=\"password\"></form>"
                                   "</body></html>"));
    }
    QString skript(const QString& name, const QStringList& zeilen) {
        const QString pfad = benutzer.ordner(QStringLiteral("home")) + name;
        // Lines end in CR LF, the last one too, so a script of three lines does not end in the
        // middle of a line.
        Fixtures::writeBytes(pfad, zeilen.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        return pfad;
    }
    QString pfad(const QString& name) const { return benutzer.ordner(QStringLiteral("home")) + name; }
    // On a machine with no display at all.
    void ohneAnzeige() {
        // Naming xcb and removing both display variables means that the program could not open a
        // window even if it tried. A run that succeeds here does not depend on a display inherited
        // from the machine.
        benutzer.umgebung().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        benutzer.umgebung().remove(QStringLiteral("DISPLAY"));
        benutzer.umgebung().remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    QProcess& pagorex(const QStringList& argumente) {
        QProcess& p = benutzer.laufen(gebaut(QStringLiteral("Pagorex")), argumente);
        // Reading empties the process's buffers, so tests have to use `aus` and `fehler`
        // afterwards. Both are overwritten by the next call.
        aus = QString::fromLocal8Bit(p.readAllStandardOutput());
        fehler = QString::fromLocal8Bit(p.readAllStandardError());
        return p;
    }
    std::vector<QJsonObject> log(const QString& datei) {
        std::vector<QJsonObject> zeilen;
        for (const QByteArray& zeile : Fixtures::fileBytes(datei).split('\n')) {
            // The newline at the end of the log leaves an empty last piece. A line that is not
            // JSON becomes an empty object and fails the checks on its values.
            if (!zeile.isEmpty()) zeilen.push_back(QJsonDocument::fromJson(zeile).object());
        }
        return zeilen;
    }

    FixtureServer& server = FixtureServer::shared();
    Benutzer benutzer;
    QString aus, fehler;
};

TEST_F(UnbeaufsichtigtTest, APassingScriptExitsZeroWithoutADisplayAndLogsWhatRan) {
    ohneAnzeige();
    const QString datei = skript(QStringLiteral("lesen.vks"),
                                 {"READYON", server.url("anmeldung.html"), "FORM:anmeldung,name,[TEXT1]",
                                  "SUCHE:Preis", "SETTEXT1=gefunden", "SETTEXT1=fehlt", "SUCHEZAHL1:Preis",
                                  "<b>", "</b>", "SAVEDATENZEILE:" + pfad("daten.txt") + ";[TEXT1] [ZAHL1]"});
    QProcess& p = pagorex({"--run", "--headless", datei, "--log", pfad("lauf.jsonl"), "--set", "TEXT1=Anna"});
    EXPECT_EQ(p.exitCode(), 0) << qPrintable(fehler);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(aus.isEmpty()) << qPrintable(aus);
    EXPECT_TRUE(fehler.isEmpty()) << qPrintable(fehler);
    EXPECT_EQ(Fixtures::fileBytes(pfad("daten.txt")), QByteArray("gefunden 42\r\n"));

    // SUCHE: dropped line 6, the reader took its marker lines 8 and 9.
    const auto eintraege = log(pfad("lauf.jsonl"));
    const std::vector<int> zeilen{1, 2, 3, 4, 5, 7, 10};
    ASSERT_EQ(eintraege.size(), zeilen.size()) << Fixtures::fileBytes(pfad("lauf.jsonl")).constData();
    const QStringList skriptZeilen = QString::fromUtf8(Fixtures::fileBytes(datei)).split(QStringLiteral("\r\n"));
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const QJsonObject& e = eintraege.at(i);
        EXPECT_EQ(e.value("line").toInt(), zeilen.at(i));
        // Each record is compared with the line as it stands in the file, so the numbers must hold
        // even though the run drops lines. Numbers count from 1 and the list from 0, hence the 1
        // taken off.
        EXPECT_EQ(e.value("command").toString(), skriptZeilen.at(zeilen.at(i) - 1));
        EXPECT_EQ(e.value("outcome").toString(), "ok");
        EXPECT_EQ(e.value("file").toString(), datei);
        EXPECT_TRUE(QDateTime::fromString(e.value("time").toString(), Qt::ISODateWithMs).isValid());
    }
    EXPECT_EQ(eintraege.at(4).value("changed").toObject().value("TEXT1").toString(), "gefunden");
    EXPECT_EQ(eintraege.at(5).value("changed").toObject().value("ZAHL1").toString(), "42");
}

TEST_F(UnbeaufsichtigtTest, AMissingFormFailsTheRunNamingItsLine) {
    const QString datei = skript(QStringLiteral("formular.vks"),
                                 {"READYON", server.url("anmeldung.html"), "// gleich kommt es", "WARTEZEIT:1",
                                  "SETZAHL1=1", "TIMERTEMPO:50", "FORM:bestellung,menge,3", "SETTEXT1=nie"});
    QProcess& p = pagorex({"--run", "--headless", datei});
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(aus.isEmpty()) << qPrintable(aus);
    // The box that would wait for a person is a line of its own.
    EXPECT_EQ(fehler, datei + ":7: message: Kann Formular bestellung nicht finden\n" + datei +
                          ":7: Kann Formular bestellung nicht finden\n    FORM:bestellung,menge,3\n");
}

TEST_F(UnbeaufsichtigtTest, ARunThatDoesNotFinishEndsAtItsTimeout) {
    const QString datei = skript(QStringLiteral("ewig.vks"), {"SETTEXT1=a", "WARTEZEIT:1000000", "SETTEXT1=b"});
    QProcess& p = pagorex({"--run", "--headless", "--timeout", "2", datei, "--log", pfad("ewig.jsonl")});
    EXPECT_EQ(p.exitCode(), 1);
    // The message quotes the line as written, with the full 1000000, not what is left of the wait.
    EXPECT_EQ(fehler, datei + ":2: timed out after 2 s at \"WARTEZEIT:1000000\"\n");
    // Only SETTEXT1=a has finished, so it is the only record; the interrupted wait is reported on
    // standard error instead.
    EXPECT_EQ(log(pfad("ewig.jsonl")).size(), 1u);
}

TEST_F(UnbeaufsichtigtTest, Text2ReachesThePageButNoLogNoErrorAndNoCommandLine) {
    benutzer.umgebung().insert(QStringLiteral("PAGOREX_TEXT2"), QString::fromLatin1(kGeheim));
    const QString datei = skript(
        QStringLiteral("passwort.vks"),
        {"READYON", server.url("anmeldung.html"), "FORM:anmeldung,pass,[TEXT2]", "SETTEXT1=[TEXT2]",
         "MELDUNG:Passwort [TEXT2]", "SAVEDATENZEILE:" + pfad("angekommen.txt") + ";[TEXT2]", "WARTEZEIT:50",
         "EXECFUNC:nichtDa([TEXT2]),javascript"});
    QProcess& p = benutzer.starten(gebaut(QStringLiteral("Pagorex")),
                                   {"--run", "--headless", datei, "--log", pfad("passwort.jsonl")});
    // While it runs, nothing a local user can read names the password.
    ASSERT_TRUE(erscheint(pfad("angekommen.txt")));
    const QStringList prozesse = mitNachkommen(QString::number(p.processId()));
    // Makes sure that the loop below also covers child processes and not the program alone.
    EXPECT_GT(prozesse.size(), 1) << "the engine's processes";
    for (const QString& pid : prozesse) {
        for (const char* datei : {"cmdline", "environ"}) {
            QFile f(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(datei)));
            // A process may have ended since the snapshot, or its file may not be readable; there
            // is nothing to search then.
            if (!f.open(QIODevice::ReadOnly)) continue;
            EXPECT_FALSE(f.readAll().contains(kGeheim)) << pid.toStdString() << " " << datei;
        }
    }
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString fehlerText = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(Fixtures::fileBytes(pfad("angekommen.txt")), QByteArray(kGeheim) + "\r\n") << "TEXT2 arrived";
    // The eight stars are not the length of the password, which has eleven characters.
    EXPECT_TRUE(fehlerText.contains(datei + ":5: message: Passwort ********\n")) << qPrintable(fehlerText);
    EXPECT_TRUE(fehlerText.contains(datei + ":8: Scriptfehler: nichtDa(********)\n")) << qPrintable(fehlerText);
    const QByteArray protokoll = Fixtures::fileBytes(pfad("passwort.jsonl"));
    // Without this, a log that was missing or empty would pass the next check.
    EXPECT_FALSE(protokoll.isEmpty());
    EXPECT_FALSE(protokoll.contains(kGeheim)) << protokoll.constData();
    EXPECT_FALSE(fehlerText.contains(QLatin1String(kGeheim))) << qPrintable(fehlerText);
}

TEST_F(UnbeaufsichtigtTest, CheckFindsATypoWithItsLine) {
    const QString falsch = skript(QStringLiteral("falsch.vks"), {"READYON", server.url("anmeldung.html"),
                                                                  "// Anmelden", "FORM:anmeldung,name,[TEXT1]",
                                                                  "SUCHE:Preis", "QUIT", "WARTZEIT:10", "QUIT"});
    QProcess& p = pagorex({"--check", falsch});
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(aus.isEmpty());
    // The check goes through the whole file: the typo stands after a QUIT and is still found. The
    // line number counts the comment as well.
    EXPECT_EQ(fehler, falsch + ":7: WARTZEIT: unknown, did you mean WARTEZEIT:?\n");

    const QString richtig = skript(QStringLiteral("richtig.vks"), {"READYON", "WARTEZEIT:10", "QUIT"});
    // This call refills `aus` and `fehler`, so the next line speaks of the correct script, not of
    // the faulty one.
    EXPECT_EQ(pagorex({"--check", richtig}).exitCode(), 0);
    EXPECT_TRUE(aus.isEmpty() && fehler.isEmpty()) << qPrintable(aus + fehler);
}

// One wrong call: `name` becomes part of the test's name, `argumente` may hold the placeholders DA
// and LOGORDNER, and `meldung` is the beginning of the expected error text.
struct Aufruffehler {
    const char* name;
    QStringList argumente;
    const char* meldung;
};
// Without it, GoogleTest would print a failing parameter as raw bytes.
void PrintTo(const Aufruffehler& a, std::ostream* os) { *os << a.name; }

class Aufruffehlerliste : public UnbeaufsichtigtTest, public ::testing::WithParamInterface<Aufruffehler> {};

// None of them opens a window or starts the engine; they answer at once.
TEST_P(Aufruffehlerliste, ExitTwoWithOneReason) {
    const QString vorhanden = skript(QStringLiteral("da.vks"), {"QUIT"});
    QStringList argumente = GetParam().argumente;
    // Replaces DA wherever it occurs inside an argument, so no other argument may contain it in
    // capitals. It comes before LOGORDNER, so that the folder's real path, put in afterwards, is
    // not searched for DA.
    argumente.replaceInStrings(QStringLiteral("DA"), vorhanden);
    argumente.replaceInStrings(QStringLiteral("LOGORDNER"), benutzer.ordner(QStringLiteral("home")));
    ohneAnzeige();
    QProcess& p = pagorex(argumente);
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(aus.isEmpty());
    // Only the beginning is compared, because some messages go on with the system's reason or a
    // path that changes from run to run.
    EXPECT_TRUE(fehler.startsWith(QString::fromUtf8(GetParam().meldung))) << qPrintable(fehler);
}

// A new row needs a name of its own made of letters and digits, since GoogleTest rejects
// duplicates and other characters. Rows without DA either lack a script on purpose or name one
// that cannot be read.
const Aufruffehler kAufruffehler[] = {
    {"NoScript", {"--run", "--headless"}, "Pagorex: one script file, please\n"},
    {"UnreadableScript", {"--run", "--headless", "/nirgends/x.vks"}, "Pagorex: cannot read /nirgends/x.vks: "},
    {"UnreadableScriptToCheck", {"--check", "/nirgends/x.vks"}, "Pagorex: cannot read /nirgends/x.vks: "},
    {"UnknownOption", {"--run", "--bunt", "DA"}, "Pagorex: Unknown option 'bunt'."},
    {"Text2OnTheCommandLine", {"--run", "DA", "--set", "TEXT2=x"}, "Pagorex: TEXT2 is a password"},
    {"UnknownVariable", {"--run", "DA", "--set", "TEXT3=x"}, "Pagorex: --set takes TEXT1=..., ZAHL1=... or ZAHL2=..."},
    {"NumberThatIsNone", {"--run", "DA", "--set", "ZAHL1=viele"}, "Pagorex: ZAHL1=viele is not a number"},
    {"BadTimeout", {"--run", "DA", "--timeout", "0"}, "Pagorex: --timeout takes a number of seconds greater than 0"},
    {"RunAndCheck", {"--run", "--check", "DA"}, "Pagorex: give either --run or --check"},
    {"LogInAFolderThatIsNot", {"--run", "--headless", "DA", "--log", "LOGORDNERfehlt/x.jsonl"},
     "Pagorex: cannot write the log "},
};

// Names each case after its row instead of a running number, so a failure reads .../BadTimeout and
// inserting a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Kommandozeile, Aufruffehlerliste, ::testing::ValuesIn(kAufruffehler),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
