// The program's core on the in-memory window: what a remote control, the
// recorder and the window's commands reach through it.
#include "automaton/host/tpagorexkern.h"

#include "automaton/host/tmakroautomat.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/registrykey.h"
#include "common/textfile.h"
#include "tests/automaton/host/kernfixture.h"

#include <QDir>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

// Exercises the core through the calls a window or remote control would make and reads the results
// from the in-memory window, the signals and the settings. Scripts are put into the editor and
// begun with starteTest(), or started from a file, and then advance by one ticks() step at a time,
// so the state between two lines can be checked. Command-line arguments go to starte() but take
// effect only in beimErstenZeigen(), which has to follow.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class KernTest : public DeutscherKernFixture {
protected:
    QString skript(const QString& name, const QStringList& zeilen) {
        const QString pfad = env.path(name);
        EXPECT_TRUE(TextFile::writeLines(pfad, zeilen));
        return pfad;
    }
    // Runs no timer: each step is one direct Tick() of the interpreter, which handles one line in
    // the scripts used here.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) kern->interpreter().Tick();
    }
};

TEST_F(KernTest, VariablesReadAsTextAndChangesAreSignalled) {
    starte();
    QSignalSpy geaendert(kern.get(), &TPagorexKern::variableGeaendert);
    // The decimal comma is the German form, and variable() gives the number back in the same form.
    ansicht.setScript({"SETTEXT1=Tipp", "SETZAHL2=2,5"});
    kern->starteTest();
    ticks(2);
    EXPECT_EQ(kern->variable(QStringLiteral("TEXT1")), QStringLiteral("Tipp"));
    EXPECT_EQ(kern->variable(QStringLiteral("TEXT2")), QString());
    EXPECT_EQ(kern->variable(QStringLiteral("ZAHL1")), QStringLiteral("0"));
    EXPECT_EQ(kern->variable(QStringLiteral("ZAHL2")), QStringLiteral("2,5"));
    // A name that is not known reads as empty, just like a text variable that is not set, while an
    // unset number reads as "0".
    EXPECT_EQ(kern->variable(QStringLiteral("text1")), QString()) << "names are upper case";
    ASSERT_EQ(geaendert.size(), 2);
    EXPECT_EQ(geaendert.at(0).at(0).toString(), QStringLiteral("TEXT1"));
    EXPECT_EQ(geaendert.at(1).at(0).toString(), QStringLiteral("ZAHL2"));
}

TEST_F(KernTest, TestAndStopApplyOnlyWhenTheyFit) {
    starte();
    ansicht.setScript({"WARTEZEIT:100"});
    // Stopping without a run must not touch the editor, since a stop normally puts back the text
    // the run began with.
    kern->stoppe();
    EXPECT_FALSE(kern->interpreter().laeuft()) << "STOPP without a run";
    EXPECT_EQ(ansicht.script(), QStringList{"WARTEZEIT:100"});

    kern->starteTest();
    ASSERT_TRUE(kern->interpreter().laeuft());
    ticks(1);
    // The run counts down in the editor itself, so its text changes while the script waits. That
    // is why stoppe() below has to bring back WARTEZEIT:100.
    EXPECT_EQ(ansicht.script(), QStringList{"WARTEZEIT:99"});
    kern->starteTest();
    EXPECT_TRUE(kern->interpreter().laeuft()) << "TEST during a run";
    EXPECT_EQ(ansicht.script(), QStringList{"WARTEZEIT:99"}) << "TEST during a run leaves the editor alone";

    kern->stoppe();
    EXPECT_FALSE(kern->interpreter().laeuft());
    EXPECT_EQ(ansicht.script(), QStringList{"WARTEZEIT:100"});
}

TEST_F(KernTest, StartingAFileRemembersItAndQuitClosesThroughTheWindow) {
    starte();
    const QString datei = skript(QStringLiteral("lauf.vks"), {"// eins"});
    EXPECT_TRUE(kern->starteSkript(datei));
    EXPECT_TRUE(kern->interpreter().laeuft());
    EXPECT_EQ(kern->letzteDatei(), datei);
    EXPECT_EQ(ansicht.caption, QStringLiteral("lauf.vks +++ "));
    // A failed start answers false and shows one message.
    EXPECT_FALSE(kern->starteSkript(env.path(QStringLiteral("fehlt.vks"))));
    EXPECT_EQ(dialogs.messages.size(), 1);

    kern->beenden();
    // The open boxes are closed before the window; the list is compared in full, so a change of
    // order fails.
    EXPECT_EQ(ansicht.log, (QStringList{"close boxes", "close"}));
}

TEST_F(KernTest, SwitchesStartAsDesignedAndFollowScriptsAndTheSetting) {
    {
        // The setting has the opposite sense of the switch: RIGHT false makes rechteTaste() true.
        // It is written before starte(), because the core takes its start value from it.
        RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
        key.writeBool(QStringLiteral("RIGHT"), false);
        key.sync();
    }
    starte();
    EXPECT_TRUE(kern->mausabbruch());
    EXPECT_FALSE(kern->popupsperre());
    EXPECT_TRUE(kern->rechteTaste()) << "a left-handed mouse clicks with the right button";

    QSignalSpy schalter(kern.get(), &TPagorexKern::schalterGeaendert);
    ansicht.setScript({"KEINABBRUCH", "POPUPON", "RIGHTBUTTONOFF", "RIGHTBUTTONOFF"});
    kern->starteTest();
    ticks(4);
    // Each script line is one tick. The first three change a switch and signal it; the second
    // RIGHTBUTTONOFF finds the switch already off, hence three signals and not four. Switching the
    // right button off also turned the setting to true.
    EXPECT_FALSE(kern->mausabbruch());
    EXPECT_TRUE(kern->popupsperre());
    EXPECT_FALSE(kern->rechteTaste());
    EXPECT_TRUE(kern->einstellungen().right);
    EXPECT_EQ(schalter.size(), 3) << "a switch set to what it is changes nothing";

    kern->setRechteTaste(true);
    EXPECT_FALSE(kern->einstellungen().right);
    EXPECT_EQ(schalter.size(), 4);
    // The first showing puts the abort and popup switches back to their start values, although the
    // script had changed both. The right button was set to true just above, so that a reset would
    // be seen.
    kern->beimErstenZeigen();
    EXPECT_TRUE(kern->mausabbruch());
    EXPECT_FALSE(kern->popupsperre());
    EXPECT_TRUE(kern->rechteTaste()) << "the first showing leaves the mouse buttons as they are";
}

TEST_F(KernTest, GoWhileRecordingTurnsTheLastLineIntoTheAddress) {
    starte();
    QSignalSpy aufnahme(kern.get(), &TPagorexKern::aufnahmeGeaendert);
    ansicht.setScript({"1;10;10", "2;300;700"});
    kern->go(QStringLiteral("http://127.0.0.1/eins.html"));
    // Without recording, go() only navigates and leaves the editor as it is.
    EXPECT_EQ(ansicht.script(), (QStringList{"1;10;10", "2;300;700"}));

    kern->setAufnahme(true);
    // The second call changes nothing and sends no signal, which is why the spy below counts one.
    kern->setAufnahme(true);
    kern->go(QStringLiteral("http://127.0.0.1/zwei.html"));
    // The address replaces 2;300;700 instead of being added after it, so the script still has two
    // lines.
    EXPECT_EQ(ansicht.script(), (QStringList{"1;10;10", "http://127.0.0.1/zwei.html"}));
    EXPECT_EQ(ansicht.navigations, (QStringList{"http://127.0.0.1/eins.html", "http://127.0.0.1/zwei.html"}));
    EXPECT_EQ(aufnahme.size(), 1);

    ansicht.setScript({});
    kern->go(QStringLiteral("http://127.0.0.1/drei.html"));
    EXPECT_TRUE(ansicht.script().isEmpty()) << "an empty editor gets no line";
}

TEST_F(KernTest, CommandLineRunsWhenTheWindowIsFirstShown) {
    const QString datei = skript(QStringLiteral("Lauf.vks"), {"// eins"});
    // The third argument becomes ZAHL1 and the fourth TEXT1, as the checks at the end show.
    starte({QStringLiteral("START"), datei, QStringLiteral("3"), QStringLiteral("Wort")});
    EXPECT_FALSE(kern->interpreter().laeuft());
    kern->startseiteOeffnen();
    EXPECT_TRUE(ansicht.navigations.isEmpty()) << "a script on the command line opens no start page";
    kern->beimErstenZeigen();
    EXPECT_TRUE(kern->interpreter().laeuft());
    EXPECT_EQ(kern->zustand().TEXT1, QStringLiteral("Wort"));
    EXPECT_EQ(kern->zustand().ZAHL1, 3);
    // No tick has happened yet, so the timer still has the special interval for the first tick
    // after a start.
    EXPECT_EQ(kern->interpreter().timerIntervall(), TScriptInterpreter::kErsterTickNachStart);
}

TEST_F(KernTest, TheHandOffPasswordIsMaskedUntilAScriptSetsTEXT2) {
    const QString datei = skript(QStringLiteral("Shop.vks"), {"SETTEXT1=Login", "SETTEXT2=neu", "ENDE"});
    // The fourth argument is the first value of TEXT1, the sixth that of TEXT2. The script
    // overwrites "max" with "Login" on its first tick.
    starte({QStringLiteral("START"), datei, QStringLiteral("0"), QStringLiteral("max"), QStringLiteral("0"),
            QStringLiteral("Geheim99")});
    kern->beimErstenZeigen();
    ASSERT_EQ(kern->zustand().TEXT2, QStringLiteral("Geheim99"));
    kern->interpreter().Tick();
    // The mask hangs on where the value came from, not on the variable: once the script sets TEXT2
    // itself, the label shows it in clear. The four stars do not give away the length, as the
    // password has eight characters.
    EXPECT_EQ(ansicht.statusLabel, QStringLiteral("T1:Login  T2:****  Z1:0  Z2:0"));
    kern->interpreter().Tick();
    EXPECT_EQ(ansicht.statusLabel, QStringLiteral("T1:Login  T2:neu  Z1:0  Z2:0"));
}

TEST_F(KernTest, WithoutArgumentsTheStartPageOpensAndTheAutomatonStartsOnlyWhenAsked) {
    starte();
    kern->startseiteOeffnen();
    EXPECT_EQ(ansicht.navigations, QStringList{"about:blank"});
    kern->beimErstenZeigen();
    EXPECT_FALSE(kern->automat().laeuft());

    // A second starte() begins again with other arguments; the automaton must not run before this,
    // or the check after it would prove nothing.
    starte({QStringLiteral("/AUTOMAT")});
    kern->beimErstenZeigen();
    EXPECT_TRUE(kern->automat().laeuft());
    EXPECT_EQ(ansicht.statusPanelText, QStringLiteral("Automat läuft"));
    EXPECT_FALSE(kern->interpreter().laeuft());
}

TEST_F(KernTest, ClosingWritesTheAddressListOnce) {
    starte();
    EXPECT_TRUE(kern->favoritSpeichern(QStringLiteral("http://example.org/neu")));
    // Addresses are compared without regard to case, so this one counts as already there and is
    // not added.
    EXPECT_FALSE(kern->favoritSpeichern(QStringLiteral("HTTP://EXAMPLE.ORG/NEU")));
    kern->schliessen();
    const auto adressen = TextFile::readLines(env.path(QStringLiteral("Adressen.txt")));
    ASSERT_TRUE(adressen);
    EXPECT_EQ(adressen.value, TAdressliste::vorgaben() + QStringList{"http://example.org/neu"});

    // The file is removed so that a second write would be visible by its return.
    QFile::remove(env.path(QStringLiteral("Adressen.txt")));
    kern->schliessen();
    EXPECT_FALSE(QFile::exists(env.path(QStringLiteral("Adressen.txt")))) << "only the first close writes";
}

}  // namespace
