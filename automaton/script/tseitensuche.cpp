#include "automaton/script/tseitensuche.h"

#include "automaton/script/tbrowseransicht.h"
#include "automaton/script/tickfehler.h"
#include "automaton/script/tscriptzustand.h"
#include "automaton/script/zahltext.h"

#include <utility>

namespace {
[[noreturn]] void nochNichtVerfuegbar(const char* was) {
    throw TickFehler(QStringLiteral("Befehl noch nicht verfügbar: ") + QLatin1String(was));
}
}  // namespace

TSeitensuche::TSeitensuche(TScriptZustand& zustand, TBrowserAnsicht& ansicht,
                           Melder variableGeaendert)
    : m_zustand(zustand), m_ansicht(ansicht), m_variableGeaendert(std::move(variableGeaendert)) {}

// Hooks: filled in by the page search and variables change.
void TSeitensuche::replText(const QString&, int) { nochNichtVerfuegbar("REPLTEXT"); }
void TSeitensuche::setText(const QString&, int) { nochNichtVerfuegbar("SETTEXT"); }
void TSeitensuche::setZahl(const QString&, int) { nochNichtVerfuegbar("SETZAHL"); }
void TSeitensuche::bedingung(const QString&, bool) { nochNichtVerfuegbar("BEDINGUNG"); }
void TSeitensuche::inputBox(const QString&, const QString&) { nochNichtVerfuegbar("INPUTBOX"); }
void TSeitensuche::suche(const QString&) { nochNichtVerfuegbar("SUCHE:"); }
void TSeitensuche::sucheZahl(const QString&, int) { nochNichtVerfuegbar("SUCHEZAHL"); }
void TSeitensuche::sucheText(const QString&, int) { nochNichtVerfuegbar("SUCHETEXT"); }

// Only the single-operand case so far (an optional sign and digits); the
// full left-to-right evaluator comes with the page search change. An
// expression with operators fails the line rather than clicking somewhere
// wrong.
QString TSeitensuche::Berechnen(const QString& ausdruck) {
    const QString text = ausdruck.trimmed();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (QStringLiteral("?+-/*").contains(text.at(i))) nochNichtVerfuegbar("Berechnen");
    }
    int value = 0;
    if (!ZahlText::parseInt(text, &value)) return QStringLiteral("0");
    return QString::number(value);
}
