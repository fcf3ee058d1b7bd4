#include "automaton/host/tmainform.h"
#include "automaton/input/systemeingabe.h"

#include <QApplication>
#include <QWebEngineProfile>

#include <unistd.h>

int main(int argc, char** argv) {
    // The browser engine's sandbox cannot start as root; for everybody else it stays on.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS")) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Valdrup"));
    QApplication::setApplicationName(QStringLiteral("Pagorex"));

    // Cookies and cache persist between sessions, as in any browser.
    QWebEngineProfile profile(QStringLiteral("Pagorex"));
    const auto eingabe = createSystemEingabe();
    QStringList argumente = QApplication::arguments();
    argumente.removeFirst();
    int ergebnis = 0;
    {
        TMainForm form(*eingabe, argumente, &profile);
        form.show();
        ergebnis = app.exec();
    }
    return ergebnis;
}
