#pragma once

#include <QList>
#include <QString>

// What the script editor colours in a line: the parts of a line as the
// interpreter reads them.
struct TSyntaxBereich {
    enum class Art { Befehl, Platzhalter, Kommentar, Adresse, Klick };
    Art art;
    int anfang;
    int laenge;

    bool operator==(const TSyntaxBereich&) const = default;
};

// The coloured parts of one script line, left to right.
QList<TSyntaxBereich> skriptSyntax(const QString& zeile);
