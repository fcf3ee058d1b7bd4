#pragma once

#include <QList>

class QWidget;
class Sprachmenue;
class TForm1;
struct TBefehle;

// Puts the nine languages into the main window's menu "Sprache/Language/
// Langue": start-up applies the stored language number through it, a choice
// keeps its number for the setting "Sprache", and the labels that show data
// are kept out of every language.
Sprachmenue* SpracheAnbinden(TForm1& form);

// Every window of the analyser as the language files list them: the main
// window, then each dialog, built here once as a child of the main window
// where the program builds it only for a command. For the base file's
// generator and its check; the program itself does not call it.
QList<QWidget*> Sprachfenster(TForm1& form, const TBefehle& befehle);
