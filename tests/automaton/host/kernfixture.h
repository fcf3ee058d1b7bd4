#pragma once

#include "automaton/host/tpagorexkern.h"
#include "tests/automaton/script/fakeansicht.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

// The program's core on the in-memory window, in a throw-away program folder
// that is the current folder while the test runs, with a clock moved by hand.
// The core is made by starte(), with the command line the test gives.
class KernFixture : public ::testing::Test {
protected:
    KernFixture() : m_alterOrdner(QDir::currentPath()) { QDir::setCurrent(env.programDir()); }
    ~KernFixture() override {
        kern.reset();
        QDir::setCurrent(m_alterOrdner);
    }

    void starte(const QStringList& argumente = {}) {
        kern = std::make_unique<TPagorexKern>(ansicht, eingabe, clock, env.programDir(), argumente);
    }

    TempEnvironment env;
    ScriptedDialogs dialogs;
    FakeAnsicht ansicht;
    FakeEingabe eingabe;
    FakeClock clock;
    std::unique_ptr<TPagorexKern> kern;

private:
    QString m_alterOrdner;
};

// The same with German number formats, as the program sets them at start.
class DeutscherKernFixture : public KernFixture {
protected:
    DeutscherKernFixture() : m_alteLocale(QLocale()) { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~DeutscherKernFixture() override { QLocale::setDefault(m_alteLocale); }

private:
    QLocale m_alteLocale;
};
