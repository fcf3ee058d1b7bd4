// The macro window on the offscreen platform: its fields edit the
// automaton's slots, OK starts the automaton and Abort stops it.
#include "automaton/host/ui/tmakrofenster.h"

#include "automaton/host/tmakroautomat.h"
#include "automaton/host/tpagorexkern.h"
#include "common/textfile.h"
#include "tests/automaton/script/fakeansicht.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Operates the macro window's own widgets and checks the effect on the automaton behind it, or the
// other way round for a loaded group. Window, automaton and core are members of the fixture and
// refer to each other, so a field edited in the window can be read back from the automaton and the
// settings at once. File dialogs get their answer queued before the click that opens them. Showing
// the window blocks, so zeigenUnd() plans its action first and then lets the window run.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

class MakroFensterTest : public ::testing::Test {
protected:
    // Shows the window modally ("Automat") and does `tun` once it is up.
    void zeigenUnd(const std::function<void()>& tun) {
        // The call is queued before zeigen(), which returns only after the window has closed; its
        // event loop then runs the lambda. `tun` therefore has to close the window, as the clicks
        // on OK and Abort and reject() do. Capturing by reference works because this function is
        // still waiting in zeigen() at that time.
        QTimer::singleShot(0, &fenster, [&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.isVisible(); }, 5000));
            tun();
        });
        fenster.zeigen();
    }

    // The order matters: members are built from top to bottom and destroyed in reverse. The core
    // takes references to the three fakes and a path from `env`, `automat` refers into the core,
    // and the window refers to `automat`.
    TempEnvironment env;
    ScriptedDialogs dialogs;
    FakeAnsicht ansicht;
    FakeEingabe eingabe;
    FakeClock clock;
    TPagorexKern kern{ansicht, eingabe, clock, env.programDir()};
    TMakroautomat& automat = kern.automat();
    TMakroFenster fenster{automat};
};

TEST_F(MakroFensterTest, TheWindowShowsSixSlotsWithTheirDefaults) {
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Makroautomat"));
    for (int slot = 0; slot < TMakroFenster::kSlots; ++slot) {
        EXPECT_TRUE(fenster.datei(slot)->text().isEmpty());
        EXPECT_EQ(fenster.intervall(slot)->value(), 2);
        EXPECT_EQ(fenster.intervall(slot)->minimum(), 2);
        EXPECT_EQ(fenster.intervall(slot)->maximum(), 480);
    }
}

TEST_F(MakroFensterTest, TheFieldsEditTheSlots) {
    QTest::keyClicks(fenster.datei(1), QStringLiteral("/a/Zwei.vks"));
    fenster.intervall(1)->setValue(45);
    // No OK is needed: typing and setting the value are enough to reach the slot. The index is 1
    // on both sides, so a mix-up of the rows would show.
    EXPECT_EQ(automat.datei(1), QStringLiteral("/a/Zwei.vks"));
    EXPECT_EQ(automat.intervall(1), 45);
    EXPECT_EQ(kern.einstellungen().makroDatei[1], QStringLiteral("/a/Zwei.vks")) << "saved at close";

    dialogs.answerFile(env.path(QStringLiteral("Drei.vks")));
    fenster.waehlen(2)->click();
    EXPECT_EQ(fenster.datei(2)->text(), env.path(QStringLiteral("Drei.vks")));
    EXPECT_EQ(dialogs.lastFilter, QStringLiteral("Valdrups Klick Script|*.vks"));
}

TEST_F(MakroFensterTest, ALoadedGroupFillsTheFields) {
    const QString gruppe = env.path(QStringLiteral("G.vsg"));
    ASSERT_TRUE(TextFile::writeLines(gruppe, {"a.vks", "b.vks", "c.vks", "d.vks", "e.vks", "f.vks", "3", "4", "5",
                                              "6", "7", "8"}));
    dialogs.answerFile(gruppe);
    fenster.gruppeLaden()->click();
    EXPECT_EQ(fenster.datei(5)->text(), QStringLiteral("f.vks"));
    EXPECT_EQ(fenster.intervall(5)->value(), 8);

    const QString kopie = env.path(QStringLiteral("Kopie.vsg"));
    dialogs.answerFile(kopie);
    fenster.gruppeSpeichern()->click();
    // The filter texts for loading and saving a group differ, though both end in *.vsg.
    EXPECT_EQ(dialogs.lastFilter, QStringLiteral("Valdrups Script Gruppe|*.vsg"));
    EXPECT_EQ(TextFile::readLines(kopie).value, TextFile::readLines(gruppe).value);
}

TEST_F(MakroFensterTest, OkStartsTheAutomatonAndAbortStopsIt) {
    zeigenUnd([this] { fenster.ok()->click(); });
    EXPECT_TRUE(automat.laeuft());
    EXPECT_EQ(ansicht.statusPanelText, QStringLiteral("Automat läuft"));

    // Builds on the first half: the automaton is running now, so its being stopped afterwards is
    // the work of the Abort button.
    zeigenUnd([this] { fenster.abbruch()->click(); });
    EXPECT_FALSE(automat.laeuft());
    EXPECT_EQ(ansicht.statusPanelText, QString());
}

TEST_F(MakroFensterTest, ClosingTheWindowLeavesTheAutomatonAsItWas) {
    // Started directly and not through the window, so that reject() meets a running automaton and
    // a stop would be noticed.
    automat.starten();
    zeigenUnd([this] { fenster.reject(); });
    EXPECT_TRUE(automat.laeuft());
}

}  // namespace
