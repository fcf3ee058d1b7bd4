#pragma once

#include <QString>

// Qt's own texts (the buttons of message boxes, the file dialogs) in the
// language chosen in the menu, not in the system's: the Qt translation of
// that language replaces the one installed before. A language Qt has no
// translation for leaves Qt's English texts.
namespace QtTexte {

// The language code of the "land" files ("de", "sp", "cz", ...).
bool laden(const QString& sprachcode);

// The locale name Qt's translation files carry for a "land" code.
QString qtSprache(const QString& sprachcode);

}  // namespace QtTexte
