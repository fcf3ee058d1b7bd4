/*
 * Judges script lines without running them and words each finding in English. pruefe walks the
 * script, hands a line to pruefeZeile and then jumps over the data lines its command takes.
 * pruefeZeile trims the line and settles its kind in a fixed order: empty, "//", placeholder slip,
 * table command, navigation, click line, unknown. An empty string means there is nothing to
 * report. Suggestions come from an edit distance to the command words or the placeholders.
 */
#include "automaton/script/zeilenpruefung.h"

#include "automaton/script/befehlstabelle.h"
#include "automaton/script/textschnitt.h"
#include "automaton/script/zahltext.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// Edits from one word to the other; two swapped neighbours count as one.
int abstand(const QString& a, const QString& b) {
    const size_t n = static_cast<size_t>(a.size());
    const size_t m = static_cast<size_t>(b.size());
    // d[i][j] is the distance between the first i characters of a and the first j of b; row and
    // column 0 stand for an empty prefix.
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
    for (size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            const int kosten = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + kosten});
            // Example: WRATEZEIT against WARTEZEIT meets RA and AR at i = j = 3 and gets d[1][1] +
            // 1 = 1, where two replacements would cost 2.
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1)) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[n][m];
}

// Close enough to be a typo: one slip in a short word, two in a longer one.
bool nahe(const QString& wort, const QString& kandidat, int* d) {
    *d = abstand(wort.toUpper(), kandidat.toUpper());
    return *d <= (kandidat.size() < 5 ? 1 : 2);
}

QString naechstes(const QString& wort, const QStringList& kandidaten) {
    QString bestes;
    int besterAbstand = 1 << 20;
    for (const QString& k : kandidaten) {
        int d = 0;
        // The strict comparison keeps the first of equally close candidates.
        if (nahe(wort, k, &d) && d < besterAbstand) {
            bestes = k;
            besterAbstand = d;
        }
    }
    return bestes;
}

// The word a writer meant as the command: up to and including the first
// ':' or '=' near the start, else the first word.
QString befehlswort(const QString& zeile) {
    const qsizetype trenner = zeile.indexOf(QRegularExpression(QStringLiteral("[:=,]")));
    // In "WARTZEIT:5" the colon is at 8, so the word is the first 9 characters, "WARTZEIT:".
    if (trenner > 0 && trenner < 24) return zeile.left(trenner + 1);
    return zeile.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

const TBefehl* befehlFuer(const QString& zeile) {
    // As the tick tries them: group A and B, then the addresses, then D.
    for (TBefehlsgruppe gruppe : {TBefehlsgruppe::A, TBefehlsgruppe::B}) {
        for (const TBefehl& b : Befehlstabelle::alle()) {
            if (b.gruppe == gruppe && b.passt(zeile)) return &b;
        }
    }
    // An address ends the search before group D. The result is null as for an unknown line, so
    // pruefeZeile asks istNavigation again to tell the two apart.
    if (Befehlstabelle::istNavigation(zeile)) return nullptr;
    for (const TBefehl& b : Befehlstabelle::alle()) {
        if (b.gruppe == TBefehlsgruppe::D && b.passt(zeile)) return &b;
    }
    return nullptr;
}

QString klickzeilePruefen(const QString& zeile) {
    const QStringList felder = zeile.split(QLatin1Char(';'));
    double sekunden = 0;
    if (!ZahlText::parse(felder.at(0), &sekunden)) {
        return QStringLiteral("click line: \"") + felder.at(0) + QStringLiteral("\" is not a number of seconds");
    }
    if (felder.size() < 3) return QStringLiteral("click line needs seconds;x;y");
    return {};
}

QString unbekanntPruefen(const QString& zeile) {
    // A line made from a variable can only be judged when it runs.
    for (const char* wert : {"[TEXT1]", "[TEXT2]", "[INNERTEXT", "[OUTERTEXT"}) {
        if (zeile.contains(QLatin1String(wert))) return {};
    }
    const QString wort = befehlswort(zeile);
    for (const TBefehl& b : Befehlstabelle::alle()) {
        // The word must be followed by the end of the line, a blank or a control character; a
        // longer word that merely begins the same way goes on to the typo search.
        if (b.vergleich == TVergleich::GanzeZeile && zeile.startsWith(b.wort) &&
            (zeile.size() == b.wort.size() || zeile.at(b.wort.size()).unicode() <= 0x20)) {
            return b.wort + QStringLiteral(" must stand alone on its line");
        }
    }
    QStringList woerter;
    for (const TBefehl& b : Befehlstabelle::alle()) woerter << b.wort;
    const QString vorschlag = naechstes(wort, woerter);
    if (!vorschlag.isEmpty()) {
        // The distance ignores case, so a command in lower case is found at distance 0 and gets
        // the hint about upper case.
        const bool nurGross = vorschlag.compare(wort, Qt::CaseInsensitive) == 0;
        return wort + QStringLiteral(" unknown, did you mean ") + vorschlag + QLatin1Char('?') +
               (nurGross ? QStringLiteral(" (commands are upper case)") : QString());
    }
    return wort + QStringLiteral(" unknown: not a command, a web address, a click line or a script file; the run "
                                 "would wait here for ever");
}

// "[ZAHL3]" or "[text1]": a placeholder with a slip, which the tick would
// leave in the line as it stands.
QString platzhalterPruefen(const QString& zeile) {
    static const QRegularExpression kKlammer(QStringLiteral("\\[[A-Za-z]+[0-9]*\\]"));
    for (auto treffer = kKlammer.globalMatch(zeile); treffer.hasNext();) {
        const QString name = treffer.next().captured();
        if (Befehlstabelle::platzhalter().contains(name)) continue;
        bool mitArgument = false;
        for (const QString& k : Befehlstabelle::platzhalterMitArgument()) mitArgument |= name.startsWith(k);
        if (mitArgument) continue;
        // Bracketed text near no placeholder is passed over and the search goes on; the first near
        // miss ends it, so a line yields at most one finding.
        const QString vorschlag = naechstes(name, Befehlstabelle::platzhalter());
        if (!vorschlag.isEmpty()) {
            return name + QStringLiteral(" unknown placeholder, did you mean ") + vorschlag + QLatin1Char('?');
        }
    }
    return {};
}

}  // namespace

namespace Zeilenpruefung {

QString naechsterBefehl(const QString& wort) {
    QStringList woerter;
    for (const TBefehl& b : Befehlstabelle::alle()) woerter << b.wort;
    return naechstes(wort, woerter);
}

QString pruefeZeile(const QStringList& zeilen, int index) {
    // value gives an empty string for an index out of range, which is then reported as an empty
    // line.
    const QString zeile = skriptTrim(zeilen.value(index));
    if (zeile.isEmpty()) return QStringLiteral("empty line: the run would wait here for ever");
    const TBefehl* befehl = befehlFuer(zeile);
    // Tested before the placeholders, so brackets in such a line are not reported.
    if (befehl && befehl->wort == QLatin1String("//")) return {};
    if (const QString fehler = platzhalterPruefen(zeile); !fehler.isEmpty()) return fehler;
    // The command's own check also sees the lines after it; a command without one passes here.
    if (befehl) return befehl->pruefen ? befehl->pruefen(zeile, zeilen.mid(index + 1)) : QString();
    // Comes before the ';' test because an address may itself contain a semicolon.
    if (Befehlstabelle::istNavigation(zeile)) return {};
    if (zeile.contains(QLatin1Char(';'))) return klickzeilePruefen(zeile);
    return unbekanntPruefen(zeile);
}

std::vector<TBefund> pruefe(const QStringList& zeilen) {
    std::vector<TBefund> befunde;
    for (int i = 0; i < zeilen.size(); ++i) {
        if (QString meldung = pruefeZeile(zeilen, i); !meldung.isEmpty()) befunde.push_back({i + 1, meldung});
        if (const TBefehl* befehl = befehlFuer(skriptTrim(zeilen.at(i)))) {
            i += Befehlstabelle::datenzeilen(*befehl, zeilen.mid(i + 1));
        }
    }
    return befunde;
}

}  // namespace Zeilenpruefung
