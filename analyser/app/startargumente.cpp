#include "analyser/app/startargumente.h"

#include <QFileInfo>

TStartargumente TStartargumente::auswerten(const QStringList& argumente) {
    TStartargumente ergebnis;
    for (const QString& a : argumente) {
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) return {Art::Hilfe, {}, {}};
    }
    for (const QString& a : argumente) {
        if (a == QLatin1String("-v") || a == QLatin1String("--version")) return {Art::Version, {}, {}};
    }
    bool nurDateien = false;
    for (const QString& a : argumente) {
        if (!nurDateien && a == QLatin1String("--")) {
            nurDateien = true;
        } else if (!nurDateien && a.size() > 1 && a.startsWith(QLatin1Char('-'))) {
            return {Art::Fehler, {}, QStringLiteral("unknown option '%1'").arg(a)};
        } else if (!ergebnis.tippdatei.isEmpty()) {
            return {Art::Fehler, {}, QStringLiteral("one tip file at a time, not also '%1'").arg(a)};
        } else {
            ergebnis.tippdatei = QFileInfo(a).absoluteFilePath();
        }
    }
    return ergebnis;
}

QString TStartargumente::hilfe() {
    return QStringLiteral(
        "Usage: Tirelo7 [FILE.vlt]\n"
        "The analyser for players of the 7-of-49 lottery: draw history, statistics, tips.\n"
        "\n"
        "  FILE.vlt       a tip file to load into the tip rows\n"
        "  -h, --help     show this text and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "One Tirelo7 runs per settings folder: a second start brings it to the front\n"
        "and hands it the tip file. SIGTERM, SIGINT and SIGHUP close it as its close\n"
        "command does. Where it keeps its files: man Tirelo7.\n");
}

QString TStartargumente::version() { return QStringLiteral("Tirelo7 " ZAHLORAK_VERSION "\n"); }
