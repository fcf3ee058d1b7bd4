// The whole interpreter on any page and any script: the page is outside
// input, and with placeholders its text reaches every command. A bounded
// number of ticks, in a folder of its own (scripts write data files).
#include "automaton/script/tscriptinterpreter.h"
#include "automaton/script/tscriptzustand.h"
#include "tests/automaton/script/fakeansicht.h"
#include "tests/support/scripteddialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kTicks = 300;

// The application and the scratch folder live for the whole fuzzing run.
void einrichten() {
    static int argc = 1;
    static char name[] = "fuzz_interpreter";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir ordner;
    QDir::setCurrent(ordner.path());
}

}  // namespace

// The input is the page's body, a NUL byte, then the script lines; the
// variables start with page text as a search would leave it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    einrichten();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Data lines may name any file the script wants; this run keeps to its folder.
    if (bytes.contains("DATEN") && (bytes.contains('/') || bytes.contains('\\'))) return 0;
    const qsizetype trenner = bytes.indexOf('\0');
    const QString seite = QString::fromUtf8(trenner < 0 ? bytes : bytes.left(trenner));

    ScriptedDialogs dialoge;
    FakeAnsicht ansicht;
    ansicht.page.body = seite;
    FakeEingabe eingabe;
    FakeClock uhr;
    TScriptZustand zustand;
    zustand.TEXT1 = seite.left(200);
    zustand.TEXT2 = seite.right(200);
    TScriptInterpreter interpreter(zustand, ansicht, eingabe, uhr);
    ansicht.setScript(QString::fromUtf8(trenner < 0 ? QByteArray() : bytes.mid(trenner + 1)).split(u'\n'));
    if (!interpreter.starteTest()) return 0;
    for (int tick = 0; tick < kTicks && interpreter.laeuft(); ++tick) {
        interpreter.Tick();
        uhr.advanceMs(1000);
        // Whatever a line did, the tick ended and gave the run back.
        if (zustand.Beschaeftigt) std::abort();
    }
    interpreter.stoppe();
    return 0;
}
