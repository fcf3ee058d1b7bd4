// The page searches, variables and conditions on any page text and any
// script lines: a page is outside input, and its text decides what the
// readers take and which branch runs.
#include "automaton/script/tickfehler.h"
#include "automaton/script/tscriptzustand.h"
#include "automaton/script/tseitensuche.h"
#include "tests/automaton/script/fakeansicht.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace {

using Befehl = std::function<void(TSeitensuche&, const QString&)>;

// The commands of the page search in the interpreter's order of matching.
const std::pair<QString, Befehl> kBefehle[] = {
    {QStringLiteral("REPLTEXT1,"), [](TSeitensuche& s, const QString& z) { s.replText(z, 1); }},
    {QStringLiteral("REPLTEXT2,"), [](TSeitensuche& s, const QString& z) { s.replText(z, 2); }},
    {QStringLiteral("SETTEXT1="), [](TSeitensuche& s, const QString& z) { s.setText(z, 1); }},
    {QStringLiteral("SETTEXT2="), [](TSeitensuche& s, const QString& z) { s.setText(z, 2); }},
    {QStringLiteral("SETZAHL1="), [](TSeitensuche& s, const QString& z) { s.setZahl(z, 1); }},
    {QStringLiteral("SETZAHL2="), [](TSeitensuche& s, const QString& z) { s.setZahl(z, 2); }},
    {QStringLiteral("BEDINGUNGTEXT:"), [](TSeitensuche& s, const QString& z) { s.bedingung(z, true); }},
    {QStringLiteral("BEDINGUNG:"), [](TSeitensuche& s, const QString& z) { s.bedingung(z, false); }},
    {QStringLiteral("SUCHEZAHL1:"), [](TSeitensuche& s, const QString& z) { s.sucheZahl(z, 1); }},
    {QStringLiteral("SUCHEZAHL2:"), [](TSeitensuche& s, const QString& z) { s.sucheZahl(z, 2); }},
    {QStringLiteral("SUCHETEXT1:"), [](TSeitensuche& s, const QString& z) { s.sucheText(z, 1); }},
    {QStringLiteral("SUCHETEXT2:"), [](TSeitensuche& s, const QString& z) { s.sucheText(z, 2); }},
    {QStringLiteral("SUCHE:"), [](TSeitensuche& s, const QString& z) { s.suche(z); }},
};

}  // namespace

// The input is the page's body, a NUL byte, then the script lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype trenner = bytes.indexOf('\0');
    FakeAnsicht ansicht;
    ansicht.page.body = QString::fromUtf8(trenner < 0 ? bytes : bytes.left(trenner));
    ansicht.setScript(QString::fromUtf8(trenner < 0 ? QByteArray() : bytes.mid(trenner + 1)).split(u'\n'));
    TScriptZustand zustand;
    TSeitensuche suche(zustand, ansicht, [](const QString&) {});

    // Each command consumes its own lines; anything else is passed over.
    for (int schritt = 0; schritt < 200 && !ansicht.script().isEmpty(); ++schritt) {
        const QString zeile = ansicht.script().constFirst();
        bool erkannt = false;
        for (const auto& [wort, befehl] : kBefehle) {
            if (!zeile.contains(wort)) continue;
            try {
                befehl(suche, zeile);
            } catch (const TickFehler&) {
                return 0;  // the run would wait at this line with "Fehler in Timerfunktion!"
            }
            erkannt = true;
            break;
        }
        if (!erkannt || (!ansicht.script().isEmpty() && ansicht.script().constFirst() == zeile)) {
            QStringList rest = ansicht.script();
            if (!rest.isEmpty()) rest.removeFirst();
            ansicht.setScript(rest);
        }
    }
    return 0;
}
