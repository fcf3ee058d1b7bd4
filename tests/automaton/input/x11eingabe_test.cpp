// Real synthetic input on a real X display: a click line and key lines sent
// through XTest arrive at our own widgets.
#include "automaton/input/x11eingabe.h"
#include "automaton/script/tscriptinterpreter.h"
#include "automaton/script/tscriptzustand.h"
#include "tests/automaton/script/fakeansicht.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Runs the interpreter against the real X server while view and clock stay fakes. SetUp puts a
// window with a button and a text field on the screen, and each test sends lines to it and watches
// the widgets.
class X11EingabeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X11 display";
        eingabe = X11Eingabe::open();
        if (!eingabe) GTEST_SKIP() << "the display has no XTest";
        interpreter = std::make_unique<TScriptInterpreter>(zustand, ansicht, *eingabe, clock);
        interpreter->setTestOrdner(env.programDir());
        zustand.Mausabbruch = false;
        zustand.Vordergrund = false;

        // The layout hands both widgets to the window, which deletes them, so the raw pointers own
        // nothing.
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button = new QPushButton(QStringLiteral("Ziel")));
        layout->addWidget(edit = new QLineEdit);
        window.setGeometry(100, 100, 300, 160);
        window.show();
        // Until the window is on the screen, a click at its coordinates would go to whatever is
        // there.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void run(const QStringList& script) {
        ansicht.setScript(script);
        ASSERT_TRUE(interpreter->starteTest());
        // The ticks are driven by hand and limited to 50, so a line that never finishes cannot
        // hang the test.
        for (int i = 0; i < 50 && interpreter->laeuft(); ++i) interpreter->Tick();
    }
    QString clickLine(QWidget* w) const {
        const QPoint p = w->mapToGlobal(w->rect().center());
        return QStringLiteral("0;%1;%2").arg(p.x()).arg(p.y());
    }

    TempEnvironment env;
    ScriptedDialogs dialogs;
    TScriptZustand zustand;
    FakeAnsicht ansicht;
    FakeClock clock;
    std::unique_ptr<X11Eingabe> eingabe;
    // Declared after the objects it was built with, so it is destroyed before them.
    std::unique_ptr<TScriptInterpreter> interpreter;
    QWidget window;
    QPushButton* button = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(X11EingabeTest, ClickLineClicksTheButtonOnScreen) {
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    run({clickLine(button)});
    // The event makes its way through the X server and arrives after run() has returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 5000));
    EXPECT_EQ(eingabe->cursorPosition(), button->mapToGlobal(button->rect().center()));
}

TEST_F(X11EingabeTest, KeyLinesTypeIntoTheFocusedField) {
    // 256 presses and 257 releases. The key may be a code, as 72 for H, or a character; without
    // shift both give small letters.
    run({clickLine(edit), "EINGABE:256,72,0", "EINGABE:257,72,0", "EINGABE:256,i,0", "EINGABE:257,i,0"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->text() == QStringLiteral("hi"); }, 5000))
        << edit->text().toStdString();
}

}  // namespace
