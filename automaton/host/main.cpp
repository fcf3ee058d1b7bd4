#include "automaton/host/tfernsteuerung.h"
#include "automaton/host/tkommandozeile.h"
#include "automaton/host/tpagorexkern.h"
#include "automaton/host/unattendedrun.h"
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
#include "common/textfile.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QWebEngineProfile>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

const char* const kHilfe =
    "Usage: Pagorex [START SCRIPT | SCRIPT.VKS] [ZAHL1 [TEXT1 [ZAHL2 [TEXT2]]]]\n"
    "       Pagorex /AUTOMAT\n"
    "       Pagorex --run SCRIPT [--headless] [--log FILE] [--set NAME=VALUE ...] [--timeout SECONDS]\n"
    "       Pagorex --check SCRIPT\n"
    "       Pagorex [TEXT1 [ZAHL1 [TEXT2 [ZAHL2]]]]\n"
    "A web browser that runs click scripts.\n"
    "\n"
    "  START SCRIPT   run the script; the next arguments set ZAHL1, TEXT1, ZAHL2, TEXT2\n"
    "  SCRIPT.VKS     run a script whose name holds \".VKS\" in capitals, the same way\n"
    "  /AUTOMAT       start the macro automaton\n"
    "  other words    only set TEXT1, ZAHL1, TEXT2 and ZAHL2\n"
    "\n"
    "  --run SCRIPT   run the script unattended and exit: 0 every line ran, 1 a line\n"
    "                 failed, the run was stopped or timed out, 2 a usage error or a\n"
    "                 script that cannot be read; a failure as FILE:LINE: reason on\n"
    "                 standard error, nothing on standard output\n"
    "  --headless     without a display (offscreen, drawn in software)\n"
    "  --log FILE     one JSON line per line run (TEXT2 masked)\n"
    "  --set NAME=VALUE  TEXT1, ZAHL1 or ZAHL2; TEXT2 only from PAGOREX_TEXT2\n"
    "  --timeout SECONDS  end a run that has not finished by then\n"
    "  --check SCRIPT check every line; FILE:LINE: message per finding, exit 1 if any\n"
    "  -h, --help     show this text and exit (as the only argument)\n"
    "  -v, --version  show the version and exit (as the only argument)\n"
    "\n"
    "SIGTERM, SIGINT and SIGHUP close it as its close command does. More: man Pagorex.\n";

// Only alone: every other argument is a script's value.
bool allein(int argc, char** argv, const char* kurz, const char* lang) {
    return argc == 2 && (std::strcmp(argv[1], kurz) == 0 || std::strcmp(argv[1], lang) == 0);
}

void aufStandardfehler(const QString& zeile) {
    std::fputs(qPrintable(zeile + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

// Without a display: the offscreen platform, and the engine draws in
// software instead of asking for a graphics processor that is not there.
void ohneAnzeige() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-gpu").trimmed());
}

// What the platform and the engine say whatever the run does (the offscreen
// platform has no window system to pass size hints to, the engine draws
// without a graphics processor, runs as root without its sandbox). A run
// that nobody watches mails its standard error: it carries what happened.
QtMessageHandler g_weitereMeldungen = nullptr;
void ohneRauschen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    for (const char* rauschen : {"This plugin does not support", "No suitable graphics backend found",
                                 "Sandboxing disabled", "XDG_RUNTIME_DIR"}) {
        if (typ != QtFatalMsg && text.contains(QLatin1String(rauschen))) return;
    }
    if (g_weitereMeldungen) g_weitereMeldungen(typ, kontext, text);
}

// `--run` and `--check`: what to do before the application exists, or the
// exit code when there is nothing more to do.
std::optional<int> unbeaufsichtigtVorbereiten(int argc, char** argv, std::optional<UnattendedOptions>& optionen) {
    QStringList argumente;
    for (int i = 1; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    if (!UnattendedOptions::requested(argumente)) return std::nullopt;
    QString fehler;
    const UnattendedOptions o = UnattendedOptions::parse(argumente, &fehler);
    if (!fehler.isEmpty()) {
        aufStandardfehler(QStringLiteral("Pagorex: ") + fehler + QStringLiteral("\nTry 'Pagorex --help'."));
        return UnattendedRun::kAufruffehler;
    }
    if (o.mode == UnattendedOptions::Mode::Check) return UnattendedRun::check(o.script, aufStandardfehler);
    if (const auto lesbar = TextFile::readLines(o.script); !lesbar) {
        aufStandardfehler(QStringLiteral("Pagorex: cannot read ") + lesbar.error);
        return UnattendedRun::kAufruffehler;
    }
    if (o.headless) ohneAnzeige();
    g_weitereMeldungen = qInstallMessageHandler(ohneRauschen);
    optionen = o;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (allein(argc, argv, "-h", "--help")) return std::fputs(kHilfe, stdout) < 0;
    if (allein(argc, argv, "-v", "--version")) return std::puts("Pagorex " ZAHLORAK_VERSION) < 0;
    std::optional<UnattendedOptions> unbeaufsichtigt;
    if (const auto fertig = unbeaufsichtigtVorbereiten(argc, argv, unbeaufsichtigt)) return *fertig;
    // Before the browser engine starts its processes, which would inherit it.
    TKommandozeile::umgebungUebernehmen();
    EngineSandbox::prepare(::geteuid() == 0);
    // The engine's report of its set-up is for its developers; a problem still shows.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    std::optional<DisplayGuard> anzeige(std::in_place, "Pagorex");
    QApplication app(argc, argv);
    anzeige.reset();
    if (unbeaufsichtigt && unbeaufsichtigt->headless) SoftwareRendering::choose();
    else SoftwareRendering::chooseForThisMachine();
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
    // An unattended run starts as the command line's START does.
    if (unbeaufsichtigt) argumente = {QStringLiteral("START"), unbeaufsichtigt->script};
    int ergebnis = 0;
    {
        TMainForm form(*eingabe, Clock::system(), argumente, &profile);
        // Other programs reach the window's core while it exists.
        const TFernsteuerung fernsteuerung(form.kern(), form, QDBusConnection::sessionBus(),
                                           QFileInfo(QApplication::applicationFilePath()).completeBaseName());
        form.setMausZustand(maus.get());
        std::unique_ptr<UnattendedRun> lauf;
        if (unbeaufsichtigt) {
            lauf = std::make_unique<UnattendedRun>(form.kern(), *unbeaufsichtigt, aufStandardfehler);
            if (!lauf->startfehler().isEmpty()) {
                aufStandardfehler(QStringLiteral("Pagorex: ") + lauf->startfehler());
                return UnattendedRun::kAufruffehler;
            }
        }
        form.show();
        ergebnis = app.exec();
        if (lauf) ergebnis = lauf->exitCode();
    }
    return ergebnis;
}
