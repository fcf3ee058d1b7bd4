#include "analyser/app/startargumente.h"
#include "analyser/app/verdrahtung.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/tips/ui/tippbefehle.h"
#include "common/displayguard.h"
#include "common/qtdialogservice.h"
#include "common/registrykey.h"
#include "common/singleinstance.h"
#include "common/terminationsignals.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

int ausgeben(const QString& text, std::FILE* ziel, int ergebnis) {
    std::fputs(qPrintable(text), ziel);
    return ergebnis;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList roh;
    for (int i = 1; i < argc; ++i) roh << QString::fromLocal8Bit(argv[i]);
    const TStartargumente vorab = TStartargumente::auswerten(roh);
    if (vorab.art == TStartargumente::Art::Hilfe) return ausgeben(TStartargumente::hilfe(), stdout, 0);
    if (vorab.art == TStartargumente::Art::Version) return ausgeben(TStartargumente::version(), stdout, 0);
    // A system for a script needs no display, not even for its errors.
    if (vorab.art == TStartargumente::Art::System) return vorab.system.ausfuehren(stdout, stderr);
    if (vorab.art == TStartargumente::Art::Fehler && TStartargumente::ohneFenster(roh)) {
        return ausgeben(QStringLiteral("Tirelo7: %1\nTry 'Tirelo7 --help' for more information.\n").arg(vorab.fehler),
                        stderr, 2);
    }

    std::optional<DisplayGuard> anzeige(std::in_place, "Tirelo7");
    QApplication app(argc, argv);
    anzeige.reset();
    QApplication::setOrganizationName(QStringLiteral("Valdrup"));
    QApplication::setApplicationName(QStringLiteral("Tirelo7"));
    QApplication::setApplicationDisplayName(QStringLiteral("Valdrups Zahlorak Tirelo"));
    QApplication::setDesktopFileName(QStringLiteral("org.valdrup.Tirelo7"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.valdrup.Tirelo7.svg")));

    // The toolkit has taken its own options (-platform, -style...) by now.
    const TStartargumente start = TStartargumente::auswerten(QApplication::arguments().mid(1));
    if (start.art == TStartargumente::Art::Fehler) {
        return ausgeben(QStringLiteral("Tirelo7: %1\nTry 'Tirelo7 --help' for more information.\n").arg(start.fehler),
                        stderr, 2);
    }

    // Before anything that others can see (the lock below), so that a
    // signal from then on finds its handler.
    const TerminationSignals signale([] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    // Two windows on one settings folder would overwrite each other's tips at close.
    SingleInstance instanz(RegistryKey::configHome() + QStringLiteral("/Valdrup"), QStringLiteral("Tirelo7"));
    const QStringList weiter = start.tippdatei.isEmpty() ? QStringList() : QStringList{start.tippdatei};
    if (!instanz.first()) {
        if (instanz.handOver(weiter)) return 0;
        return ausgeben(QStringLiteral("Tirelo7: another Tirelo7 holds these settings but does not answer\n"), stderr,
                        1);
    }

    QtDialogService dialogs;
    DialogService::install(&dialogs);
    // This instance holds the settings folder now: what a crash left there goes.
    RegistryKey::removeLeftovers(QStringLiteral("Valdrup"), QStringLiteral("Tirelo7"));

    TForm1 form;
    TippBefehle* tipps = verdrahten(form).tipps.befehle;
    // A tip file is loaded once start-up has filled the rows from the settings.
    bool gestartet = false;
    QStringList wartend = weiter;
    const auto oeffnen = [&] {
        for (const QString& datei : std::exchange(wartend, {})) tipps->Textladen(datei);
    };
    QObject::connect(&form, &TForm1::startBeendet, &form, [&] {
        gestartet = true;
        oeffnen();
    });
    QObject::connect(&instanz, &SingleInstance::requested, &form, [&](const QStringList& argumente) {
        if (form.isMinimized()) form.showNormal();
        form.raise();
        form.activateWindow();
        wartend << argumente;
        if (gestartet) oeffnen();
    });
    form.show();
    return app.exec();
}
