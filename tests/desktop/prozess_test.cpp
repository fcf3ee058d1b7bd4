/*
 * Runs the programs from the build folder and judges them by exit code, output and the files they
 * leave. A table of command lines covers what is answered on the terminal. The remaining tests
 * start a program in a portable folder, wait until it is up, end it with a signal and then read
 * its settings or data. That order matters, because the files are checked for what the program
 * writes by the time it has closed.
 */
#include "tests/desktop/programmlauf.h"
#include "tests/support/fixtures.h"

#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

struct Aufruf {
    const char* name;
    const char* programm;
    QStringList argumente;
    // When true, the program runs with no display to connect to. For help and version this shows
    // that they are answered without opening a window.
    bool ohneAnzeige;
    int ergebnis;
    const char* ausgabe;  // in standard output, or standard error when it failed
};
// GoogleTest finds this by argument type and prints the name in its messages in place of the raw
// bytes of the struct.
void PrintTo(const Aufruf& a, std::ostream* os) { *os << a.name; }

// The exit codes follow one pattern: 0 for an answer, 2 for a command line that makes no sense, 1
// when no window can be opened.
const Aufruf kAufrufe[] = {
    {"Tirelo7Help", "Tirelo7", {"--help"}, true, 0, "Usage: Tirelo7 [FILE.vlt]"},
    {"Tirelo7ShortHelp", "Tirelo7", {"-h"}, true, 0, "Usage: Tirelo7 [FILE.vlt]"},
    {"Tirelo7Version", "Tirelo7", {"--version"}, true, 0, "Tirelo7 1.3\n"},
    {"Tirelo7UnknownOption", "Tirelo7", {"--bunt"}, false, 2, "Tirelo7: unknown option '--bunt'\n"},
    {"Tirelo7TwoFiles", "Tirelo7", {"a.vlt", "b.vlt"}, false, 2, "one tip file at a time"},
    {"Tirelo7WithoutDisplay", "Tirelo7", {}, true, 1, "Tirelo7: cannot open a window: "},
    {"PagorexHelp", "Pagorex", {"--help"}, true, 0, "Usage: Pagorex [START SCRIPT | SCRIPT.VKS]"},
    {"PagorexVersion", "Pagorex", {"-v"}, true, 0, "Pagorex 1.3\n"},
    {"PagorexWithoutDisplay", "Pagorex", {}, true, 1, "Pagorex: cannot open a window: "},
};

class Aufrufe : public ::testing::TestWithParam<Aufruf> {};

}  // namespace

TEST_P(Aufrufe, AnswerOnTheTerminal) {
    const Aufruf& a = GetParam();
    Benutzer benutzer;
    if (a.ohneAnzeige) {
        // On the window system a user has without a desktop: none.
        benutzer.umgebung().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        benutzer.umgebung().remove(QStringLiteral("DISPLAY"));
        benutzer.umgebung().remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    QProcess& lauf = benutzer.laufen(gebaut(QString::fromLatin1(a.programm)), a.argumente);
    const QString aus = QString::fromLocal8Bit(lauf.readAllStandardOutput());
    const QString fehler = QString::fromLocal8Bit(lauf.readAllStandardError());
    // The exit code means something only after a normal exit, so this is checked first.
    EXPECT_EQ(lauf.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lauf.exitCode(), a.ergebnis) << qPrintable(aus + fehler);
    // Answers belong on standard output and complaints on standard error, so the text must be in
    // the right stream, not just in either.
    EXPECT_TRUE((a.ergebnis == 0 ? aus : fehler).contains(QString::fromUtf8(a.ausgabe))) << qPrintable(aus + fehler);
    if (a.ergebnis == 0) EXPECT_TRUE(fehler.isEmpty()) << qPrintable(fehler);
    if (a.ergebnis == 1) EXPECT_EQ(fehler.count(QLatin1Char('\n')), 1) << "one line: " << qPrintable(fehler);
}

// The names become parts of the test names, so in the table they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kommandozeile, Aufrufe, ::testing::ValuesIn(kAufrufe),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Tirelo7 in a portable folder.
class Tirelo7Lauf : public ::testing::Test {
protected:
    // Set in the constructor, before a test can start a process, since each process gets its
    // environment at the start. Settings stay in the config folder; only heim() is the portable
    // one.
    Tirelo7Lauf() { benutzer.umgebung().insert(QStringLiteral("TIRELO7_HOME"), heim()); }
    QString heim() const { return benutzer.ordner(QStringLiteral("home")); }
    QString einstellungen() const { return benutzer.einstellungen() + "Tirelo7.ini"; }
    // The program holds the settings folder.
    QProcess& gestartet() {
        QProcess& p = benutzer.starten(gebaut(QStringLiteral("Tirelo7")));
        // The ASSERT macros return without a value and cannot stand in a function that returns a
        // reference, hence EXPECT.
        EXPECT_TRUE(erscheint(benutzer.einstellungen() + "Tirelo7.lock")) << qPrintable(ausgabe(p));
        return p;
    }

    Benutzer benutzer;
};

}  // namespace

TEST_F(Tirelo7Lauf, ASecondStartHandsItsTipFileToTheRunningWindow) {
    Fixtures::writeBytes(heim() + "ZahlenTir7.dat", {});  // no question at start
    QProcess& erster = gestartet();
    const QString tipps = heim() + "Mittwoch.vlt";
    // Two tips of seven numbers make fourteen fields: the first line fills Edit1 to Edit7, the
    // second begins at Edit8 with 8 and ends at Edit14 with 49.
    Fixtures::writeBytes(tipps, "1,2,3,4,5,6,7\r\n8,13,21,34,40,44,49\r\n");
    QProcess& zweiter = benutzer.laufen(gebaut(QStringLiteral("Tirelo7")), {tipps});
    EXPECT_EQ(zweiter.exitCode(), 0) << qPrintable(ausgabe(zweiter));
    // The second start has handed over its file and gone; it must not have taken the place of the
    // first.
    EXPECT_EQ(erster.state(), QProcess::Running);
    ASSERT_TRUE(beendet(erster, SIGTERM)) << qPrintable(ausgabe(erster));

    const QSettings ini(einstellungen(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Edit1")).toString(), QStringLiteral("1"));
    EXPECT_EQ(ini.value(QStringLiteral("Edit8")).toString(), QStringLiteral("8"));
    EXPECT_EQ(ini.value(QStringLiteral("Edit14")).toString(), QStringLiteral("49"));
}

class Tirelo7Signal : public Tirelo7Lauf, public ::testing::WithParamInterface<int> {};

TEST_P(Tirelo7Signal, ClosesLikeTheCloseCommand) {
    {
        // Stored when the block ends, before the program starts and reads it.
        QSettings ini(einstellungen(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Sprache"), 9);
    }
    QProcess& tirelo = gestartet();
    // Start-up has read the settings when it makes the missing history.
    ASSERT_TRUE(erscheint(heim() + "ZahlenTir7.dat")) << qPrintable(ausgabe(tirelo));
    ASSERT_TRUE(beendet(tirelo, GetParam())) << qPrintable(ausgabe(tirelo));
    const QSettings ini(einstellungen(), QSettings::IniFormat);
    // Closing writes the settings anew, so the 9 survives only if the program had read it and
    // wrote it back.
    EXPECT_EQ(ini.value(QStringLiteral("Sprache")).toInt(), 9);
    // Written whole at close, the window's height among them.
    EXPECT_GT(ini.value(QStringLiteral("height")).toInt(), 0);
}

// The parameter's name comes from strsignal(), which gives single words such as Terminated,
// Interrupt and Hangup here. A signal whose text has blanks would not make a valid test name.
INSTANTIATE_TEST_SUITE_P(Signale, Tirelo7Signal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(strsignal(info.param)); });

TEST(PagorexLauf, SigtermClosesLikeTheCloseCommand) {
    Benutzer benutzer;
    const QString heim = benutzer.ordner(QStringLiteral("home"));
    benutzer.umgebung().insert(QStringLiteral("PAGOREX_HOME"), heim);
    QProcess& pagorex = benutzer.starten(gebaut(QStringLiteral("Pagorex")));
    // The bus name shows that the window is made, so the signal meets a running program.
    ASSERT_TRUE(amBus(pagorex)) << qPrintable(ausgabe(pagorex));
    ASSERT_TRUE(beendet(pagorex, SIGTERM)) << qPrintable(ausgabe(pagorex));
    EXPECT_TRUE(QFileInfo::exists(heim + "Adressen.txt")) << "the address list is written at close";
    // Still unread at this point: the ausgabe() calls above are evaluated only when their
    // assertion fails.
    const QString fehler = QString::fromLocal8Bit(pagorex.readAllStandardError());
    EXPECT_FALSE(fehler.contains(QLatin1String("Init Parameters"))) << "no engine report at start: " << qPrintable(fehler);
}
