#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QLabel;
class QObject;
class QWidget;

// What a screen reader reads for each control: a name that says what the
// control is in the language shown, with its hint as the description. Names
// are derived, never typed per control, so they follow the texts a language
// or a command puts on the screen:
//   - a control with words on it is named by them;
//   - a field is named by its buddy label, else by the control that leads
//     its row of the page's grid, else by its hint;
//   - a button that shows only a symbol is named by its hint;
//   - a control given parts (composeFrom) joins the texts of those parts;
//   - names that repeat within a page are told apart by the control leading
//     their row, or, for a field that shares the caption of the box beside
//     it, by the word for a value.
// A page of a tab widget is named by its tab.
namespace AccessibleNames {

// Names every control of the window again; after its texts changed.
void update(QWidget* window);

// The control's name is the texts of the parts, joined by ", ", then the suffix.
void composeFrom(QWidget* control, const QList<QWidget*>& parts, const QString& suffix = {});

// The word that tells a value field from the caption it shares ("Wert").
void setValueWord(QLabel* word);

// A control whose name and description come from what it draws (a chart):
// asked each time it is painted.
void describeBy(QWidget* control, std::function<QPair<QString, QString>()> nameAndDescription);

// Keeps names on their captions when a command changes a caption, and names
// each window of the application when it is shown. Installed once.
void follow();

// The name the rules above give the control now.
QString derive(const QWidget* control);

}  // namespace AccessibleNames
