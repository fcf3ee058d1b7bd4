/*
 * Carries out the script commands that fill, edit and compare TEXT1, TEXT2, ZAHL1 and ZAHL2 or cut
 * values out of the page markup. A handler gets its line while that line is still at the head of
 * the queue and removes what it has used up, so the lines left at the head decide what runs next.
 * Returning or throwing before a removal leaves the line in place for another try. Setters, input
 * box and readers finish in texteGeaendert or zahlenGeaendert, which rewrite the status label and
 * report variable names. Removals go through entferne, which first asks whether the run still goes
 * on.
 */
#include "automaton/script/tseitensuche.h"

#include "automaton/script/tlaufdialoge.h"

#include "automaton/script/textschnitt.h"
#include "automaton/script/berechnen.h"
#include "automaton/script/skriptschlange.h"
#include "automaton/script/tbrowseransicht.h"
#include "automaton/script/tickfehler.h"
#include "automaton/script/tscriptzustand.h"
#include "automaton/script/zahltext.h"
#include "common/dialogservice.h"

#include <QByteArray>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

// The page snippet the readers cut their value from.
constexpr qsizetype kSchnipselLaenge = 2048;

// Leftmost occurrence; an empty search text or marker occurs nowhere, so a
// missing marker line never selects the whole page.
qsizetype finde(const QString& text, const QString& gesucht) {
    if (gesucht.isEmpty()) return -1;
    return text.indexOf(gesucht);
}

// Removes at most `mal` occurrences, searching from the start each time, and stops early when none
// is left. With 3, "1.234.567" becomes "1234567"; a fourth dot would stay.
void entferneErstes(QString& text, QChar zeichen, int mal) {
    for (int i = 0; i < mal; ++i) {
        const qsizetype p = text.indexOf(zeichen);
        if (p < 0) return;
        text.remove(p, 1);
    }
}

// Without the character the result is empty, not the whole line, so nested calls end in an empty
// text when a field is absent.
QString nachErstem(const QString& zeile, QChar zeichen) {
    const qsizetype p = zeile.indexOf(zeichen);
    return p < 0 ? QString() : zeile.mid(p + 1);
}

// The outcome of comparing the two variables.
struct Vergleich {
    bool groesser = false;
    bool gleich = false;
    bool kleiner = false;
};

// An operator not listed here gives false, so the condition counts as not met.
bool erfuellt(const Vergleich& v, const QString& op) {
    if (op == QLatin1String(">")) return v.groesser;
    if (op == QLatin1String("=")) return v.gleich;
    if (op == QLatin1String("<")) return v.kleiner;
    if (op == QLatin1String("<=")) return v.kleiner || v.gleich;
    if (op == QLatin1String(">=")) return v.groesser || v.gleich;
    if (op == QLatin1String("<>") || op == QLatin1String("!=")) return !v.gleich;
    return false;
}

}  // namespace

const QString TSeitensuche::kSucheImFernmodus =
    QStringLiteral("Warnung: SUCHE: liest die Seite des eingebetteten Browsers, nicht die des externen");

TSeitensuche::TSeitensuche(TScriptZustand& zustand, const TBrowserAnsicht& ansicht,
                           Melder variableGeaendert)
    : m_zustand(zustand), m_ansicht(ansicht), m_variableGeaendert(std::move(variableGeaendert)) {}

QString TSeitensuche::statusTexte(const TScriptZustand& z) {
    const QString text2 = z.text2Verdeckt() ? QString::fromLatin1(TScriptZustand::kText2Maske) : z.TEXT2;
    return QStringLiteral("T1:") + z.TEXT1 + QStringLiteral("  T2:") + text2 + QStringLiteral("  ") +
           statusZahlen(z);
}

QString TSeitensuche::statusZahlen(const TScriptZustand& z) {
    return QStringLiteral("Z1:") + ZahlText::format(z.ZAHL1) + QStringLiteral("  Z2:") +
           ZahlText::format(z.ZAHL2);
}

// Index 0 is the head of the queue. Lines behind a removed one move up, so entferne(1) keeps the
// head and drops its successor.
void TSeitensuche::entferne(int zeile) {
    if (laufGueltig()) m_ansicht.editor.skriptschlange().removeLine(zeile);
}

void TSeitensuche::testmeldung(const QString& text) {
    if (!m_zustand.Testmodus) return;
    if (m_dialoge) m_dialoge->meldung(text);
    else DialogService::current().showMessage(text);
}

// Without a source, or with an empty file name, both the caption and the application title stay as
// they are.
void TSeitensuche::titelSetzen() {
    const QString datei = m_skriptdatei ? m_skriptdatei() : QString();
    if (datei.isEmpty()) return;
    m_ansicht.fenster.setWindowCaption(QFileInfo(datei).fileName());
    m_ansicht.fenster.setApplicationTitle(QStringLiteral("pagorex"));
}

// `beide` reports both names even though just one variable was written; the page readers pass
// true. The reset depends on `nummer` alone, so a change of TEXT1 leaves TEXT2AmStart untouched.
void TSeitensuche::texteGeaendert(int nummer, bool beide) {
    // What the script put in TEXT2 itself is its own to show.
    if (nummer == 2) m_zustand.TEXT2AmStart.reset();
    m_ansicht.status.setStatusLabel(statusTexte(m_zustand));
    if (!m_variableGeaendert) return;
    if (beide || nummer == 1) m_variableGeaendert(QStringLiteral("TEXT1"));
    if (beide || nummer == 2) m_variableGeaendert(QStringLiteral("TEXT2"));
}

// Unlike after a text change, the label then shows just the two numbers.
void TSeitensuche::zahlenGeaendert(int nummer, bool beide) {
    m_ansicht.status.setStatusLabel(statusZahlen(m_zustand));
    if (!m_variableGeaendert) return;
    if (beide || nummer == 1) m_variableGeaendert(QStringLiteral("ZAHL1"));
    if (beide || nummer == 2) m_variableGeaendert(QStringLiteral("ZAHL2"));
}

// --- variables -----------------------------------------------------------------

void TSeitensuche::setText(const QString& zeile, int nummer) {
    (nummer == 1 ? m_zustand.TEXT1 : m_zustand.TEXT2) = zeile.mid(9);
    // The value stored above is everything after the nine characters of "SETTEXT1=", blanks
    // included, so a bare "SETTEXT1=" empties the variable.
    entferneKopf();
    titelSetzen();
    texteGeaendert(nummer, false);
}

// Layout by position: "REPLTEXT1," old char, separator, new char,
// separator, text.
void TSeitensuche::replText(const QString& zeile, int nummer) {
    // Position 12 holds the new character, so 13 characters are the least that at() may be used
    // on. "REPLTEXT1,a;b;banana" gives 'a', 'b' and "banana", which becomes "bbnbnb". With exactly
    // 13 characters the text is empty.
    if (zeile.size() < 13) {
        throw TickFehler(QStringLiteral("REPLTEXT ohne altes und neues Zeichen: ") + zeile);
    }
    const QChar alt = zeile.at(10);
    const QChar neu = zeile.at(12);
    QString text = zeile.mid(14);
    testmeldung(QStringLiteral("Alt:") + alt + QStringLiteral("  Neues:") + neu + QStringLiteral("  Text:") + text);
    // The replacement works on the text in the line, not on what the variable held before, and the
    // stored result gets a line end appended.
    text.replace(alt, neu);
    (nummer == 1 ? m_zustand.TEXT1 : m_zustand.TEXT2) = text + QStringLiteral("\r\n");
    entferneKopf();
    texteGeaendert(nummer, false);
}

void TSeitensuche::setZahl(const QString& zeile, int nummer) {
    // Dots go first, so that neither the evaluator nor the parser meets them: "1.000+5" is
    // evaluated as "1000+5".
    QString text = skriptTrim(zeile.mid(9));
    entferneErstes(text, QLatin1Char('.'), 3);  // thousands separators
    // A comma marks a decimal number, which skips the integer evaluator and goes straight to the
    // parser. Anything else is treated as an expression, even a single number.
    if (!text.contains(QLatin1Char(','))) text = Berechnen(text);

    double wert = 0;
    // Text that is no number sets the variable to 0 instead of keeping its old value, and the line
    // is still consumed.
    if (!ZahlText::parse(text, &wert)) {
        if (nummer == 1) testmeldung(text);
        wert = 0;
    }
    (nummer == 1 ? m_zustand.ZAHL1 : m_zustand.ZAHL2) = wert;
    entferneKopf();
    zahlenGeaendert(nummer, false);
}

void TSeitensuche::inputBox(const QString& zeile, const QString& variable) {
    // ignored field "," prompt "," default answer (the rest of the line)
    const QString nachFeld1 = nachErstem(nachErstem(zeile, QLatin1Char(':')), QLatin1Char(','));
    // "INPUTBOX_T1:x,Name?,Meier, Hans" leaves "Name?,Meier, Hans" here, so the question is
    // "Name?" and the default "Meier, Hans". Without this comma the whole rest is the question and
    // the default is empty.
    const qsizetype komma = nachFeld1.indexOf(QLatin1Char(','));
    const QString frage = komma < 0 ? nachFeld1 : nachFeld1.left(komma);
    const QString vorgabe = komma < 0 ? QString() : nachFeld1.mid(komma + 1);

    const QString titel = QStringLiteral("Eingabe");
    // When the box returns no value, the default counts as the answer.
    const QString antwort = (m_dialoge ? m_dialoge->eingabe(titel, frage, vorgabe)
                                       : DialogService::current().inputBox(titel, frage, vorgabe))
                                .value_or(vorgabe);
    if (!laufGueltig()) return;  // stopped while the box was open
    const int nummer = variable.endsWith(QLatin1Char('2')) ? 2 : 1;
    if (variable.startsWith(QLatin1Char('T'))) {
        (nummer == 1 ? m_zustand.TEXT1 : m_zustand.TEXT2) = antwort;
        entferneKopf();
        texteGeaendert(nummer, false);
    } else {
        double wert = 0;
        // The line stays, so the box asks again at the next tick.
        if (!ZahlText::parse(antwort, &wert)) throw TickFehler(QStringLiteral("keine Zahl: ") + antwort);
        (nummer == 1 ? m_zustand.ZAHL1 : m_zustand.ZAHL2) = wert;
        entferneKopf();
        zahlenGeaendert(nummer, false);
    }
}

// --- conditions ----------------------------------------------------------------

void TSeitensuche::bedingung(const QString& zeile, bool texte) {
    // The command goes first, so that indices 0 and 1 at the end mean the two lines that followed
    // it.
    entferneKopf();
    const QString op = skriptTrim(zeile.mid(texte ? 14 : 10));
    Vergleich v;
    if (texte) {
        // Character codes of the system code page, capitals before small letters.
        const int c = m_zustand.TEXT1.toUtf8().compare(m_zustand.TEXT2.toUtf8());
        v = {c > 0, c == 0, c < 0};
    } else {
        const double a = m_zustand.ZAHL1;
        const double b = m_zustand.ZAHL2;
        // Doubles are compared exactly, without tolerance. For 5 and 3 only `groesser` is set, so
        // ">" drops index 1 and the next line runs. With a NaN all three flags are false, and "<>"
        // holds.
        v = {a > b, a == b, a < b};
    }
    // True runs the next line and drops the one after it; false drops the next.
    entferne(erfuellt(v, op) ? 1 : 0);
}

// --- page search ---------------------------------------------------------------

std::optional<QString> TSeitensuche::leseMarkup(bool eingebettet) {
    std::unique_ptr<TDokument> dokument =
        aktiveSeite(!eingebettet && m_zustand.Fernsteuerung, m_ansicht.seite, m_ansicht.fernmodus).document();
    if (!dokument) return std::nullopt;
    return dokument->bodyHtml();
}

void TSeitensuche::suche(const QString& zeile) {
    // The command is removed before the page is read, so unlike in sucheWert a missing document
    // does not bring it back at the next tick.
    entferneKopf();
    const QString text = zeile.mid(6);
    // The one page reader that stays on the embedded browser; a script
    // written for the external page would branch on the wrong page unseen.
    if (m_zustand.Fernsteuerung) m_ansicht.status.setStatusBarError(kSucheImFernmodus);
    const std::optional<QString> markup = leseMarkup(true);
    if (!markup) return;  // no document: both lines stay
    // An empty search text counts as not found and takes the second branch.
    if (finde(*markup, text) >= 0) {
        m_ansicht.status.setStatusLabel(QStringLiteral("Fehler ") + text + QStringLiteral(" gefunden"));
        entferne(1);
    } else {
        m_ansicht.status.setStatusLabel(QStringLiteral("Fehler ") + text + QStringLiteral(" nicht gefunden"));
        entferne(0);
    }
}

void TSeitensuche::sucheZahl(const QString& zeile, int nummer) { sucheWert(zeile, nummer, true); }

void TSeitensuche::sucheText(const QString& zeile, int nummer) { sucheWert(zeile, nummer, false); }

// Narrows one snippet step by step. For the markup `Preis:</b> "1.250,50" EUR` with search text
// "Preis", before marker "</b>" and after marker "EUR", the snippet shrinks to ` "1.250,50" `,
// loses its quotes and its dot, and is parsed as "1250,50".
void TSeitensuche::sucheWert(const QString& zeile, int nummer, bool zahl) {
    Skriptschlange& schlange = m_ansicht.editor.skriptschlange();
    const QString suchtext = zeile.mid(11);
    const std::optional<QString> markup = leseMarkup(false);
    if (!markup) return;  // no document: the line is tried again

    const qsizetype fund = finde(*markup, suchtext);
    // A miss drops the command and the two lines after it; the variable keeps its value.
    if (fund < 0) {
        const QString meldung = QLatin1Char('"') + suchtext + QStringLiteral("\" wurde nicht gefunden");
        testmeldung(meldung);
        m_ansicht.status.setStatusLabel(meldung);
        for (int i = 0; i < 3; ++i) entferneKopf();
        return;
    }

    // The snippet starts with the search text itself, so markers can match inside it. A marker
    // that does not lie wholly within the snippet's length counts as not found.
    QString schnipsel = markup->mid(fund, kSchnipselLaenge);
    testmeldung(schnipsel);
    entferneKopf();
    QString aktuell = schlange.line(0);

    // Repeated markers: each cuts the snippet through its first occurrence.
    const QString schleifenwort = zahl ? QStringLiteral("SUCHEZAHL:") : QStringLiteral("SUCHETEXT:");
    bool wiederholt = false;
    while (!aktuell.isEmpty() && aktuell.contains(schleifenwort)) {
        const QString marker = aktuell.mid(10);
        // With marker "|", the snippet "a|b|c" becomes "b|c" and, after a second such line, "c".
        // An empty marker would give a count of -1, which qMax turns into no cut.
        const qsizetype p = finde(schnipsel, marker);
        // A marker that does not occur still cuts its length minus one.
        schnipsel.remove(0, qMax<qsizetype>(0, p < 0 ? marker.size() - 1 : p + marker.size()));
        if (zahl) testmeldung(QStringLiteral("SCHLEIF:") + schnipsel);
        entferneKopf();
        aktuell = schlange.line(0);
        if (!zahl) testmeldung(QStringLiteral("SCHLEIFE:") + aktuell + QStringLiteral("=>") + schnipsel);
        wiederholt = true;
    }

    // Before marker; a number read after repeated markers does not use it.
    if (!(zahl && wiederholt)) {
        const qsizetype p = finde(schnipsel, aktuell);
        if (p < 0) {
            testmeldung(aktuell + QStringLiteral("  nicht gefunden!"));
            entferneKopf();
            entferneKopf();  // the after marker, unused
            return;
        }
        schnipsel.remove(0, p + aktuell.size());
    }
    testmeldung(schnipsel);
    // Takes the before marker off the queue even when a number skipped it above; otherwise it
    // would be read as the after marker.
    entferneKopf();
    const QString nach = schlange.line(0);
    if (!zahl) testmeldung(nach + QStringLiteral("=>") + schnipsel);

    // After marker: the value is what comes before it.
    const qsizetype ende = finde(schnipsel, nach);
    // An empty after marker ends here too. Only its own line is left to drop, and the variable
    // keeps its value.
    if (ende < 0) {
        testmeldung(nach + QStringLiteral("  nicht gefunden!"));
        entferneKopf();
        return;
    }
    schnipsel.truncate(ende);
    testmeldung(schnipsel);
    // Takes away the pair of quotes around an attribute value; a third quote would stay in the
    // text.
    entferneErstes(schnipsel, QLatin1Char('"'), 2);
    testmeldung(schnipsel);

    if (zahl) {
        QString text = schnipsel;
        entferneErstes(text, QLatin1Char('.'), 2);  // thousands separators
        text = skriptTrim(text);
        double wert = 0;
        if (ZahlText::parse(text, &wert)) {
            (nummer == 1 ? m_zustand.ZAHL1 : m_zustand.ZAHL2) = wert;
            zahlenGeaendert(nummer, true);
        } else {
            // The variable keeps its old number, yet the after marker is still removed below, so
            // the script moves on.
            m_ansicht.status.setStatusLabel(QStringLiteral("Fehler beim Umwandeln in Zahl: ") + text);
        }
    } else {
        (nummer == 1 ? m_zustand.TEXT1 : m_zustand.TEXT2) = schnipsel;
        titelSetzen();
        texteGeaendert(nummer, true);
    }
    entferneKopf();
}

// --- expressions ---------------------------------------------------------------

QString TSeitensuche::Berechnen(const QString& ausdruck) {
    // The leading "::" is needed: without it the name would find this method and call itself
    // without end.
    const QString ergebnis = ::Berechnen(ausdruck);
    testmeldung(ergebnis + QStringLiteral(" => diese Zahl wurde berechnet!"));
    return ergebnis;
}
