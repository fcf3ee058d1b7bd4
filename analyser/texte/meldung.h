#pragma once

#include <QString>
#include <QStringList>

// The main window's message table: 56 texts indexed from 0, German by
// default. A language's "meldungen.txt.<code>" replaces the whole table; an
// index beyond the lines of a loaded file gives its German text again, so a
// short file never leaves a command without a message.
class TMeldungen {
public:
    static constexpr int Anzahl = 56;

    // The German texts the program is designed with. Indices 27, 52 and 53
    // are empty; they only keep the following indices in place.
    static const QStringList& Entwurf();

    TMeldungen();

    QString text(int index) const;
    void laden(const QStringList& zeilen);
    void zuruecksetzen();
    const QStringList& zeilen() const { return m_texte; }

private:
    QStringList m_texte;
};

// The table the analyser's windows show their messages from.
TMeldungen& Meldungstabelle();

// Message i of the current table.
QString Meldung(int index);
