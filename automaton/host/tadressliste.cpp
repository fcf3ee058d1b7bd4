/*
 * Keeps the address list in memory, starting from built-in entries, and swaps it as a whole with a
 * text file; an added favourite reaches the file once speichern is called.
 */
#include "automaton/host/tadressliste.h"

#include "common/programdirectory.h"
#include "common/textfile.h"

#include <QFileInfo>
#include <QUrl>

QStringList TAdressliste::vorgaben() {
    // The sample page delivered with the program, which its sample script fills.
    const QString beispiel = resourcePath("PAGOREX_HOME", QStringLiteral("Beispiel/Beispiel.html"));
    return {QUrl::fromLocalFile(beispiel).toString(), QStringLiteral("https://www.wikipedia.org/")};
}

bool TAdressliste::laden(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) return false;
    const auto zeilen = TextFile::readLines(pfad);
    if (!zeilen) return false;
    // Filled only after a successful read, so a failure above leaves the old list in place. A file
    // of blank lines gives an empty list, not the defaults.
    QStringList adressen;
    for (const QString& zeile : zeilen.value) {
        if (!zeile.trimmed().isEmpty()) adressen << zeile.trimmed();
    }
    m_adressen = adressen;
    return true;
}

IoResult TAdressliste::speichern(const QString& pfad) const { return TextFile::writeLines(pfad, m_adressen); }

bool TAdressliste::favoritHinzufuegen(const QString& adresse) {
    if (adresse.trimmed().isEmpty() || m_adressen.contains(adresse, Qt::CaseInsensitive)) return false;
    m_adressen << adresse;
    return true;
}
