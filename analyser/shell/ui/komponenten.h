#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// The translatable components of a window and how their texts are reached.
//
// Object names: every component of a kind below carries an objectName that
// is unique within its window; the window's objectName is its form name
// ("Form1", "LoEingab", ...). A control that the settings or other windows
// know by a name carries that name (Edit1, CheckBox3, UpDown7, RadioGroup1,
// DateTimePicker2); any other gets a German name that says what it is,
// followed by its kind: ...Label, ...Button (push and tool buttons), ...Panel,
// ...GroupBox, ...Edit, TabSheet<n> for pages, ...Menu for menus and menu
// entries (SpracheMenu, DeutschMenu). Names starting with "qt_" are Qt's own
// parts and are never walked.
//
// Labels and frames that show data rather than words (the draw text, the
// status panels, addresses from the settings) are marked language-independent
// with Komponenten::alsDatenMarkieren: a language would otherwise put their
// design text back over the data.
//
// Kinds and their Qt counterparts:
//   window        the top-level widget itself (windowTitle, toolTip)
//   menu entry    a QMenu (title) or a QAction shown in a menu or menu bar
//                 (text, statusTip/toolTip); separators and menus that
//                 appear in no menu do not count
//   label         QLabel (text)
//   panel         QGroupBox that is no radio group (title); a plain QFrame
//                 with an objectName (hint only, a frame shows no caption)
//   speed button  QToolButton     button  QPushButton
//   check box     QCheckBox       radio button  QRadioButton
//   tab page      a page of a QTabWidget (tab text, tab tool tip)
//   radio group   QGroupBox whose only components are QRadioButtons, which
//                 are its items and are not walked themselves (title)
//   edit field    QLineEdit, QAbstractSpinBox (hint only)
// Hints go to the tool tip and the status tip, since hints show in the
// status bar as well.
class Komponente {
public:
    enum class Art {
        Fenster, Menueeintrag, Label, Panel, SpeedButton, Button, CheckBox, RadioButton,
        TabSheet, RadioGroup, Edit
    };

    Komponente(Art art, QObject* objekt, QString fenster);

    Art art() const { return m_art; }
    QObject* objekt() const { return m_objekt; }
    QString fenster() const { return m_fenster; }
    QString name() const;

    bool hatCaption() const;
    bool hatZeichensatz() const { return m_art != Art::Menueeintrag; }

    QString caption() const;
    QString hint() const;
    void setCaption(const QString& caption);
    void setHint(const QString& hint);

    // Qt fonts carry no character set; the number of the base file is kept
    // on the component so that a regenerated base file writes it again.
    int zeichensatz() const;
    void setZeichensatz(int nummer);

    static QString artName(Art art);

private:
    void accessibleNameNachziehen(const QString& alteCaption, const QString& alterHint);

    Art m_art;
    QPointer<QObject> m_objekt;
    QString m_fenster;
};

namespace Komponenten {

// The window itself, then every component it owns in design order (child
// order, depth first). Child windows other than menus are left to their own
// walk.
QList<Komponente> durchlaufen(QWidget* fenster);

// The item buttons of a radio group, in order; empty for anything else.
QList<QWidget*> radioItems(QWidget* gruppe);

// Takes a component out of the walk (its children still take part).
void alsDatenMarkieren(QObject* komponente);
bool istDaten(const QObject* komponente);

// A caption without its accelerator ampersands ("&&" stays one "&").
QString ohneAmpersand(const QString& caption);

}  // namespace Komponenten
