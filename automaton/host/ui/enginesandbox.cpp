/*
 * Puts the switch into the process environment, where the engine looks for it.
 */
#include "automaton/host/ui/enginesandbox.h"

#include <QByteArray>

namespace EngineSandbox {

void prepare(bool runsAsRoot) {
    if (runsAsRoot) qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArray("1"));
}

}  // namespace EngineSandbox
