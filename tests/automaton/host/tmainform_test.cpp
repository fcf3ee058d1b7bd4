// The interpreter in the real window: script files from disk, the Execute
// and TEST buttons, the event loop driving the ticks.
#include "automaton/host/ui/qtplaintexteditor.h"
#include "automaton/host/ui/tmainform.h"
#include "automaton/input/qteventeingabe.h"
#include "automaton/script/tscriptinterpreter.h"
#include "tests/automaton/script/fakeansicht.h"
#include "tests/automaton/script/skriptschlange_faelle.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The window's script editor, for the queue's cases; the widget comes first.
struct EditorWidget {
    QPlainTextEdit widget;
};
// Bases are constructed in the order they are listed, so the widget exists before
// QtPlainTextEditor receives a reference to it, and it is destroyed after it. As an ordinary
// member the widget would be created too late.
class EditorImFenster : private EditorWidget, public QtPlainTextEditor {
public:
    EditorImFenster() : QtPlainTextEditor(widget) {}
};

}  // namespace

// Stands between the two unnamed namespaces because GoogleTest wants the instantiation in the same
// namespace as the typed suite.
INSTANTIATE_TYPED_TEST_SUITE_P(ImFenster, SkriptschlangeTest, EditorImFenster);

namespace {

// Processes events while it waits, which is what lets the form's timer tick and the run advance.
// It returns as soon as the condition holds, after 20 seconds at the latest.
bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 20000); }

// A button for click lines to hit, counting its clicks.
struct KlickZiel {
    KlickZiel() {
        knopf.setGeometry(40, 40, 120, 40);
        knopf.show();
        // The lambda holds this, which is fine because the connection ends with knopf, a member of
        // the same object.
        QObject::connect(&knopf, &QPushButton::clicked, [this] { ++klicks; });
    }
    QPoint mitte() const { return knopf.mapToGlobal(knopf.rect().center()); }

    QPushButton knopf{QStringLiteral("Ziel")};
    int klicks = 0;
};

class MainFormTest : public ::testing::Test {
protected:
    MainFormTest() : m_oldCurrent(QDir::currentPath()) {
        QDir::setCurrent(env.programDir());
        form.show();
    }
    // Runs before the members are destroyed, so the process has left the program directory by the
    // time env goes away.
    ~MainFormTest() override { QDir::setCurrent(m_oldCurrent); }

    QPushButton* button(const char* name) { return form.findChild<QPushButton*>(QString::fromUtf8(name)); }
    QString path(const QString& name) const { return env.path(name); }

    TempEnvironment env;
    ScriptedDialogs dialogs;
    QtEventEingabe eingabe;
    FakeClock clock;
    // Holds references to eingabe and clock, so it has to be declared after them: members are
    // built in this order and destroyed in reverse.
    TMainForm form{eingabe, clock};

private:
    QString m_oldCurrent;
};

TEST_F(MainFormTest, ExecuteRunsAScriptFileWithChainingAndData) {
    Fixtures::writeBytes(path("start.vks"),
                         ("// Start\r\nTIMERTEMPO:20\r\nWARTEZEIT:2\r\nSAVEDATEN:" + path("daten.txt") +
                          "\r\n" + path("zwei.vks") + "\r\n")
                             .toUtf8());
    Fixtures::writeBytes(path("zwei.vks"),
                         ("ADDDATENZEILE:" + path("log.txt") + ";aus zwei\r\nSCROLLV:11\r\n").toUtf8());
    form.zustand().TEXT1 = QStringLiteral("Tipp");
    form.zustand().ZAHL1 = 3;
    // The answer must be ready before the click, because the Execute button asks for the file
    // while the click is being handled.
    dialogs.answerFile(path("start.vks"));

    QTest::mouseClick(button("ExecuteButton"), Qt::LeftButton);
    EXPECT_TRUE(form.interpreter().laeuft());
    EXPECT_FALSE(button("ExecuteButton")->isEnabled());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("start.vks +++ "));
    ASSERT_TRUE(waitFor([&] { return !form.interpreter().laeuft(); }));

    // "Tipp" and 3 are the values set above; the empty line and the 0 are the second text and
    // number, which the test leaves unset.
    EXPECT_EQ(Fixtures::fileBytes(path("daten.txt")), QByteArray("Tipp\r\n3\r\n\r\n0\r\n"));
    EXPECT_EQ(Fixtures::fileBytes(path("log.txt")), QByteArray("aus zwei\r\n"));
    EXPECT_TRUE(form.skriptEditor()->toPlainText().isEmpty());
    EXPECT_TRUE(button("ExecuteButton")->isEnabled());
    EXPECT_EQ(button("TestButton")->text(), QStringLiteral("TEST"));
}

TEST_F(MainFormTest, TestButtonRunsTheEditorAndStopRestoresIt) {
    form.skriptEditor()->setPlainText(QStringLiteral("WARTEZEIT:100000\nMAUSABBRUCH"));
    QTest::mouseClick(button("TestButton"), Qt::LeftButton);
    EXPECT_EQ(button("TestButton")->text(), QStringLiteral("STOPP"));
    EXPECT_EQ(Fixtures::fileBytes(path("Test.vks")), QByteArray("WARTEZEIT:100000\r\nMAUSABBRUCH\r\n"));
    // The countdown is visible in the editor: 99998 means that two steps of the wait have passed.
    // The text has thus really changed before STOPP is expected to restore it.
    ASSERT_TRUE(waitFor([&] { return form.skriptEditor()->toPlainText().startsWith("WARTEZEIT:99998"); }));

    QTest::mouseClick(button("TestButton"), Qt::LeftButton);
    EXPECT_FALSE(form.interpreter().laeuft());
    EXPECT_EQ(button("TestButton")->text(), QStringLiteral("TEST"));
    EXPECT_EQ(form.skriptEditor()->toPlainText(), QStringLiteral("WARTEZEIT:100000\nMAUSABBRUCH"));
}

TEST_F(MainFormTest, ClickLinesReachTheWidgetUnderThePoint) {
    KlickZiel ziel;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ziel.knopf));
    const QPoint centre = ziel.mitte();
    form.zustand().Vordergrund = false;
    form.skriptEditor()->setPlainText(QStringLiteral("0;%1;%2").arg(centre.x()).arg(centre.y()));
    form.interpreter().starteTest();
    ASSERT_TRUE(waitFor([&] { return !form.interpreter().laeuft(); }));
    EXPECT_EQ(ziel.klicks, 1);
}

// The window takes its time from the clock it is given: a click line's
// delay passes when the test moves that clock, at the millisecond it is due.
TEST_F(MainFormTest, ClickLineWaitsForItsDelayOnTheWindowsClock) {
    KlickZiel ziel;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ziel.knopf));
    const QPoint centre = ziel.mitte();
    const QString klick = QStringLiteral("3;%1;%2").arg(centre.x()).arg(centre.y());
    form.zustand().Vordergrund = false;
    form.skriptEditor()->setPlainText(klick);
    ASSERT_TRUE(form.interpreter().starteTest());
    // These ticks let the run reach the click line and note its starting time while the clock
    // still stands at its first value. The delay of 3 is in seconds, so it is due 3000 ms later:
    // at 2999 nothing may happen, and one more millisecond brings the click.
    for (int i = 0; i < 3; ++i) form.interpreter().Tick();
    clock.advanceMs(2999);
    form.interpreter().Tick();
    EXPECT_EQ(ziel.klicks, 0);
    // Unlike WARTEZEIT, a waiting click line does not count down in the editor.
    EXPECT_EQ(form.skriptEditor()->toPlainText(), klick);

    clock.advanceMs(1);
    ASSERT_TRUE(waitFor([&] { return !form.interpreter().laeuft(); }));
    EXPECT_EQ(ziel.klicks, 1);
}

TEST_F(MainFormTest, KeyLinesReachTheFocusedWidget) {
    QLineEdit field;
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    field.activateWindow();
    field.setFocus();
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == &field; }));
    // The key can be given as a code or as the letter itself: 72 is H, and "i" stands for its own
    // key. Each has a press (256) and a release (257), and together they type "hi".
    form.skriptEditor()->setPlainText(
        QStringLiteral("EINGABE:256,72,0\nEINGABE:257,72,0\nEINGABE:256,i,0\nEINGABE:257,i,0"));
    form.interpreter().starteTest();
    ASSERT_TRUE(waitFor([&] { return !form.interpreter().laeuft(); }));
    EXPECT_EQ(field.text(), QStringLiteral("hi"));
}

}  // namespace
