#pragma once

#include <QLocale>

// Pagorex in the user's language: its own captions (German is the source,
// eight more languages in "sprachen/") and the texts of Qt's own dialogs
// (file choosers, the buttons of message boxes).
namespace PagorexSprache {

// Installs the translations for `sprache`, replacing those installed
// before; false when Pagorex has no captions in that language (they stay
// German). Call before the windows are built.
bool laden(const QLocale& sprache);

}  // namespace PagorexSprache
