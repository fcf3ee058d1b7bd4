/*
 * Runs one search from command line texts and prints the outcome. Input is checked completely
 * before the search starts, and the call blocks until the search has ended. Messages about
 * failures go to one stream and results to the other, so a script can separate them by stream and
 * exit code.
 */
#include "analyser/systeme/systemkommando.h"

#include "analyser/systeme/systemdateien.h"
#include "analyser/systeme/tsystemsuche.h"

#include <QLocale>

namespace {

int melden(std::FILE* ziel, const QString& text, int ergebnis) {
    std::fputs(qPrintable(text), ziel);
    std::fflush(ziel);
    return ergebnis;
}

}  // namespace

int TSystemkommando::ausfuehren(std::FILE* aus, std::FILE* fehler) const {
    const auto schlecht = [&](const QString& grund) {
        return melden(fehler, QStringLiteral("Tirelo7: %1\n").arg(grund), 2);
    };
    if (garantie.isEmpty()) return schlecht(QStringLiteral("--system needs --guarantee T/M, for example --guarantee 3/4"));
    TSystemaufgabe aufgabe;
    // The readers return a text only when something is wrong, and that text becomes the message.
    if (auto f = zahlenLesen(zahlen, aufgabe.zahlen)) return schlecht(*f);
    if (auto f = garantieLesen(garantie, aufgabe.t, aufgabe.m)) return schlecht(*f);
    if (auto f = aufgabe.pruefen()) return schlecht(*f);
    TSystemsuche::Optionen optionen;
    optionen.sekunden = StandardSekunden;
    if (!sekunden.isEmpty()) {
        bool ok = false;
        // The C locale reads "2.5" the same way whatever the system's language.
        optionen.sekunden = QLocale::c().toDouble(sekunden, &ok);
        // Written as !(x > 0) so that NaN is turned away too.
        if (!ok || !(optionen.sekunden > 0) || optionen.sekunden > 86400) {
            return schlecht(QStringLiteral("--seconds takes a number of seconds above 0, not '%1'").arg(sekunden));
        }
    }

    TSystemsuche suche;
    suche.starten(aufgabe, optionen);
    // The result is read only after the search has finished.
    suche.warten();
    const TVerkuerztesSystem system = suche.ergebnis();
    // Exit code 1 also covers a search that ended without a checked system.
    if (!system.geprueft) return melden(fehler, QStringLiteral("Tirelo7: no verified system was found\n"), 1);
    melden(aus,
           QStringLiteral("Tips: %1\nBound: %2\nSeconds: %3\n")
               .arg(system.tipps.size())
               .arg(system.untergrenze)
               .arg(QString::number(system.sekunden, 'f', 1)),
           0);
    if (ausgabe.isEmpty()) return melden(aus, Systemdateien::csvZeilen(system).join(QLatin1Char('\n')) + QLatin1Char('\n'), 0);
    const IoResult r = Systemdateien::csvSchreiben(ausgabe, system);
    if (!r) return melden(fehler, QStringLiteral("Tirelo7: %1\n").arg(r.error), 1);
    return 0;
}
