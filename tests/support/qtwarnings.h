#pragma once

#include <QString>
#include <QStringList>

// Every Qt warning or critical message makes a test program fail, apart from
// the browser engine's and the platform's own chatter: a warning means a
// connection, a layout or a property went wrong even when the assertions
// held. The test mains install this; each test case runs as its own
// process, so a warned case fails on its own.
namespace QtWarnings {

// Starts collecting; call before the application object exists.
void install();
// Names the running test case in what is collected from now on.
void setCurrentTest(const QString& name);
// What was collected so far, each entry "test: message".
QStringList collected();

}  // namespace QtWarnings

// While it lives, messages containing `text` are expected and not collected
// (for a test of code whose job is to warn).
class ExpectedQtWarning {
public:
    explicit ExpectedQtWarning(const QString& text);
    ~ExpectedQtWarning();
    ExpectedQtWarning(const ExpectedQtWarning&) = delete;
    ExpectedQtWarning& operator=(const ExpectedQtWarning&) = delete;

private:
    QString m_text;
};
