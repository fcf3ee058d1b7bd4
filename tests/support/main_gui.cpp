#include "common/qtclipboard.h"
#include "tests/support/testmain.h"

#include <QApplication>

#include <unistd.h>

namespace {

// The widgets' application with the desktop clipboard, as the programs have it.
class TestApplication : public QApplication {
public:
    TestApplication(int& argc, char** argv) : QApplication(argc, argv) { Clipboard::install(&m_clipboard); }
    ~TestApplication() override { Clipboard::install(nullptr); }

private:
    QtClipboard m_clipboard;
};

}  // namespace

int main(int argc, char** argv) {
    // The browser engine's sandbox refuses to run as root; users never are.
    // The engine's own switch holds whatever other engine flags are set.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#ifdef ZAHLORAK_REAL_DISPLAY
    return TestMain::run<TestApplication>(argc, argv, true);
#else
    return TestMain::run<TestApplication>(argc, argv);
#endif
}
