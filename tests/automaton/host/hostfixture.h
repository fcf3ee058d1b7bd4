#pragma once

#include "automaton/host/ui/tmainform.h"
#include "tests/automaton/host/fixtureserver.h"
#include "tests/automaton/script/fakeansicht.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Runs the event loop until the condition holds; false after the timeout.
bool warteBis(const std::function<bool()>& bedingung, int timeoutMs = 20000);

// The real main window on the real browser engine, in a temporary program
// folder and config folder, with the test program's loopback web server for
// the pages (its request log starts empty for each test). The window is
// created by start(), with the command line the test gives.
class HostTest : public ::testing::Test {
protected:
    HostTest();
    ~HostTest() override;
    void TearDown() override;

    // Creates and shows the window; its input device is `eingabe` unless another is given.
    void start(const QStringList& argumente = {}, TEingabe* andereEingabe = nullptr);
    // Closes and destroys the window (its close handling runs).
    void beenden();
    // Loads a page through "Go" and waits until it is loaded.
    void laden(const QString& url);
    // Waits until the run has ended.
    bool warteAufLaufende(int timeoutMs = 30000);
    QString seitenUrl();

    TempEnvironment env;
    ScriptedDialogs dialogs;
    FixtureServer& server = FixtureServer::shared();
    FakeEingabe eingabe;
    FakeClock uhr;  // click lines wait for it, not for the time of day
    std::unique_ptr<TMainForm> form;

private:
    QString m_alterOrdner;
};
