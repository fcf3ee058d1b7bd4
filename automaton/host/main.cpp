#include "automaton/host/tfernsteuerung.h"
#include "automaton/host/ui/enginesandbox.h"
#include "automaton/host/ui/tmainform.h"
#include "automaton/input/systemeingabe.h"
#include "automaton/input/x11mauszustand.h"
#include "common/clock.h"
#include "common/qtclipboard.h"
#include "common/qtdialogservice.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QWebEngineProfile>

#include <unistd.h>

int main(int argc, char** argv) {
    EngineSandbox::prepare(::geteuid() == 0);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Valdrup"));
    QApplication::setApplicationName(QStringLiteral("Pagorex"));
    QtDialogService dialogs;
    DialogService::install(&dialogs);
    QtClipboard clipboard;
    Clipboard::install(&clipboard);

    // Cookies and cache persist between sessions, as in any browser.
    QWebEngineProfile profile(QStringLiteral("Pagorex"));
    const auto eingabe = createSystemEingabe();
    // On X11 the recorder reads the pointer from the server, where the click lines are replayed.
    const std::unique_ptr<X11MausZustand> maus =
        QGuiApplication::platformName() == QLatin1String("xcb") ? X11MausZustand::open() : nullptr;
    QStringList argumente = QApplication::arguments();
    argumente.removeFirst();
    int ergebnis = 0;
    {
        TMainForm form(*eingabe, Clock::system(), argumente, &profile);
        // Other programs reach the window's core while it exists.
        const TFernsteuerung fernsteuerung(form.kern(), form, QDBusConnection::sessionBus(),
                                           QFileInfo(QApplication::applicationFilePath()).completeBaseName());
        form.setMausZustand(maus.get());
        form.show();
        ergebnis = app.exec();
    }
    return ergebnis;
}
