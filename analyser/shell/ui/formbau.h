#pragma once

#include <QString>

class QAbstractButton;
class QEvent;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

// Small builders for the main window's controls. Each control gets its
// object name (the name settings, language files and tests know it by), its
// caption, its hint and an accessible name, in one place.
namespace Formbau {

QString ohneAmpersand(const QString& caption);
// The hint both date fields of the evaluation period carry.
QString datumHinweis();
void benennen(QWidget* w, const QString& name, const QString& caption, const QString& hint);

QCheckBox* checkBox(QWidget* parent, int nummer, const QString& caption, const QString& hint = {});
// An edit field with its up-down: one spin box named after the up-down, with
// the range and default of the settings table.
QSpinBox* upDown(QWidget* parent, int nummer, const QString& hint = {});
QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QString& hint = {});
QToolButton* speedButton(QWidget* parent, const QString& name, const QString& caption,
                         const QString& hint = {});
// The small arrow beside an option that opens its chart.
QToolButton* pfeil(QWidget* parent, const QString& name, const QString& hint);
QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QString& hint = {});
QLineEdit* edit(QWidget* parent, const QString& name, const QString& hint = {});

// A label that acts on a click (a link, a banner, a tip row's lock) takes
// the keyboard focus too, shows it, and acts on Space or Enter as well.
void tastbar(QLabel* label);
// Space, Return or Enter pressed: the keys that press a button.
bool istAusloesetaste(const QEvent* event);

// One row of a page's table of buttons: object name, caption, hint and the
// member of the page's accessor struct that keeps the button.
template <typename Knoepfe>
struct Knopfzeile {
    const char* name;
    const char* caption;
    const char* hint;
    QAbstractButton* Knoepfe::*ziel;
};

}  // namespace Formbau

class QGroupBox;

namespace Formbau {
// The selected item of a radio group (a group box of radio buttons), -1 for none.
int radioIndex(const QGroupBox* gruppe);
void setRadioIndex(QGroupBox* gruppe, int index);
}  // namespace Formbau
