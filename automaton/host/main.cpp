#include "automaton/host/tfernsteuerung.h"
#include "automaton/host/tkommandozeile.h"
#include "automaton/host/ui/enginesandbox.h"
#include "automaton/host/ui/softwarerendering.h"
#include "automaton/host/ui/tmainform.h"
#include "automaton/input/systemeingabe.h"
#include "automaton/input/x11mauszustand.h"
#include "common/clock.h"
#include "common/displayguard.h"
#include "common/terminationsignals.h"
#include "common/qtclipboard.h"
#include "common/qtdialogservice.h"
#include "common/registrykey.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QWebEngineProfile>

#include <cstdio>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace {

const char* const kHilfe =
    "Usage: Pagorex [START SCRIPT | SCRIPT.VKS] [ZAHL1 [TEXT1 [ZAHL2 [TEXT2]]]]\n"
    "       Pagorex /AUTOMAT\n"
    "       Pagorex [TEXT1 [ZAHL1 [TEXT2 [ZAHL2]]]]\n"
    "A web browser that runs click scripts.\n"
    "\n"
    "  START SCRIPT   run the script; the next arguments set ZAHL1, TEXT1, ZAHL2, TEXT2\n"
    "  SCRIPT.VKS     run a script whose name holds \".VKS\" in capitals, the same way\n"
    "  /AUTOMAT       start the macro automaton\n"
    "  other words    only set TEXT1, ZAHL1, TEXT2 and ZAHL2\n"
    "  -h, --help     show this text and exit (as the only argument)\n"
    "  -v, --version  show the version and exit (as the only argument)\n"
    "\n"
    "SIGTERM, SIGINT and SIGHUP close it as its close command does. More: man Pagorex.\n";

// Only alone: every other argument is a script's value.
bool allein(int argc, char** argv, const char* kurz, const char* lang) {
    return argc == 2 && (std::strcmp(argv[1], kurz) == 0 || std::strcmp(argv[1], lang) == 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (allein(argc, argv, "-h", "--help")) return std::fputs(kHilfe, stdout) < 0;
    if (allein(argc, argv, "-v", "--version")) return std::puts("Pagorex " ZAHLORAK_VERSION) < 0;
    // Before the browser engine starts its processes, which would inherit it.
    TKommandozeile::umgebungUebernehmen();
    EngineSandbox::prepare(::geteuid() == 0);
    // The engine's report of its set-up is for its developers; a problem still shows.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    std::optional<DisplayGuard> anzeige(std::in_place, "Pagorex");
    QApplication app(argc, argv);
    anzeige.reset();
    SoftwareRendering::chooseForThisMachine();
    QApplication::setOrganizationName(QStringLiteral("Valdrup"));
    QApplication::setApplicationName(QStringLiteral("Pagorex"));
    QApplication::setDesktopFileName(QStringLiteral("org.valdrup.Pagorex"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.valdrup.Pagorex.svg")));
    // Before the bus name below, so that a signal from then on finds its handler.
    const TerminationSignals signale([] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    QtDialogService dialogs;
    DialogService::install(&dialogs);
    QtClipboard clipboard;
    Clipboard::install(&clipboard);
    RegistryKey::removeLeftovers(QStringLiteral("Valdrup"), QStringLiteral("Wevrin"));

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
