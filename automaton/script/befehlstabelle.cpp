/*
 * Builds the command table and answers questions about script lines from it. baueTabelle() pairs
 * each keyword with a way of matching and, for some, a check made by the helpers before it; alle()
 * keeps the result for the life of the program. A check gets the line and its successors and
 * returns an empty string or the complaint. Callers pass trimmed lines, since whole-line and
 * start-of-line matches fail on a leading blank.
 */
#include "automaton/script/befehlstabelle.h"

#include "automaton/script/zahltext.h"

namespace {

using G = TBefehlsgruppe;
using V = TVergleich;

// Cuts at the first `zeichen`, so later ones stay in the value: "INDEX:f,g,a:b" gives "f,g,a:b".
// Without the character the result is empty.
QString nachErstem(const QString& zeile, QChar zeichen) {
    const qsizetype p = zeile.indexOf(zeichen);
    return p < 0 ? QString() : zeile.mid(p + 1);
}

// A value the tick fills in from a placeholder cannot be judged here.
bool hatPlatzhalter(const QString& text) { return text.contains(QLatin1Char('[')); }

// The returned check holds the pointer `was` itself, so callers must pass a literal or other text
// that outlives the table. WARTEZEIT: forbids placeholders because it is in group A, which runs
// before they are filled in: "WARTEZEIT:[ZAHL1]" is reported, while "SCROLLV:[ZAHL1]" passes.
TBefehl::Pruefung ganzeZahlNach(QChar zeichen, const char* was, bool platzhalterErlaubt = true) {
    return [zeichen, was, platzhalterErlaubt](const QString& zeile, const QStringList&) -> QString {
        const QString wert = nachErstem(zeile, zeichen);
        if (platzhalterErlaubt && hatPlatzhalter(wert)) return {};
        int zahl = 0;
        if (ZahlText::parseInt(wert, &zahl)) return {};
        const QString wort = zeile.left(zeile.indexOf(zeichen) + 1).trimmed();
        return wort + QStringLiteral(" needs a whole number of ") + QLatin1String(was) +
               (hatPlatzhalter(wert) ? QStringLiteral(" (it fills in no placeholders)") : QString());
    };
}

// Only counts the lines; their content is not looked at. Here too `was` must outlive the table.
TBefehl::Pruefung folgezeilen(int anzahl, const char* was) {
    return [anzahl, was](const QString& zeile, const QStringList& folgende) -> QString {
        if (folgende.size() >= anzahl) return {};
        const QString wort = zeile.left(zeile.indexOf(QLatin1Char(':')) + 1).trimmed();
        return wort + QStringLiteral(" needs ") + QLatin1String(was) + QStringLiteral(" after it");
    };
}

// `laenge` is the keyword's length, 10 or 14, and also selects the name in the message. The
// operator is cut by position from the start of the line, wherever the keyword stands:
// "BEDINGUNG:>=" gives ">=", but "x BEDINGUNG:>" gives "G:>" and is reported.
QString vergleichPruefen(const QString& zeile, const QStringList& folgende, qsizetype laenge) {
    static const QStringList kOperatoren{QStringLiteral(">"),  QStringLiteral("="),  QStringLiteral("<"),
                                         QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                         QStringLiteral("!=")};
    // As the command reads it: whatever follows the keyword's length.
    const QString wort = laenge == 10 ? QStringLiteral("BEDINGUNG:") : QStringLiteral("BEDINGUNGTEXT:");
    const QString op = zeile.mid(laenge).trimmed();
    if (!kOperatoren.contains(op)) {
        return wort + QStringLiteral(" compares with \"") + op +
               QStringLiteral("\", which is always false; use >, =, <, <=, >=, <> or !=");
    }
    if (folgende.size() < 2) return wort + QStringLiteral(" needs a line for true and a line for false after it");
    return {};
}

QString dreiFelder(const QString& zeile, const QStringList&) {
    const QString rest = nachErstem(zeile, QLatin1Char(':'));
    // Two commas are the minimum, so the value may hold more: "FORM:0,name,a,b" passes.
    if (rest.count(QLatin1Char(',')) >= 2) return {};
    const QString wort = zeile.left(zeile.indexOf(QLatin1Char(':')) + 1).trimmed();
    return wort + QStringLiteral(" needs form, field and value separated by commas");
}

// "WORT:" seconds "," what to wait for.
QString warteZeile(const QString& zeile, const QStringList&) {
    const QString wort = zeile.left(zeile.indexOf(QLatin1Char(':')) + 1);
    const QString rest = nachErstem(zeile, QLatin1Char(':'));
    const qsizetype komma = rest.indexOf(QLatin1Char(','));
    int sekunden = 0;
    if (komma < 0 || komma + 1 == rest.size()) return wort + QStringLiteral(" needs seconds, \",\" and what to wait for");
    // Only the part before the comma counts here; a placeholder in the awaited text does not
    // excuse bad seconds.
    if (!hatPlatzhalter(rest.left(komma)) && !ZahlText::parseInt(rest.left(komma), &sekunden)) {
        return wort + QStringLiteral(" needs a whole number of seconds before the \",\"");
    }
    return {};
}

// "WORT:" what finds the element "," value.
QString zielUndWert(const QString& zeile, const QStringList&) {
    const QString rest = nachErstem(zeile, QLatin1Char(':'));
    // Greater than 0, because a comma in first place leaves nothing to find the element by. The
    // value may be empty: "SELEKTOR:#a," passes.
    if (rest.indexOf(QLatin1Char(',')) > 0) return {};
    const QString wort = zeile.left(zeile.indexOf(QLatin1Char(':')) + 1);
    return wort + QStringLiteral(" needs what finds the element, \",\" and the value");
}

QString dateiUndText(const QString& zeile, const QStringList&) {
    if (nachErstem(zeile, QLatin1Char(':')).contains(QLatin1Char(';'))) return {};
    const QString wort = zeile.left(zeile.indexOf(QLatin1Char(':')) + 1).trimmed();
    return wort + QStringLiteral(" needs a file name, \";\" and the text");
}

QString tastenzeile(const QString& zeile, const QStringList&) {
    const QStringList felder = nachErstem(zeile, QLatin1Char(':')).split(QLatin1Char(','));
    int nachricht = 0;
    // The message must be a number or hold a placeholder. The key only has to be present and is
    // not parsed here, so "EINGABE:256,13" passes and "EINGABE:256," does not.
    if (felder.size() >= 2 && (hatPlatzhalter(felder.at(0)) || ZahlText::parseInt(felder.at(0), &nachricht)) &&
        !felder.at(1).isEmpty()) {
        return {};
    }
    return QStringLiteral("EINGABE: needs message,key (256 key down, 257 key up, then the key code)");
}

QString ersetzung(const QString& zeile, const QStringList&) {
    // keyword (10 characters), old character, separator, new character, separator, text
    const qsizetype anfang = zeile.indexOf(QLatin1String("REPLTEXT"));
    // 14 is the keyword with its comma (10) plus two characters and two separators. Counting
    // positions instead of splitting lets the comma itself be the character to replace.
    // "REPLTEXT1,a,b," has exactly 14 and passes with an empty text; "REPLTEXT1,a,b" has 13 and is
    // reported.
    if (zeile.size() - anfang >= 14) return {};
    return zeile.mid(anfang, 10) + QStringLiteral(" needs the old character, a separator, the new character and a "
                                                  "separator before the text");
}

// Row order is behaviour, since the first matching row takes the line. "//" stands first so that a
// keyword inside a comment does not match, and ".VKS" last so that it gets only what no keyword
// has claimed. A new row belongs among those of its own group.
std::vector<TBefehl> baueTabelle() {
    const auto schalter = [](const char* wort) { return TBefehl{QString::fromLatin1(wort), V::GanzeZeile, G::A, {}}; };
    const auto enthaelt = [](const char* wort, G gruppe, TBefehl::Pruefung pruefen = {}) {
        return TBefehl{QString::fromLatin1(wort), V::Enthaelt, gruppe, std::move(pruefen)};
    };
    // liestMarker makes datenzeilen() count the lines after a reader as data; without it they
    // would be taken for commands.
    const auto leser = [](const char* wort) {
        TBefehl befehl{QString::fromLatin1(wort), V::Enthaelt, G::D,
                       folgezeilen(2, "a line with the text before and a line with the text after the value")};
        befehl.liestMarker = true;
        return befehl;
    };
    return {
        {QStringLiteral("//"), V::BeginntMit, G::A, {}},
        enthaelt("WARTEZEIT:", G::A, ganzeZahlNach(QLatin1Char(':'), "ticks", false)),
        schalter("KEINABBRUCH"),
        schalter("MAUSABBRUCH"),
        schalter("WA_MINIMIZE"),
        schalter("READYON"),
        schalter("READYOFF"),
        schalter("PRAESENTATIONON"),
        schalter("PRAESENTATIONOFF"),
        schalter("ENTWURFON"),
        schalter("ENTWURFOFF"),
        schalter("INFRONTON"),
        schalter("INFRONTOFF"),
        schalter("TESTON"),
        schalter("TESTOFF"),
        enthaelt("MEMOON", G::A),
        enthaelt("REMOTEMODEON", G::A),
        enthaelt("REMOTEMODEOFF", G::A),
        enthaelt("MEMOOFF", G::A),
        enthaelt("MEMO2ON", G::A),
        enthaelt("POPUPON", G::A),
        enthaelt("POPUPOFF", G::A),
        enthaelt("MEMO2OFF", G::A),
        enthaelt("RIGHTBUTTONON", G::A),
        enthaelt("RIGHTBUTTONOFF", G::A),

        enthaelt("SCROLLH:", G::B, ganzeZahlNach(QLatin1Char(':'), "pixels")),
        enthaelt("SCROLLV:", G::B, ganzeZahlNach(QLatin1Char(':'), "pixels")),
        enthaelt("SETSCRIPTW=", G::B, ganzeZahlNach(QLatin1Char('='), "pixels")),
        enthaelt("SETELEMENTW=", G::B, ganzeZahlNach(QLatin1Char('='), "pixels")),
        enthaelt("TIMERTEMPO:", G::B),
        enthaelt("FRAME:", G::B),
        enthaelt("MELDUNG:", G::B),
        enthaelt("ERROR:", G::B),
        enthaelt("SAVEDATEN:", G::B),
        enthaelt("SAVEDATENZEILE:", G::B, dateiUndText),
        enthaelt("ADDDATENZEILE:", G::B, dateiUndText),
        enthaelt("REPLTEXT1,", G::B, ersetzung),
        enthaelt("REPLTEXT2,", G::B, ersetzung),
        enthaelt("SETTEXT1=", G::B),
        enthaelt("SETTEXT2=", G::B),
        enthaelt("SETZAHL1=", G::B),
        enthaelt("SETZAHL2=", G::B),
        {QStringLiteral("QUIT"), V::GanzeZeile, G::B, {}},
        {QStringLiteral("NEUESITZUNG"), V::GanzeZeile, G::B, {}},
        enthaelt("BEDINGUNG:", G::B, [](const QString& z, const QStringList& f) { return vergleichPruefen(z, f, 10); }),
        enthaelt("BEDINGUNGTEXT:", G::B,
                 [](const QString& z, const QStringList& f) { return vergleichPruefen(z, f, 14); }),

        // Only at the start of a line: a selector or a label may hold any
        // keyword of the rows below.
        {QStringLiteral("WARTEAUFTEXT:"), V::BeginntMit, G::D, warteZeile},
        {QStringLiteral("WARTEAUFELEMENT:"), V::BeginntMit, G::D, warteZeile},
        {QStringLiteral("SELEKTOR:"), V::BeginntMit, G::D, zielUndWert},
        {QStringLiteral("BESCHRIFTUNG:"), V::BeginntMit, G::D, zielUndWert},
        enthaelt("EXECFUNC:", G::D),
        enthaelt("INDEX:", G::D, dreiFelder),
        enthaelt("INPUTBOX_T1:", G::D),
        enthaelt("INPUTBOX_T2:", G::D),
        enthaelt("INPUTBOX_Z1:", G::D),
        enthaelt("INPUTBOX_Z2:", G::D),
        enthaelt("EINGABE:", G::D, tastenzeile),
        enthaelt("EINFUEGEN:", G::D),
        enthaelt("FORM:", G::D, dreiFelder),
        enthaelt("SUCHE:", G::D, folgezeilen(2, "a line for found and a line for not found")),
        leser("SUCHEZAHL1:"),
        leser("SUCHEZAHL2:"),
        leser("SUCHETEXT1:"),
        leser("SUCHETEXT2:"),
        {QStringLiteral(".VKS"), V::EnthaeltGross, G::D, {}},
    };
}

}  // namespace

// Case matters except for EnthaeltGross, which upper-cases only the line, so its keyword must be
// written in capitals.
bool TBefehl::passt(const QString& zeile) const {
    switch (vergleich) {
    case V::BeginntMit: return zeile.startsWith(wort);
    case V::Enthaelt: return zeile.contains(wort);
    case V::GanzeZeile: return zeile == wort;
    case V::EnthaeltGross: return zeile.toUpper().contains(wort);
    }
    return false;
}

namespace Befehlstabelle {

// Built on the first call, once even with several threads; the reference stays valid afterwards.
const std::vector<TBefehl>& alle() {
    static const std::vector<TBefehl> tabelle = baueTabelle();
    return tabelle;
}

const QStringList& platzhalter() {
    static const QStringList namen{
        QStringLiteral("[NETVERSION]"),   QStringLiteral("[TEXT1]"),       QStringLiteral("[TEXT2]"),
        QStringLiteral("[ZAHL1]"),        QStringLiteral("[ZAHL2]"),       QStringLiteral("[BrowserHeight]"),
        QStringLiteral("[BrowserWidth]"), QStringLiteral("[ScriptWidth]"), QStringLiteral("[ElementWidth]"),
    };
    return namen;
}

// These names stop before the argument and have no closing bracket, so a caller looks for the "]"
// itself.
const QStringList& platzhalterMitArgument() {
    static const QStringList namen{QStringLiteral("[INDEX"), QStringLiteral("[INNERTEXT"),
                                   QStringLiteral("[OUTERTEXT")};
    return namen;
}

// For SUCHEZAHL1: the first 9 characters give the marker "SUCHEZAHL:". If "SUCHEZAHL:a",
// "SUCHEZAHL:b", "x", "y" and "QUIT" follow, the run of markers is 2 and the result 4, which
// leaves QUIT a command.
int datenzeilen(const TBefehl& befehl, const QStringList& folgende) {
    if (!befehl.liestMarker) return 0;
    // Repeated markers ("SUCHEZAHL:" / "SUCHETEXT:") come first, then the
    // before and the after marker.
    const QString wiederholt = befehl.wort.left(9) + QLatin1Char(':');
    int n = 0;
    while (n < folgende.size() && !folgende.at(n).isEmpty() && folgende.at(n).contains(wiederholt)) ++n;
    // Near the end of a script fewer lines may be left, so the count is capped at what is there.
    return static_cast<int>(qMin<qsizetype>(n + 2, folgende.size()));
}

bool istNavigation(const QString& zeile) {
    const QString gross = zeile.toUpper();
    for (const char* kennung : {"TPS:/", "TP:/", "WWW."}) {
        const qsizetype p = gross.indexOf(QLatin1String(kennung));
        if (p >= 0 && p < 6) return true;
    }
    return false;
}

}  // namespace Befehlstabelle
