#include "automaton/script/telementadressierung.h"

#include "automaton/script/tbrowseransicht.h"
#include "automaton/script/tickfehler.h"
#include "automaton/script/tscriptzustand.h"

namespace {
[[noreturn]] void nochNichtVerfuegbar(const char* was) {
    throw TickFehler(QStringLiteral("Elementadressierung noch nicht verfügbar: ") +
                     QLatin1String(was));
}
}  // namespace

TElementAdressierung::TElementAdressierung(TScriptZustand& zustand, TBrowserAnsicht& ansicht)
    : m_zustand(zustand), m_ansicht(ansicht) {}

// Hook: filled in by the element addressing change.
void TElementAdressierung::ControlSetzen(const QString&, const QString&, const QString&) {
    nochNichtVerfuegbar("ControlSetzen");
}

// Hook: filled in by the element addressing change.
int TElementAdressierung::SucheIndex(const QString&) { nochNichtVerfuegbar("SucheIndex"); }

// Hook: filled in by the element addressing change.
void TElementAdressierung::befehlFormular(const QString&) { nochNichtVerfuegbar("FORM:/INDEX:"); }
