/*
 * Turns the argument list into one start request: the window with at most one tip file, a system
 * to compute, the usage, the version, or an error with its text. auswerten first looks through the
 * whole list for help and version, then collects values in one pass, and last checks which of them
 * may stand together. ohneFenster reads option names only, so it also answers for lists that
 * auswerten rejects.
 */
#include "analyser/app/startargumente.h"

#include <QFileInfo>

TStartargumente TStartargumente::auswerten(const QStringList& argumente) {
    TStartargumente ergebnis;
    // This pass runs before any parsing, so "--bad -h" gives the help and not an error. Help is
    // looked for before version, so "-v -h" gives the help too.
    for (const QString& a : argumente) {
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) return {Art::Hilfe, {}, {}, {}};
    }
    for (const QString& a : argumente) {
        if (a == QLatin1String("-v") || a == QLatin1String("--version")) return {Art::Version, {}, {}, {}};
    }
    bool nurDateien = false;
    bool system = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        QString* wert = nullptr;
        QString name = a.section(QLatin1Char('='), 0, 0);
        // `name` is the text before the first "=", so "--system=1,2,3" and "--system 1,2,3" both
        // match here. `system` records that the option was seen, because "--system=" leaves the
        // numbers text empty.
        if (!nurDateien && name == QLatin1String("--system")) wert = &ergebnis.system.zahlen, system = true;
        if (!nurDateien && name == QLatin1String("--guarantee")) wert = &ergebnis.system.garantie;
        if (!nurDateien && name == QLatin1String("--seconds")) wert = &ergebnis.system.sekunden;
        if (!nurDateien && name == QLatin1String("--out")) wert = &ergebnis.system.ausgabe;
        if (wert) {
            // Only the first "=" separates, so "--out=a=b.csv" stores "a=b.csv". Without one, the
            // next argument is taken as it stands and skipped by the loop. The texts are stored
            // unchecked; numbers and ranges are not looked at here.
            if (a.contains(QLatin1Char('='))) {
                *wert = a.section(QLatin1Char('='), 1);
            } else if (i + 1 < argumente.size()) {
                *wert = argumente[++i];
            } else {
                return {Art::Fehler, {}, QStringLiteral("'%1' needs a value").arg(a), {}};
            }
            continue;
        }
        // After "--" each argument is a file name, so "-- -x.vlt" loads "-x.vlt". A lone "-" is a
        // file name as well, because of the size test below.
        if (!nurDateien && a == QLatin1String("--")) {
            nurDateien = true;
        } else if (!nurDateien && a.size() > 1 && a.startsWith(QLatin1Char('-'))) {
            return {Art::Fehler, {}, QStringLiteral("unknown option '%1'").arg(a), {}};
        } else if (!ergebnis.tippdatei.isEmpty()) {
            return {Art::Fehler, {}, QStringLiteral("one tip file at a time, not also '%1'").arg(a), {}};
        } else {
            // Resolved against the working directory of this start, so the path still holds in a
            // running instance that has another one.
            ergebnis.tippdatei = QFileInfo(a).absoluteFilePath();
        }
    }
    const TSystemkommando& s = ergebnis.system;
    if (!system && !(s.garantie.isEmpty() && s.sekunden.isEmpty() && s.ausgabe.isEmpty())) {
        return {Art::Fehler, {}, QStringLiteral("--guarantee, --seconds and --out belong to --system"), {}};
    }
    if (system && !ergebnis.tippdatei.isEmpty()) {
        return {Art::Fehler, {}, QStringLiteral("--system takes no tip file"), {}};
    }
    if (system) ergebnis.art = Art::System;
    return ergebnis;
}

// Any one of the four options is enough: "--seconds 5" alone is an error in auswerten, and it too
// is reported without a window. The search stops at "--", since what follows are file names.
bool TStartargumente::ohneFenster(const QStringList& argumente) {
    for (const QString& a : argumente) {
        if (a == QLatin1String("--")) return false;
        const QString name = a.section(QLatin1Char('='), 0, 0);
        for (const char* option : {"--system", "--guarantee", "--seconds", "--out"}) {
            if (name == QLatin1String(option)) return true;
        }
    }
    return false;
}

QString TStartargumente::hilfe() {
    return QStringLiteral(
        "Usage: Tirelo7 [FILE.vlt]\n"
        "       Tirelo7 --system NUMBERS --guarantee T/M [--seconds S] [--out FILE.csv]\n"
        "The analyser for players of the 7-of-49 lottery: draw history, statistics, tips.\n"
        "\n"
        "  FILE.vlt       a tip file to load into the tip rows\n"
        "  --system NUMBERS   without a window: the fewest tips of seven over NUMBERS\n"
        "                 (8 to 35 of 1 to 49, comma-separated) that hold T right\n"
        "                 whenever M of the drawn numbers are among NUMBERS\n"
        "  --guarantee T/M    the guarantee, 1 <= T <= M <= 7, for example 3/4\n"
        "  --seconds S    how long to search (default 5)\n"
        "  --out FILE.csv write the tips there, one per line, instead of printing them\n"
        "  -h, --help     show this text and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "One Tirelo7 runs per settings folder: a second start brings it to the front\n"
        "and hands it the tip file. SIGTERM, SIGINT and SIGHUP close it as its close\n"
        "command does. Where it keeps its files: man Tirelo7.\n");
}

// ZAHLORAK_VERSION has to be a string literal, as it is joined with its neighbours at compile
// time.
QString TStartargumente::version() { return QStringLiteral("Tirelo7 " ZAHLORAK_VERSION "\n"); }
