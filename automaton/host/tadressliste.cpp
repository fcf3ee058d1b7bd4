#include "automaton/host/tadressliste.h"

#include "common/textfile.h"

#include <QFileInfo>

QStringList TAdressliste::vorgaben() {
    return {QStringLiteral("https://www.wikipedia.org/"), QStringLiteral("https://duckduckgo.com/")};
}

bool TAdressliste::laden(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) return false;
    const auto zeilen = TextFile::readLines(pfad);
    if (!zeilen) return false;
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
