#include "automaton/script/skriptsyntax.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringList>

namespace {

// Every keyword of the script language; the longer of two that share a
// start comes first, so "BEDINGUNGTEXT:" is not read as "BEDINGUNG:".
const QStringList& befehle() {
    static const QStringList liste{
        QStringLiteral("WARTEZEIT:"),     QStringLiteral("KEINABBRUCH"),    QStringLiteral("MAUSABBRUCH"),
        QStringLiteral("WA_MINIMIZE"),    QStringLiteral("READYON"),        QStringLiteral("READYOFF"),
        QStringLiteral("PRAESENTATIONON"), QStringLiteral("PRAESENTATIONOFF"), QStringLiteral("ENTWURFON"),
        QStringLiteral("ENTWURFOFF"),     QStringLiteral("INFRONTON"),      QStringLiteral("INFRONTOFF"),
        QStringLiteral("TESTON"),         QStringLiteral("TESTOFF"),        QStringLiteral("MEMO2ON"),
        QStringLiteral("MEMO2OFF"),       QStringLiteral("MEMOON"),         QStringLiteral("MEMOOFF"),
        QStringLiteral("REMOTEMODEON"),   QStringLiteral("REMOTEMODEOFF"),  QStringLiteral("POPUPON"),
        QStringLiteral("POPUPOFF"),       QStringLiteral("RIGHTBUTTONON"),  QStringLiteral("RIGHTBUTTONOFF"),
        QStringLiteral("SCROLLH:"),       QStringLiteral("SCROLLV:"),       QStringLiteral("SETSCRIPTW="),
        QStringLiteral("SETELEMENTW="),   QStringLiteral("TIMERTEMPO:"),    QStringLiteral("FRAME:"),
        QStringLiteral("MELDUNG:"),       QStringLiteral("ERROR:"),         QStringLiteral("SAVEDATENZEILE:"),
        QStringLiteral("SAVEDATEN:"),     QStringLiteral("ADDDATENZEILE:"), QStringLiteral("REPLTEXT1,"),
        QStringLiteral("REPLTEXT2,"),     QStringLiteral("SETTEXT1="),      QStringLiteral("SETTEXT2="),
        QStringLiteral("SETZAHL1="),      QStringLiteral("SETZAHL2="),      QStringLiteral("QUIT"),
        QStringLiteral("BEDINGUNGTEXT:"), QStringLiteral("BEDINGUNG:"),     QStringLiteral("EXECFUNC:"),
        QStringLiteral("INDEX:"),         QStringLiteral("INPUTBOX_T1:"),   QStringLiteral("INPUTBOX_T2:"),
        QStringLiteral("INPUTBOX_Z1:"),   QStringLiteral("INPUTBOX_Z2:"),   QStringLiteral("EINGABE:"),
        QStringLiteral("EINFUEGEN:"),     QStringLiteral("FORM:"),          QStringLiteral("SUCHEZAHL1:"),
        QStringLiteral("SUCHEZAHL2:"),    QStringLiteral("SUCHEZAHL:"),     QStringLiteral("SUCHETEXT1:"),
        QStringLiteral("SUCHETEXT2:"),    QStringLiteral("SUCHETEXT:"),     QStringLiteral("SUCHE:"),
    };
    return liste;
}

}  // namespace

QList<TSyntaxBereich> skriptSyntax(const QString& zeile) {
    using Art = TSyntaxBereich::Art;
    const QString text = zeile.trimmed();
    if (text.isEmpty()) return {};
    int rand = 0;
    while (zeile.at(rand).isSpace()) ++rand;
    if (text.startsWith(QLatin1String("//"))) return {{Art::Kommentar, rand, static_cast<int>(text.size())}};

    static const QRegularExpression adresse(QStringLiteral("^.{0,5}(TPS:/|TP:/|WWW\\.)"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (adresse.match(text).hasMatch()) return {{Art::Adresse, rand, static_cast<int>(text.size())}};
    static const QRegularExpression klick(QStringLiteral("^[0-9.,]+;[^;]*;[^;]*(;.*)?$"));
    QList<TSyntaxBereich> bereiche;
    if (klick.match(text).hasMatch()) {
        bereiche.append({Art::Klick, rand, static_cast<int>(text.indexOf(QLatin1Char(';')))});
    } else {
        for (const QString& befehl : befehle()) {
            const qsizetype p = zeile.indexOf(befehl);
            if (p < 0) continue;
            bereiche.append({Art::Befehl, static_cast<int>(p), static_cast<int>(befehl.size())});
            break;
        }
    }
    static const QRegularExpression platzhalter(
        QStringLiteral("\\[(NETVERSION|TEXT1|TEXT2|ZAHL1|ZAHL2|BrowserHeight|BrowserWidth|ScriptWidth|ElementWidth|"
                       "INDEX[^\\]]*|INNERTEXT[^\\]]*|OUTERTEXT[^\\]]*)\\]"));
    for (auto treffer = platzhalter.globalMatch(zeile); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        bereiche.append({Art::Platzhalter, static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength())});
    }
    std::sort(bereiche.begin(), bereiche.end(),
              [](const TSyntaxBereich& a, const TSyntaxBereich& b) { return a.anfang < b.anfang; });
    return bereiche;
}
