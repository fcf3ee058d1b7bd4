/*
 * Turns a finished system into CSV lines or into sets of tip rows, and writes either to disk. The
 * functions build on each other: the CSV writer takes its lines from csvZeilen, and the tip files
 * take their sets from tippsaetze. No state is kept between calls.
 */
#include "analyser/systeme/systemdateien.h"

#include "analyser/tips/tippdatei.h"
#include "common/textfile.h"

#include <QDir>

namespace Systemdateien {

QStringList csvZeilen(const TVerkuerztesSystem& system) {
    QStringList zeilen;
    for (const TSystemtipp& tipp : system.tipps) {
        QStringList zahlen;
        for (const int z : tipp) zahlen << QString::number(z);
        zeilen << zahlen.join(QLatin1Char(','));
    }
    return zeilen;
}

IoResult csvSchreiben(const QString& pfad, const TVerkuerztesSystem& system) {
    return TextFile::writeLines(pfad, csvZeilen(system));
}

std::vector<TTippSatz> tippsaetze(const TVerkuerztesSystem& system) {
    std::vector<TTippSatz> saetze;
    for (std::size_t i = 0; i < system.tipps.size(); ++i) {
        // A new set starts at every twelfth tip, and rows count from 1: i = 11 fills row 12 of the
        // first set, i = 12 opens the second set at row 1.
        if (i % TTippSatz::Zeilen == 0) saetze.emplace_back();
        TTippTexte& felder = saetze.back().zeile(static_cast<int>(i % TTippSatz::Zeilen) + 1).felder;
        for (std::size_t p = 0; p < felder.size(); ++p) felder[p] = QString::number(system.tipps[i][p]);
    }
    return saetze;
}

IoValue<QStringList> tippdateienSchreiben(const QString& ordner, const QString& basis,
                                          const TVerkuerztesSystem& system, const QString& losnummer) {
    QStringList pfade;
    const std::vector<TTippSatz> saetze = tippsaetze(system);
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const QString pfad = QDir(ordner).filePath(QStringLiteral("%1_%2.%3").arg(basis).arg(i + 1).arg(TippDatei::Endung));
        const IoResult r = TippDatei::schreiben(pfad, saetze[i], losnummer);
        // The first failure ends the loop and returns only the error, without the paths already
        // written.
        if (!r) return IoValue<QStringList>::failure(r.error);
        pfade << pfad;
    }
    return IoValue<QStringList>::success(pfade);
}

}  // namespace Systemdateien
