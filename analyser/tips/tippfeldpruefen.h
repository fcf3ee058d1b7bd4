#pragma once

#include <QString>

// The normalised text of a tip number field after a change: a number from
// 1 to 49 as plain decimal ("07" becomes "7"), anything else empty. Applying
// it to its own result changes nothing, so the window may simply write the
// result back whenever it differs.
QString TippFeldPruefen(const QString& text);
