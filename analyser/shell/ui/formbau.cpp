/*
 * Creates single controls that belong to the given parent and passes each one through benennen,
 * which sets its name, hints and accessible name. For checkBox and upDown the number both selects
 * the entry in the settings table and forms the object name. The radio functions at the end treat
 * a group box as one value, the position of its checked button.
 */
#include "analyser/shell/ui/formbau.h"

#include "analyser/shell/einstellungstabelle.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace Formbau {

QString ohneAmpersand(const QString& caption) {
    QString s = caption;
    // Double ampersands are parked as a control character while the single ones are removed:
    // "&Paare && mehr" becomes "Paare & mehr".
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(u'&');
    s.replace(u'\x01', u'&');
    return s;
}

QString datumHinweis() {
    return QStringLiteral(
        "Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen danach werden nicht berücksichtigt");
}

void benennen(QWidget* w, const QString& name, const QString& caption, const QString& hint) {
    w->setObjectName(name);
    // An empty hint leaves the existing tips untouched.
    if (!hint.isEmpty()) {
        w->setToolTip(hint);
        w->setStatusTip(hint);
    }
    const QString text = ohneAmpersand(caption).trimmed();
    // A control without a caption is announced by its hint; if both are empty the name is empty,
    // and upDown and edit then fall back to the object name.
    w->setAccessibleName(text.isEmpty() ? hint : text);
}

QCheckBox* checkBox(QWidget* parent, int nummer, const QString& caption, const QString& hint) {
    auto* box = new QCheckBox(caption, parent);
    if (const TEinstellung* e = Einstellungstabelle::finden(Einstellungstabelle::schalterName(nummer))) {
        box->setChecked(e->standard.toBool());
    }
    benennen(box, QStringLiteral("CheckBox%1").arg(nummer), caption, hint);
    return box;
}

QSpinBox* upDown(QWidget* parent, int nummer, const QString& hint) {
    auto* spin = new QSpinBox(parent);
    // The number must have an entry in the settings table, since its range and default are read
    // without a further check.
    const TEinstellung* e = Einstellungstabelle::finden(Einstellungstabelle::upDownName(nummer));
    Q_ASSERT(e);
    // The range comes before the value, because a spin box clamps a value to the range it has at
    // that moment.
    spin->setRange(e->minimum, e->maximum);
    spin->setValue(e->standard.toInt());
    spin->setAlignment(Qt::AlignRight);
    benennen(spin, QStringLiteral("UpDown%1").arg(nummer), QString(), hint);
    if (hint.isEmpty()) spin->setAccessibleName(spin->objectName());
    return spin;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    benennen(b, name, caption, hint);
    return b;
}

QToolButton* speedButton(QWidget* parent, const QString& name, const QString& caption,
                         const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setAutoRaise(false);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    benennen(b, name, caption, hint);
    return b;
}

QToolButton* pfeil(QWidget* parent, const QString& name, const QString& hint) {
    auto* b = speedButton(parent, name, QStringLiteral("➜"), hint);
    b->setAutoRaise(true);
    // Replaces the name benennen derived from the caption, which would be just the arrow
    // character.
    b->setAccessibleName(hint);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
    auto* l = new QLabel(caption, parent);
    benennen(l, name, caption, hint);
    return l;
}

QLineEdit* edit(QWidget* parent, const QString& name, const QString& hint) {
    auto* e = new QLineEdit(parent);
    benennen(e, name, QString(), hint);
    if (hint.isEmpty()) e->setAccessibleName(name);
    return e;
}

// Sets only focus and appearance. The key press has to be handled where the label's events are
// received, with istAusloesetaste as the test.
void tastbar(QLabel* label) {
    label->setFocusPolicy(Qt::StrongFocus);
    // Marked by colour, not by a frame, so the label keeps its size.
    label->setStyleSheet(
        QStringLiteral("QLabel:focus { background: palette(highlight); color: palette(highlighted-text); }"));
}

bool istAusloesetaste(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int taste = static_cast<const QKeyEvent*>(event)->key();
    return taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

}  // namespace Formbau

#include <QGroupBox>
#include <QRadioButton>

namespace Formbau {

int radioIndex(const QGroupBox* gruppe) {
    // Only direct children count, so buttons in a nested group do not shift the index.
    const auto items = gruppe->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked()) return i;
    }
    return -1;
}

void setRadioIndex(QGroupBox* gruppe, int index) {
    const auto items = gruppe->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (index < 0 || index >= items.size()) {
        // No item selected, as the original radio group allows.
        for (auto* item : items) {
            // An exclusive button that is checked cannot be unchecked, so exclusivity is lifted
            // for the change and restored afterwards.
            item->setAutoExclusive(false);
            item->setChecked(false);
            item->setAutoExclusive(true);
        }
        return;
    }
    items[index]->setChecked(true);
}

}  // namespace Formbau
