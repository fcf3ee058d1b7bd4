#pragma once

#include "common/ioresult.h"

#include <QStringList>

// The addresses of the address field's drop-down list, kept in
// "Adressen.txt" beside the program, one address per line.
class TAdressliste {
public:
    // The list when there is no file.
    static QStringList vorgaben();

    TAdressliste() : m_adressen(vorgaben()) {}

    const QStringList& adressen() const { return m_adressen; }
    // Replaces the list by the file's lines if the file exists; false when
    // there is no such file (the list stays) or it cannot be read.
    bool laden(const QString& pfad);
    IoResult speichern(const QString& pfad) const;
    // "Favorit speichern": appends the address unless the list already holds
    // it in any letter case; false when nothing was added.
    bool favoritHinzufuegen(const QString& adresse);

private:
    QStringList m_adressen;
};
