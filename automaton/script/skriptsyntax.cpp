/*
 * Finds the notable parts of a script line and returns them as ranges sorted by start. Comments
 * and addresses are taken whole and end the search; other lines yield at most one click or command
 * range, plus their placeholders. Matching uses the trimmed text, but ranges count from the start
 * of the untrimmed line.
 */
#include "automaton/script/skriptsyntax.h"

#include "automaton/script/befehlstabelle.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringList>

QList<TSyntaxBereich> skriptSyntax(const QString& zeile) {
    using Art = TSyntaxBereich::Art;
    const QString text = zeile.trimmed();
    if (text.isEmpty()) return {};
    // Offset of the trimmed text in `zeile`; the loop ends because `text` is not empty.
    int rand = 0;
    while (zeile.at(rand).isSpace()) ++rand;
    if (text.startsWith(QLatin1String("//"))) return {{Art::Kommentar, rand, static_cast<int>(text.size())}};

    if (Befehlstabelle::istNavigation(text)) return {{Art::Adresse, rand, static_cast<int>(text.size())}};
    // "1,5;10;20" is a click line, and its range covers just "1,5".
    static const QRegularExpression klick(QStringLiteral("^[0-9.,]+;[^;]*;[^;]*(;.*)?$"));
    QList<TSyntaxBereich> bereiche;
    if (klick.match(text).hasMatch()) {
        bereiche.append({Art::Klick, rand, static_cast<int>(text.indexOf(QLatin1Char(';')))});
    } else {
        // The command the interpreter would take the line for, in its order.
        for (const TBefehl& befehl : Befehlstabelle::alle()) {
            if (!befehl.passt(text)) continue;
            // Upper-casing both sides also finds ".vks" in small letters.
            const qsizetype p = zeile.toUpper().indexOf(befehl.wort.toUpper());
            if (p >= 0) bereiche.append({Art::Befehl, static_cast<int>(p), static_cast<int>(befehl.wort.size())});
            break;
        }
    }
    for (const QString& name : Befehlstabelle::platzhalter()) {
        for (qsizetype p = zeile.indexOf(name); p >= 0; p = zeile.indexOf(name, p + name.size())) {
            bereiche.append({Art::Platzhalter, static_cast<int>(p), static_cast<int>(name.size())});
        }
    }
    for (const QString& anfang : Befehlstabelle::platzhalterMitArgument()) {
        // Resumes one character on, not after the "]", so a placeholder nested in the argument
        // gets its own range.
        for (qsizetype p = zeile.indexOf(anfang); p >= 0; p = zeile.indexOf(anfang, p + 1)) {
            const qsizetype ende = zeile.indexOf(QLatin1Char(']'), p + anfang.size());
            if (ende < 0) break;
            bereiche.append({Art::Platzhalter, static_cast<int>(p), static_cast<int>(ende + 1 - p)});
        }
    }
    std::sort(bereiche.begin(), bereiche.end(),
              [](const TSyntaxBereich& a, const TSyntaxBereich& b) { return a.anfang < b.anfang; });
    return bereiche;
}
