/*
 * Builds the editor templates as plain data, each with a caption, an optional hint and its script
 * lines. Two helpers compose the recurring three-line shape: a command line followed by one line
 * for each of its two outcomes. Some captions and the hint are only marked for translation, so
 * they come out in their source wording and have to be looked up under the context
 * "TEditorVorlage" to appear in another language.
 */
#include "automaton/host/teditorvorlagen.h"

namespace {

// A search command and the two texts around what it finds.
TEditorVorlage suche(const QString& knopf, const QString& befehl, const QString& um, const QString& was) {
    // For "Get Z1" the lines are "SUCHEZAHL1: TEXT", "TEXT vor der Zahl" and "TEXT nach der Zahl";
    // the empty second member means no hint.
    return {knopf, {}, {befehl + QStringLiteral(": TEXT"), um + QStringLiteral(" vor der ") + was,
                        um + QStringLiteral(" nach der ") + was}};
}

TEditorVorlage bedingung(const QString& knopf, const QString& befehl, const QString& werte) {
    // QT_TRANSLATE_NOOP yields the text unchanged as a narrow string, and fromUtf8 keeps its
    // umlaut intact.
    static const QString hinweis = QString::fromUtf8(QT_TRANSLATE_NOOP(
        "TEditorVorlage", "Bedingung vergleicht Zahl1 und Zahl2 mit möglichen Operatoren > < = <=  >= <>"));
    const QString anweisung = QStringLiteral("Anweisung oder Script Vergleich ") + werte;
    return {knopf, hinweis, {befehl + QStringLiteral(":>"), anweisung + QStringLiteral(" richtig"),
                             anweisung + QStringLiteral(" falsch")}};
}

}  // namespace

// The list is built anew on each call. An entry that leaves out the last member keeps anhaengen
// false and goes in at the caret; "Exec" sets it and goes to the end of the script.
QList<TEditorVorlage> editorVorlagen() {
    return {
        suche(QStringLiteral("Get Z1"), QStringLiteral("SUCHEZAHL1"), QStringLiteral("TEXT"), QStringLiteral("Zahl")),
        suche(QStringLiteral("Get Z2"), QStringLiteral("SUCHEZAHL2"), QStringLiteral("TEXT"), QStringLiteral("Zahl")),
        suche(QStringLiteral("Get T1"), QStringLiteral("SUCHETEXT1"), QStringLiteral("Zeichen"), QStringLiteral("TEXT")),
        suche(QStringLiteral("Get T2"), QStringLiteral("SUCHETEXT2"), QStringLiteral("Zeichen"), QStringLiteral("TEXT")),
        {QStringLiteral("Z1"), {}, {QStringLiteral("SETZAHL1=")}},
        {QStringLiteral("Z2"), {}, {QStringLiteral("SETZAHL2=")}},
        {QStringLiteral("T1"), {}, {QStringLiteral("SETTEXT1=")}},
        {QStringLiteral("T2"), {}, {QStringLiteral("SETTEXT2=")}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TEditorVorlage", "Warten")), {}, {QStringLiteral("WARTEZEIT:30")}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TEditorVorlage", "Fehler")), {}, {QStringLiteral("ERROR: Script wird abgebrochen!")}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TEditorVorlage", "Mittelung")), {}, {QStringLiteral("MELDUNG: [TEXT1] gefunden weiter gehts")}},
        bedingung(QString::fromUtf8(QT_TRANSLATE_NOOP("TEditorVorlage", "Bedingung Zahl")), QStringLiteral("BEDINGUNG"), QStringLiteral("Zahl1 und Zahl2")),
        bedingung(QString::fromUtf8(QT_TRANSLATE_NOOP("TEditorVorlage", "Bedingung Text")), QStringLiteral("BEDINGUNGTEXT"), QStringLiteral("TEXT1 und TEXT2")),
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TEditorVorlage", "Suche")), {}, {QStringLiteral("SUCHE: TEXT"), QStringLiteral("Anweisung TEXT gefunden"),
                                       QStringLiteral("Anweisung TEXT nicht gefunden")}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TEditorVorlage", "Exec")), {}, {QStringLiteral("EXECFUNC:Auszuführende Scriptfunction,javascript")}, true},
    };
}
