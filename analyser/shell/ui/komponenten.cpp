/*
 * Walks a window's object tree and wraps each translatable part in a Komponente, which reads and
 * writes its texts in the same way whatever the widget type. durchlaufen lists the window and lets
 * sammeln descend; for each object, artVon decides whether it is listed and hatKomponentenDarin,
 * separately, whether its children are visited. Setting a caption or hint also updates the
 * accessible name if that was derived from the old texts. The language-independent mark and the
 * character set number live on the objects as dynamic properties, so they outlast the short-lived
 * Komponente values.
 */
#include "analyser/shell/ui/komponenten.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAbstractSlider>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBox>
#include <QToolButton>
#include <QVariant>

#include <optional>

namespace {

// Names of the dynamic properties; setters and getters must use the same string, or the stored
// value is not found.
const char* const kZeichensatz = "Zeichensatz";
const char* const kDaten = "Sprachunabhaengig";
constexpr int kStandardZeichensatz = 1;  // the platform's default character set

// Such a part is not listed itself, but the walk may still pass through it, as it must to reach
// tab pages inside a tab widget's internal stack.
bool istQtTeil(const QObject* o) { return o->objectName().startsWith(QLatin1String("qt_")); }

QTabWidget* tabWidgetVon(const QWidget* seite) {
    // A tab page is not a direct child of its tab widget: its parent is the internal stack, whose
    // parent is the tab widget.
    auto* stapel = qobject_cast<QStackedWidget*>(seite->parentWidget());
    if (!stapel) return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stapel->parentWidget());
    if (!tabs || tabs->indexOf(const_cast<QWidget*>(seite)) < 0) return nullptr;
    return tabs;
}

bool istRadioGruppe(const QGroupBox* box) {
    bool radio = false;
    for (QObject* kind : box->children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        // Layouts and other non-widgets are ignored. One foreign widget turns the box into a
        // panel: two radio buttons and a label give Panel, and so does an empty box.
        if (!w || istQtTeil(w)) continue;
        if (!qobject_cast<QRadioButton*>(w)) return false;
        radio = true;
    }
    return radio;
}

// A frame of the application's own making; Qt's frame-based controls are
// labels, scroll areas and the like, not panels.
bool istPanelRahmen(const QWidget* w) {
    if (!qobject_cast<const QFrame*>(w)) return false;
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
        qobject_cast<const QStackedWidget*>(w) || qobject_cast<const QSplitter*>(w) ||
        qobject_cast<const QToolBox*>(w) || qobject_cast<const QLCDNumber*>(w)) {
        return false;
    }
    // A frame without a name, such as a plain dividing line, does not count as a component.
    return !w->objectName().isEmpty();
}

bool stehtInMenue(const QAction* a) {
    // An action may be attached to several objects; one menu or menu bar among them is enough,
    // while a tool button alone is not.
    for (QObject* o : a->associatedObjects()) {
        if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) return true;
    }
    return false;
}

std::optional<Komponente::Art> artVon(QObject* o) {
    using Art = Komponente::Art;
    if (istQtTeil(o) || Komponenten::istDaten(o)) return std::nullopt;
    if (auto* a = qobject_cast<QAction*>(o)) {
        // The action that opens a submenu is left out because the QMenu itself is listed;
        // otherwise the entry would appear twice.
        if (a->isSeparator() || a->menu() || !stehtInMenue(a)) return std::nullopt;
        return Art::Menueeintrag;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return std::nullopt;
    // This comes before the type tests, because a page can be any widget: a group box used as a
    // page is a TabSheet, not a Panel.
    if (tabWidgetVon(w)) return Art::TabSheet;
    // Qt's own menus (the menu bar's overflow menu) are shown in no menu.
    if (auto* menu = qobject_cast<QMenu*>(w)) {
        return stehtInMenue(menu->menuAction()) ? std::optional(Art::Menueeintrag) : std::nullopt;
    }
    if (qobject_cast<QLabel*>(w)) return Art::Label;
    if (qobject_cast<QToolButton*>(w)) return Art::SpeedButton;
    if (qobject_cast<QPushButton*>(w)) return Art::Button;
    if (qobject_cast<QCheckBox*>(w)) return Art::CheckBox;
    if (qobject_cast<QRadioButton*>(w)) return Art::RadioButton;
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        return istRadioGruppe(box) ? Art::RadioGroup : Art::Panel;
    }
    if (qobject_cast<QLineEdit*>(w)) return Art::Edit;
    // Date and time fields are spin boxes to Qt as well, but are not listed.
    if (qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QDateTimeEdit*>(w)) return Art::Edit;
    if (istPanelRahmen(w)) return Art::Panel;
    return std::nullopt;
}

// Controls whose children are their own inner parts, not components.
bool hatKomponentenDarin(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    // Layouts and other plain objects are searched too; actions are not.
    if (!w) return !qobject_cast<QAction*>(o);
    // A menu is a window to Qt, so it needs this exception for its entries to be found.
    if (w->isWindow() && !qobject_cast<QMenu*>(w)) return false;
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
        qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
        qobject_cast<QComboBox*>(w) || qobject_cast<QTabBar*>(w) ||
        qobject_cast<QAbstractSlider*>(w) || qobject_cast<QProgressBar*>(w) ||
        qobject_cast<QCalendarWidget*>(w)) {
        return false;
    }
    // A QScrollArea holds the application's own widgets; other scrolling views hold only their
    // inner parts.
    if (qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QScrollArea*>(w)) return false;
    if (auto* box = qobject_cast<QGroupBox*>(w); box && istRadioGruppe(box)) return false;
    return true;
}

// Child order, except that the pages of a stack (and so of a tab widget)
// come in page order: showing a page raises it to the end of the children.
QObjectList kinderInEntwurfsreihenfolge(QObject* eltern) {
    auto* stapel = qobject_cast<QStackedWidget*>(eltern);
    if (!stapel) return eltern->children();
    QObjectList kinder;
    // With pages A, B, C, showing A can leave the children as B, C, A; the stack's index still
    // gives A, B, C. The loop below then adds whatever else the stack owns, without repeating a
    // page.
    for (int i = 0; i < stapel->count(); ++i) kinder.append(stapel->widget(i));
    for (QObject* kind : eltern->children()) {
        if (!kinder.contains(kind)) kinder.append(kind);
    }
    return kinder;
}

void sammeln(QObject* eltern, const QString& fenster, QList<Komponente>& liste) {
    for (QObject* kind : kinderInEntwurfsreihenfolge(eltern)) {
        // A parent is listed before its children. An object marked as data is skipped here, yet
        // its children can still be visited by the next line.
        if (const auto art = artVon(kind)) liste.append(Komponente(*art, kind, fenster));
        if (hatKomponentenDarin(kind)) sammeln(kind, fenster, liste);
    }
}

// Must follow the same rule as Formbau::benennen. If the two differed, names set there would look
// like names set by hand and no longer follow the language.
QString abgeleiteterName(const QString& caption, const QString& hint) {
    const QString text = Komponenten::ohneAmpersand(caption).trimmed();
    return text.isEmpty() ? hint : text;
}

}  // namespace

// The kind must match the object's real type, because the accessors below cast according to it
// without checking.
Komponente::Komponente(Art art, QObject* objekt, QString fenster)
    : m_art(art), m_objekt(objekt), m_fenster(std::move(fenster)) {}

QString Komponente::name() const { return m_objekt ? m_objekt->objectName() : QString(); }

bool Komponente::hatCaption() const {
    if (m_art == Art::Edit) return false;
    if (m_art == Art::Panel) return qobject_cast<QGroupBox*>(m_objekt.data()) != nullptr;
    return true;
}

QString Komponente::caption() const {
    QObject* o = m_objekt;
    if (!o || !hatCaption()) return {};
    // Menueeintrag covers both actions and menus. Actions leave here, so the cast to QMenu below
    // is valid.
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    auto* w = qobject_cast<QWidget*>(o);
    switch (m_art) {
    case Art::Fenster: return w->windowTitle();
    case Art::Menueeintrag: return static_cast<QMenu*>(w)->title();
    case Art::TabSheet: {
        QTabWidget* tabs = tabWidgetVon(w);
        return tabs ? tabs->tabText(tabs->indexOf(w)) : QString();
    }
    case Art::Label: return static_cast<QLabel*>(w)->text();
    case Art::Panel:
    case Art::RadioGroup: return static_cast<QGroupBox*>(w)->title();
    // The remaining kinds, the two push types, check boxes and radio buttons, share
    // QAbstractButton.
    default: return static_cast<QAbstractButton*>(w)->text();
    }
}

QString Komponente::hint() const {
    QObject* o = m_objekt;
    if (!o) return {};
    // The status tip is read because an action's tool tip falls back to its text when none was
    // set, which would pass a caption off as a hint.
    if (auto* a = qobject_cast<QAction*>(o)) return a->statusTip();
    if (auto* menu = qobject_cast<QMenu*>(o)) return menu->menuAction()->statusTip();
    auto* w = static_cast<QWidget*>(o);
    if (m_art == Art::TabSheet) {
        QTabWidget* tabs = tabWidgetVon(w);
        return tabs ? tabs->tabToolTip(tabs->indexOf(w)) : QString();
    }
    return w->toolTip();
}

void Komponente::setCaption(const QString& caption) {
    QObject* o = m_objekt;
    if (!o || !hatCaption()) return;
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->setText(caption);
        return;
    }
    auto* w = qobject_cast<QWidget*>(o);
    // Must be read before the switch overwrites it, since the accessible name is compared with the
    // old caption. A button "&Suchen" named "Suchen" that is set to "S&earch" is renamed to
    // "Search".
    const QString alteCaption = this->caption();
    switch (m_art) {
    case Art::Fenster: w->setWindowTitle(caption); break;
    case Art::Menueeintrag: static_cast<QMenu*>(w)->setTitle(caption); break;
    case Art::TabSheet:
        if (QTabWidget* tabs = tabWidgetVon(w)) tabs->setTabText(tabs->indexOf(w), caption);
        break;
    case Art::Label: static_cast<QLabel*>(w)->setText(caption); break;
    case Art::Panel:
    case Art::RadioGroup: static_cast<QGroupBox*>(w)->setTitle(caption); break;
    default: static_cast<QAbstractButton*>(w)->setText(caption); break;
    }
    accessibleNameNachziehen(alteCaption, hint());
}

void Komponente::setHint(const QString& hint) {
    QObject* o = m_objekt;
    if (!o) return;
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->setStatusTip(hint);
        a->setToolTip(hint);
        return;
    }
    if (auto* menu = qobject_cast<QMenu*>(o)) {
        menu->menuAction()->setStatusTip(hint);
        menu->menuAction()->setToolTip(hint);
        return;
    }
    auto* w = static_cast<QWidget*>(o);
    // Saved before the change for the same comparison; the caption stays as it is, and where there
    // is one it still decides the name.
    const QString alterHint = this->hint();
    if (m_art == Art::TabSheet) {
        if (QTabWidget* tabs = tabWidgetVon(w)) tabs->setTabToolTip(tabs->indexOf(w), hint);
    } else {
        w->setToolTip(hint);
        w->setStatusTip(hint);
    }
    accessibleNameNachziehen(caption(), alterHint);
}

// A control's accessible name is its caption, or its hint where it has no
// caption; it follows a new language unless someone set it otherwise.
void Komponente::accessibleNameNachziehen(const QString& alteCaption, const QString& alterHint) {
    auto* w = qobject_cast<QWidget*>(m_objekt.data());
    if (!w || m_art == Art::Fenster || m_art == Art::TabSheet) return;
    const QString bisher = w->accessibleName();
    // An empty name is filled in, one equal to the old derived name is renewed, and anything else
    // stays, such as the "Proxy-Server" set by InternetSeite.
    if (!bisher.isEmpty() && bisher != abgeleiteterName(alteCaption, alterHint)) return;
    w->setAccessibleName(abgeleiteterName(caption(), hint()));
}

int Komponente::zeichensatz() const {
    if (!m_objekt) return kStandardZeichensatz;
    const QVariant v = m_objekt->property(kZeichensatz);
    // Testing isValid() rather than the number keeps a stored 0 apart from a property that was
    // never set.
    return v.isValid() ? v.toInt() : kStandardZeichensatz;
}

void Komponente::setZeichensatz(int nummer) {
    // For menu entries the number is silently dropped, so zeichensatz() keeps returning the
    // default for them.
    if (m_objekt && hatZeichensatz()) m_objekt->setProperty(kZeichensatz, nummer);
}

QString Komponente::artName(Art art) {
    switch (art) {
    case Art::Fenster: return QStringLiteral("window");
    case Art::Menueeintrag: return QStringLiteral("menu entry");
    case Art::Label: return QStringLiteral("label");
    case Art::Panel: return QStringLiteral("panel");
    case Art::SpeedButton: return QStringLiteral("speed button");
    case Art::Button: return QStringLiteral("button");
    case Art::CheckBox: return QStringLiteral("check box");
    case Art::RadioButton: return QStringLiteral("radio button");
    case Art::TabSheet: return QStringLiteral("tab page");
    case Art::RadioGroup: return QStringLiteral("radio group");
    case Art::Edit: return QStringLiteral("edit field");
    }
    // Reached only by a value outside the enumeration; a new kind needs its own case above.
    return {};
}

namespace Komponenten {

QList<Komponente> durchlaufen(QWidget* fenster) {
    QList<Komponente> liste;
    if (!fenster) return liste;
    // The window is added directly, without artVon, so it always comes first, even when marked as
    // data.
    liste.append(Komponente(Komponente::Art::Fenster, fenster, fenster->objectName()));
    sammeln(fenster, fenster->objectName(), liste);
    return liste;
}

QList<QWidget*> radioItems(QWidget* gruppe) {
    QList<QWidget*> items;
    auto* box = qobject_cast<QGroupBox*>(gruppe);
    // The walk lists a radio group but not its buttons, so their captions have to be fetched
    // through this function.
    if (!box || !istRadioGruppe(box)) return items;
    for (QObject* kind : box->children()) {
        if (auto* r = qobject_cast<QRadioButton*>(kind); r && !istQtTeil(r)) items.append(r);
    }
    return items;
}

void alsDatenMarkieren(QObject* komponente) {
    if (komponente) komponente->setProperty(kDaten, true);
}

// Unlike alsDatenMarkieren this needs a non-null object; an unmarked one yields false because an
// invalid property converts to false.
bool istDaten(const QObject* komponente) { return komponente->property(kDaten).toBool(); }

QString ohneAmpersand(const QString& caption) {
    QString s;
    s.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            // A pair yields one ampersand and skips the second character; a single one, even at
            // the end, is dropped. "&&&X" therefore becomes "&X".
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
                s.append(u'&');
                ++i;
            }
            continue;
        }
        s.append(caption.at(i));
    }
    return s;
}

}  // namespace Komponenten
