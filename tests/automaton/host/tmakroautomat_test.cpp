// The macro automaton on the program's core with a clock moved by hand: when
// slots come due, in which order they run, and the group files.
#include "automaton/host/tmakroautomat.h"

#include "automaton/host/tpagorexkern.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tscriptinterpreter.h"
#include "common/registrykey.h"
#include "common/textfile.h"
#include "tests/automaton/host/kernfixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

// Drives the macro automaton through a core whose clock moves only when a test advances it, so
// minutes of waiting pass in a loop. Most cases fill slots through setDatei(), call starten() and
// then sekunden(), which steps the clock, calls tick() and lists which file started in which
// second. A start is recognised by the interpreter going from idle to running, so a run must be
// ended before the next slot can show up. The rest check interval limits and group files, where
// six paths come before up to six intervals.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Slots count from 0 in the calls and from 1 in what the user sees, so setDatei(0, ...) fills the
// slot shown as "1:" in the status panel.
class AutomatTest : public KernFixture {
protected:
    TMakroautomat& automat() { return kern->automat(); }
    QString skript(const QString& name) {
        const QString pfad = env.path(name);
        // The script holds a single comment line, enough for a run that starts and soon ends by
        // itself. EXPECT is used because an ASSERT cannot return from a function with a result.
        EXPECT_TRUE(TextFile::writeLines(pfad, {QStringLiteral("// ") + name}));
        return pfad;
    }
    // Ends the active run the way a script ends: its lines run out.
    void laufBeenden() {
        // Ten ticks are an upper bound, so a script that hangs fails the test instead of looping
        // forever. Scripts ended here must be short; one that waits for a hundred ticks would not
        // finish.
        for (int i = 0; i < 10 && kern->interpreter().laeuft(); ++i) kern->interpreter().Tick();
        ASSERT_FALSE(kern->interpreter().laeuft());
    }
    // `sekunden` automaton ticks one second apart; the files started, each
    // with the second it started at. With `beenden` each run ends before the
    // next tick.
    QStringList sekunden(int sekunden, bool beenden = true) {
        QStringList gestartet;
        for (int s = 1; s <= sekunden; ++s) {
            clock.advanceMs(1000);
            // The state is taken before tick(), because only a change from idle to running counts
            // as a start. A run that was already active would otherwise be listed again in every
            // second.
            const bool vorher = kern->interpreter().laeuft();
            automat().tick();
            if (!vorher && kern->interpreter().laeuft()) {
                // The second counts from the start of this call, not of the test: "Eins.vks@1"
                // after an earlier sekunden(700) means the first tick of the new call.
                gestartet << QFileInfo(kern->interpreter().letzteSkriptdatei()).fileName() + QLatin1Char('@') +
                                 QString::number(s);
                if (beenden) laufBeenden();
            }
        }
        return gestartet;
    }
};

TEST_F(AutomatTest, SlotOneRunsAfterTenSecondsThenEveryInterval) {
    starte();
    automat().setDatei(0, skript(QStringLiteral("Eins.vks")));
    EXPECT_EQ(automat().intervall(0), 2) << "the interval field's default";
    automat().starten();
    EXPECT_EQ(ansicht.statusPanelText, QStringLiteral("Automat läuft"));
    EXPECT_TRUE(automat().timerAktiv());
    // The first run comes after 10 s, then one every 2 minutes: 10, 10 + 120 = 130 and 130 + 120 =
    // 250, which is the last tick of the call. The parentheses keep the macro from splitting the
    // list at its commas.
    EXPECT_EQ(sekunden(10 + 2 * 120), (QStringList{"Eins.vks@10", "Eins.vks@130", "Eins.vks@250"}));
    EXPECT_EQ(kern->letzteDatei(), env.path(QStringLiteral("Eins.vks"))) << "the script dialog holds the file";
}

TEST_F(AutomatTest, RunsOfTheAutomatonAreLoggedInTheProgramFolder) {
    starte();
    const QString pfad = env.path(QStringLiteral("Eins.vks"));
    ASSERT_TRUE(TextFile::writeLines(pfad, {QStringLiteral("SETTEXT1=x"), QStringLiteral("SETZAHL1=3")}));
    automat().setDatei(0, pfad);
    automat().starten();
    EXPECT_EQ(sekunden(10 + 120), (QStringList{"Eins.vks@10", "Eins.vks@130"}));
    // A run of the user's own is not the automaton's.
    ansicht.setScript({QStringLiteral("SETTEXT2=y")});
    kern->starteTest();
    laufBeenden();

    const auto log = TextFile::readLines(env.path(QString::fromLatin1(TPagorexKern::kAutomatLog)));
    ASSERT_TRUE(log) << log.error.toStdString();
    // Two automaton runs of two commands each give four lines. The user's SETTEXT2=y would have
    // been a fifth.
    ASSERT_EQ(log.value.size(), 4);
    EXPECT_TRUE(log.value.at(0).contains(QStringLiteral("\"line\":1,")) &&
                log.value.at(0).contains(QStringLiteral("\"command\":\"SETTEXT1=x\"")))
        << log.value.at(0).toStdString();
    // The run number tells the runs apart within one log file; the last line belongs to the start
    // at second 130.
    EXPECT_TRUE(log.value.at(3).contains(QStringLiteral("\"run\":2,"))) << log.value.at(3).toStdString();
}

TEST_F(AutomatTest, TheTickShowsTheCountdownsOfTheFilledSlots) {
    struct Fall {
        qint64 ms;
        QString status;
    };
    // The steps add up, since all three rows use the same automaton. From 10 s, slot 1 goes to 9,
    // then 1.4 s takes off one second (8) and 1.6 s takes off two (6). Slot 3 follows from 1200 in
    // the same way, and the empty slot 2 is left out of the text.
    const Fall faelle[] = {
        {1000, QStringLiteral("Automat läuft  ...    1:9   3:1199")},
        {1400, QStringLiteral("Automat läuft  ...    1:8   3:1198")},  // rounded down
        {1600, QStringLiteral("Automat läuft  ...    1:6   3:1196")},  // rounded up
    };
    starte();
    automat().setDatei(0, skript(QStringLiteral("Eins.vks")));
    automat().setDatei(2, skript(QStringLiteral("Drei.vks")));
    automat().starten();
    for (const Fall& fall : faelle) {
        clock.advanceMs(fall.ms);
        automat().tick();
        EXPECT_EQ(ansicht.statusPanelText, fall.status) << fall.ms;
    }
}

TEST_F(AutomatTest, SlotsDueDuringARunStartOneAfterAnotherInSlotOrder) {
    starte();
    automat().setDatei(0, skript(QStringLiteral("Eins.vks")));
    automat().setDatei(1, skript(QStringLiteral("Zwei.vks")));
    automat().starten();
    ansicht.setScript({"WARTEZEIT:100"});
    kern->starteTest();
    // The interpreter is not ticked here, so WARTEZEIT:100 stays active for all 700 automaton
    // ticks and blocks both slots.
    EXPECT_TRUE(sekunden(700).isEmpty()) << "nothing starts while a run is active";
    // A due slot keeps counting below zero while it waits, which is how it is still due once the
    // run is over.
    EXPECT_LT(automat().countdown(0), 0);
    EXPECT_LT(automat().countdown(1), 0);

    kern->stoppe();
    // With `beenden` false the run of slot 1 stays active, so the next call can show that slot 2
    // is held back although it is overdue too.
    EXPECT_EQ(sekunden(1, false), QStringList{"Eins.vks@1"});
    EXPECT_TRUE(sekunden(3, false).isEmpty()) << "slot 2 waits for the run of slot 1";
    laufBeenden();
    EXPECT_EQ(sekunden(1), QStringList{"Zwei.vks@1"});
    // Slot 1 was set back to 120 on the tick that started it and has counted four ticks since:
    // three during its own run and the one that started slot 2. Slot 2 has just been set back, so
    // it stands at the full 120.
    EXPECT_EQ(automat().countdown(0), 120 - 4);
    EXPECT_EQ(automat().countdown(1), 120);
}

TEST_F(AutomatTest, CommandLineStartsTheAutomatonLikeOk) {
    RegistryKey key(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));
    // The stored names count slots from 1. The 5 is in minutes, so the second run is due 300 s
    // after the first, at 310. Both values are written and synced before starte(), so that the
    // core can find them.
    key.writeString(QStringLiteral("Makro1Datei"), skript(QStringLiteral("Eins.vks")));
    key.writeInteger(QStringLiteral("Makro1"), 5);
    ASSERT_TRUE(key.sync());
    starte({QStringLiteral("/AUTOMAT")});
    kern->beimErstenZeigen();
    EXPECT_TRUE(automat().laeuft());
    EXPECT_EQ(ansicht.statusPanelText, QStringLiteral("Automat läuft"));
    EXPECT_FALSE(kern->interpreter().laeuft()) << "not at once";
    EXPECT_EQ(sekunden(10 + 300), (QStringList{"Eins.vks@10", "Eins.vks@310"}));
}

TEST_F(AutomatTest, AMissingSlotFileIsReportedAndTriedAgainAfterItsInterval) {
    starte();
    automat().setDatei(0, env.path(QStringLiteral("Weg.vks")));
    automat().starten();
    EXPECT_TRUE(sekunden(10 + 120).isEmpty());
    // One message for the try at second 10 and one for the try at 130. A failed start sets the
    // countdown back like a successful one, otherwise each further tick would bring another
    // message.
    EXPECT_EQ(dialogs.messages.size(), 2) << dialogs.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialogs.messages.value(0).contains(QLatin1String("Weg.vks")));
    EXPECT_EQ(automat().countdown(0), 120);
}

TEST_F(AutomatTest, AbortStopsTheAutomatonAndClearsTheStatusPanel) {
    starte();
    automat().setDatei(0, skript(QStringLiteral("Eins.vks")));
    automat().starten();
    automat().stoppen();
    EXPECT_FALSE(automat().laeuft());
    EXPECT_FALSE(automat().timerAktiv());
    EXPECT_EQ(ansicht.statusPanelText, QString());
    // The ticks come by hand and go well past the 10 s of slot 1, so this shows that tick() itself
    // starts nothing after stoppen(), not just that the timer is off.
    EXPECT_TRUE(sekunden(30).isEmpty());
}

TEST_F(AutomatTest, IntervalsStayBetweenTwoAndFourHundredEightyMinutes) {
    // Pairs of the value given and the value kept. Values outside the range move to the nearer
    // limit, so -5 becomes 2 and 481 becomes 480.
    const std::pair<int, int> faelle[] = {{0, 2}, {1, 2}, {2, 2}, {17, 17}, {480, 480}, {481, 480}, {-5, 2}};
    starte();
    for (const auto& [eingabe, erwartet] : faelle) {
        automat().setIntervall(3, eingabe);
        EXPECT_EQ(automat().intervall(3), erwartet) << eingabe;
    }
}

TEST_F(AutomatTest, AGroupFileKeepsTheSixPathsAndIntervals) {
    starte();
    for (int slot = 0; slot < TMakroautomat::kSlots; ++slot) {
        automat().setDatei(slot, QStringLiteral("/skripte/s%1.vks").arg(slot + 1));
        automat().setIntervall(slot, 10 * (slot + 1));
    }
    const QString datei = env.path(QStringLiteral("Gruppe.vsg"));
    ASSERT_TRUE(automat().speichereGruppe(datei));
    const auto zeilen = TextFile::readLines(datei);
    ASSERT_TRUE(zeilen);
    EXPECT_EQ(zeilen.value, (QStringList{"/skripte/s1.vks", "/skripte/s2.vks", "/skripte/s3.vks", "/skripte/s4.vks",
                                         "/skripte/s5.vks", "/skripte/s6.vks", "10", "20", "30", "40", "50", "60"}));

    for (int slot = 0; slot < TMakroautomat::kSlots; ++slot) {
        // Emptying the slots first makes the load prove itself: neither an empty path nor the
        // interval 2 occurs in the file, so values left over from above cannot pass the check.
        automat().setDatei(slot, QString());
        automat().setIntervall(slot, 2);
    }
    ASSERT_TRUE(automat().ladeGruppe(datei));
    for (int slot = 0; slot < TMakroautomat::kSlots; ++slot) {
        EXPECT_EQ(automat().datei(slot), QStringLiteral("/skripte/s%1.vks").arg(slot + 1));
        EXPECT_EQ(automat().intervall(slot), 10 * (slot + 1));
    }
}

TEST_F(AutomatTest, ATenLineGroupFileLeavesTheLastTwoIntervals) {
    starte();
    // 7 is neither the default nor in the file, so an interval that was kept can be told from one
    // that was reset to 2.
    for (int slot = 0; slot < TMakroautomat::kSlots; ++slot) automat().setIntervall(slot, 7);
    const QString datei = env.path(QStringLiteral("Kurz.vsg"));
    ASSERT_TRUE(TextFile::writeLines(datei, {"a.vks", "b.vks", "", "d.vks", "e.vks", "f.vks", "3", "4", "viele", "999"}));
    dialogs.answerFile(datei);
    automat().gruppeLaden();
    EXPECT_EQ(dialogs.lastFilter, QStringLiteral("Valdrups Klick Script|*.vsg"));
    const QStringList dateien{"a.vks", "b.vks", "", "d.vks", "e.vks", "f.vks"};
    const int intervalle[] = {3, 4, 7, 480, 7, 7};  // not a number keeps; too large stops at the limit
    for (int slot = 0; slot < TMakroautomat::kSlots; ++slot) {
        EXPECT_EQ(automat().datei(slot), dateien.at(slot)) << slot;
        EXPECT_EQ(automat().intervall(slot), intervalle[slot]) << slot;
    }
}

}  // namespace
