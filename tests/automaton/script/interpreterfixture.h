#pragma once

#include "automaton/script/tscriptinterpreter.h"
#include "automaton/script/tscriptzustand.h"
#include "tests/automaton/script/fakeansicht.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// An interpreter on the fake window, driven tick by tick. Runs in a
// temporary current folder (for "Test.vks" and data files) with a German
// locale, as the scripts of the field are written.
class InterpreterTest : public ::testing::Test {
protected:
    InterpreterTest()
        : interpreter(zustand, ansicht, eingabe, clock),
          m_oldCurrent(QDir::currentPath()),
          m_oldLocale(QLocale()) {
        QDir::setCurrent(env.programDir());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~InterpreterTest() override {
        QDir::setCurrent(m_oldCurrent);
        QLocale::setDefault(m_oldLocale);
    }

    // Puts the lines into the editor and starts them as the TEST button does.
    void start(const QStringList& lines) {
        ansicht.setScript(lines);
        ASSERT_TRUE(interpreter.starteTest());
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) interpreter.Tick();
    }
    QString path(const QString& name) const { return env.path(name); }

    TempEnvironment env;
    ScriptedDialogs dialogs;
    TScriptZustand zustand;
    FakeAnsicht ansicht;
    FakeEingabe eingabe;
    FakeClock clock;
    TScriptInterpreter interpreter;

private:
    QString m_oldCurrent;
    QLocale m_oldLocale;
};
