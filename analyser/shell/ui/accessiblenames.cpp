/*
 * Gives the controls of a window accessible names and descriptions taken from what the window
 * shows. update removes old marks, lets unterscheiden mark controls of equal name through dynamic
 * properties, and then has benennen store what derive builds from text and marks; this order
 * matters, as derive reads the marks. composeFrom and describeBy register exceptions in static
 * tables that take precedence over the derived text. Once follow has installed the event filter,
 * showing a window updates it whole, and painting renames single controls.
 */
#include "analyser/shell/ui/accessiblenames.h"

#include "analyser/shell/ui/komponenten.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QEvent>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

namespace AccessibleNames {

namespace {

struct Zusammensetzung {
    // Guarded pointers, so a part destroyed before the control simply drops out of the name.
    QList<QPointer<QWidget>> teile;
    QString zusatz;
};

// Keyed by the control; an entry of a destroyed control is never looked up
// again, as lookups start from live controls, and is dropped with it.
QHash<const QWidget*, Zusammensetzung>& zusammensetzungen() {
    static QHash<const QWidget*, Zusammensetzung> z;
    return z;
}
QHash<const QWidget*, std::function<QPair<QString, QString>()>>& beschreiber() {
    static QHash<const QWidget*, std::function<QPair<QString, QString>()>> b;
    return b;
}
QPointer<QLabel>& wertWort() {
    static QPointer<QLabel> w;
    return w;
}

// Told-apart names: the control leading the row goes in front, the value
// word behind, a number last.
const char* const kVorne = "zugangVorne";
const char* const kHinten = "zugangHinten";
const char* const kNummer = "zugangNummer";

void vergessen(QObject* o) {
    // By the time destroyed is emitted the widget part of the object is gone. The pointer serves
    // only as a hash key here and must not be dereferenced.
    zusammensetzungen().remove(static_cast<QWidget*>(o));
    beschreiber().remove(static_cast<QWidget*>(o));
}

bool istQtTeil(const QWidget* w) { return w->objectName().startsWith(QLatin1String("qt_")); }

// A control a user works with, as opposed to a label or a frame.
bool istSteuerung(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

bool istFeld(const QWidget* w) { return istSteuerung(w) && !qobject_cast<const QAbstractButton*>(w); }

// The visible text without its mnemonic, surplus spaces and one closing colon: "&Datum:" gives
// "Datum". Widgets of other kinds give an empty string.
QString gezeigt(const QWidget* w) {
    QString t;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        t = l->text();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        t = b->text();
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        t = g->title();
    }
    t = Komponenten::ohneAmpersand(t).simplified();
    // "ab:" names its field as "ab".
    if (t.endsWith(u':')) t.chop(1);
    return t.trimmed();
}

// Tells real words from mere signs: a button showing "+" has no word, so grundname looks for its
// tooltip.
bool hatWort(const QString& t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

const QLabel* buddyVon(const QWidget* feld) {
    for (const QLabel* l : feld->window()->findChildren<QLabel*>()) {
        if (l->buddy() == feld) return l;
    }
    return nullptr;
}

// The layout that holds the control itself, and its place there.
QLayout* findeLayout(QLayout* layout, const QWidget* w, int& stelle) {
    // indexOf knows only a layout's direct items, hence the descent into nested ones. Items that
    // are widgets or spacings have no layout and end at this null check. stelle is written only on
    // success.
    if (!layout) return nullptr;
    const int i = layout->indexOf(const_cast<QWidget*>(w));
    if (i >= 0) {
        stelle = i;
        return layout;
    }
    for (int k = 0; k < layout->count(); ++k) {
        if (QLayout* gefunden = findeLayout(layout->itemAt(k)->layout(), w, stelle)) return gefunden;
    }
    return nullptr;
}

bool istBeschriftung(const QWidget* k) {
    return (qobject_cast<const QLabel*>(k) || qobject_cast<const QCheckBox*>(k) ||
            qobject_cast<const QRadioButton*>(k)) &&
           hatWort(gezeigt(k));
}

// The caption that leads the control's row: the control in the first column
// of its grid row, or the caption just before it in a row of controls. A
// command button beside a field says nothing about it.
const QWidget* zeilenkopf(const QWidget* w) {
    if (!w->parentWidget()) return nullptr;
    int stelle = -1;
    QLayout* layout = findeLayout(w->parentWidget()->layout(), w, stelle);
    if (auto* raster = qobject_cast<QGridLayout*>(layout)) {
        int zeile = 0, spalte = 0, zs = 0, ss = 0;
        raster->getItemPosition(stelle, &zeile, &spalte, &zs, &ss);
        // A control in the first column leads the row itself and has no caption before it.
        if (spalte == 0) return nullptr;
        QLayoutItem* kopf = raster->itemAtPosition(zeile, 0);
        const QWidget* k = kopf ? kopf->widget() : nullptr;
        return k && k != w && istBeschriftung(k) ? k : nullptr;
    }
    auto* reihe = qobject_cast<QBoxLayout*>(layout);
    // In a vertical box the widget before is the one above, which is no caption of this row.
    if (!reihe || (reihe->direction() != QBoxLayout::LeftToRight && reihe->direction() != QBoxLayout::RightToLeft)) {
        return nullptr;
    }
    for (int k = stelle - 1; k >= 0; --k) {
        const QWidget* davor = reihe->itemAt(k)->widget();
        if (!davor) continue;  // a spacing
        // The nearest widget decides, caption or not: in a row of label, field, field the second
        // field gets none, as a field stands before it.
        return istBeschriftung(davor) ? davor : nullptr;
    }
    return nullptr;
}

// The sources in order: a registered composition, the control's own words, for fields the buddy
// label and then the row's caption, and last the tooltip. Without a tooltip even a wordless text
// such as "+" is kept.
QString grundname(const QWidget* w) {
    if (const auto it = zusammensetzungen().constFind(w); it != zusammensetzungen().constEnd()) {
        QStringList texte;
        for (const QPointer<QWidget>& teil : it->teile) {
            if (teil) texte << gezeigt(teil);
        }
        return texte.join(QStringLiteral(", ")) + it->zusatz;
    }
    const QString eigen = gezeigt(w);
    if (hatWort(eigen)) return eigen;
    if (istFeld(w)) {
        if (const QLabel* buddy = buddyVon(w)) return gezeigt(buddy);
        if (const QWidget* kopf = zeilenkopf(w)) return gezeigt(kopf);
    }
    const QString hinweis = w->toolTip().simplified();
    return hinweis.isEmpty() ? eigen : hinweis;
}

QString textVon(const QVariant& v) {
    // An unset property holds no object, so the cast gives null and the result is empty.
    auto* w = qobject_cast<QWidget*>(v.value<QObject*>());
    return w ? gezeigt(w) : QString();
}

void benennen(QWidget* w) {
    if (const auto it = beschreiber().constFind(w); it != beschreiber().constEnd()) {
        const auto [name, beschreibung] = (*it)();
        // Paint events lead here again and again, so a text is set only when it differs; otherwise
        // each repaint could announce a change.
        if (w->accessibleName() != name) w->setAccessibleName(name);
        if (w->accessibleDescription() != beschreibung) w->setAccessibleDescription(beschreibung);
        return;
    }
    const QString name = derive(w);
    // A label that was emptied must not go on announcing its old text; a
    // control without a name of its own keeps the one it was given.
    const bool leererText = name.isEmpty() && qobject_cast<QLabel*>(w);
    if ((!name.isEmpty() || leererText) && w->accessibleName() != name) w->setAccessibleName(name);
    const QString hinweis = w->toolTip().simplified();
    // Where the tooltip already serves as the name, it is not given a second time as the
    // description.
    const QString beschreibung = hinweis == name ? QString() : hinweis;
    if (w->accessibleDescription() != beschreibung) w->setAccessibleDescription(beschreibung);
}

bool wirdBenannt(const QWidget* w) {
    // The line edit inside a spin box is left out, since the spin box itself carries the name.
    if (istQtTeil(w) || (w->parentWidget() && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))) return false;
    return istSteuerung(w) || qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w) ||
           beschreiber().contains(w);
}

QTabWidget* tabsVon(const QWidget* seite) {
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
    // grandparent.
    auto* stapel = qobject_cast<QStackedWidget*>(seite->parentWidget());
    auto* tabs = stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(const_cast<QWidget*>(seite)) >= 0 ? tabs : nullptr;
}

// The innermost tab page the control lies on, or its window.
const QWidget* seiteVon(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (tabsVon(p) || p->isWindow()) return p;
    }
    return w;
}

// Works in two passes over controls that share a name on the same page. Two buttons "Suchen" in
// rows led by "Datum" and "Nummer" become "Datum, Suchen" and "Nummer, Suchen" in the first. Equal
// names on different tab pages are left alone.
void unterscheiden(const QList<QWidget*>& steuerungen) {
    QHash<const QWidget*, QHash<QString, QList<QWidget*>>> proSeite;
    for (QWidget* w : steuerungen) proSeite[seiteVon(w)][derive(w)].append(w);
    for (const auto& namen : proSeite) {
        for (const QList<QWidget*>& gleiche : namen) {
            if (gleiche.size() < 2) continue;
            for (QWidget* w : gleiche) {
                const QWidget* kopf = zeilenkopf(w);
                // Only a control with words of its own gets the caption in front; a field without
                // them may already be named by that caption, which would then be heard twice.
                if (kopf && hatWort(gezeigt(w))) {
                    w->setProperty(kVorne, QVariant::fromValue(static_cast<QObject*>(const_cast<QWidget*>(kopf))));
                } else if (istFeld(w) && wertWort()) {
                    w->setProperty(kHinten, QVariant::fromValue(static_cast<QObject*>(wertWort().data())));
                }
            }
        }
    }
    // What the row and the value word could not tell apart gets numbers.
    proSeite.clear();
    // derive now includes the marks just set, so only names that are still equal meet here.
    for (QWidget* w : steuerungen) proSeite[seiteVon(w)][derive(w)].append(w);
    for (const auto& namen : proSeite) {
        for (const QList<QWidget*>& gleiche : namen) {
            if (gleiche.size() < 2) continue;
            // The first keeps its plain name: three fields "Zahl" become "Zahl", "Zahl 2" and
            // "Zahl 3", in the order findChildren lists them.
            for (int i = 1; i < gleiche.size(); ++i) gleiche[i]->setProperty(kNummer, i + 1);
        }
    }
}

// The program's own windows; Qt's dialogs name their controls themselves.
bool eigenesFenster(const QWidget* fenster) {
    // className gives the nearest class that has Q_OBJECT, so a window derived straight from a Qt
    // class without that macro counts as Qt's and gets no names.
    return !QLatin1String(fenster->metaObject()->className()).startsWith(u'Q');
}

class Folger : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type art = event->type();
        if ((art != QEvent::Show && art != QEvent::Paint) || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!eigenesFenster(w->window())) return false;
        if (art == QEvent::Show && w->isWindow()) {
            // Show arrives for child widgets too; only the window's own starts the full pass.
            update(w);
        } else if (art == QEvent::Paint && !istQtTeil(w) &&
                   (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || beschreiber().contains(w))) {
            // A changed text causes a repaint, so the name follows setText without any call from
            // the window's code.
            benennen(w);
        }
        // Never consumes the event; the widget still has to handle it.
        return false;
    }
};

}  // namespace

QString derive(const QWidget* control) {
    QString name = grundname(control);
    const QString vorne = textVon(control->property(kVorne));
    if (!vorne.isEmpty()) name = vorne + QStringLiteral(", ") + name;
    const QString hinten = textVon(control->property(kHinten));
    if (!hinten.isEmpty()) name += QStringLiteral(", ") + hinten;
    // A missing mark reads as 0, so only numbers from 2 on are appended.
    if (const int nummer = control->property(kNummer).toInt(); nummer > 1) name += QLatin1Char(' ') + QString::number(nummer);
    return name;
}

void update(QWidget* window) {
    if (!window) return;
    QList<QWidget*> alle = window->findChildren<QWidget*>();
    QList<QWidget*> steuerungen;
    for (QWidget* w : alle) {
        if (QTabWidget* tabs = tabsVon(w)) {
            const QString tab = Komponenten::ohneAmpersand(tabs->tabText(tabs->indexOf(w))).simplified();
            // A tab page is named after its tab, whose text the page itself does not hold.
            if (!tab.isEmpty() && w->accessibleName() != tab) w->setAccessibleName(tab);
            continue;
        }
        if (!wirdBenannt(w)) continue;
        // An invalid QVariant removes the property. Marks from an earlier pass would otherwise
        // flow into derive and hide names that are equal now, or keep numbers no longer needed.
        for (const char* p : {kVorne, kHinten, kNummer}) w->setProperty(p, QVariant());
        if (istSteuerung(w)) steuerungen << w;
    }
    unterscheiden(steuerungen);
    // Naming needs a loop of its own, as the marks are complete only after all controls have been
    // compared.
    for (QWidget* w : alle) {
        if (wirdBenannt(w)) benennen(w);
    }
}

void composeFrom(QWidget* control, const QList<QWidget*>& parts, const QString& suffix) {
    Zusammensetzung z;
    for (QWidget* teil : parts) z.teile.append(teil);
    z.zusatz = suffix;
    // Checked before the insert, so that composing the same control again replaces its entry
    // without a second connection.
    if (!zusammensetzungen().contains(control)) QObject::connect(control, &QObject::destroyed, &vergessen);
    zusammensetzungen().insert(control, z);
    benennen(control);
}

// Takes effect with the next update of a window; if the label is destroyed, the guarded pointer
// becomes null and fields go straight to numbers.
void setValueWord(QLabel* word) { wertWort() = word; }

void describeBy(QWidget* control, std::function<QPair<QString, QString>()> nameAndDescription) {
    if (!beschreiber().contains(control)) QObject::connect(control, &QObject::destroyed, &vergessen);
    // The function is kept and called again whenever the control is painted, so it should be
    // quick, and what it captures must live as long as the control.
    beschreiber().insert(control, std::move(nameAndDescription));
    benennen(control);
}

void follow() {
    static Folger* folger = nullptr;
    // Further calls do nothing. A call before the QApplication exists has no effect either and may
    // be repeated later.
    if (folger || !qApp) return;
    folger = new Folger;
    // The application owns the filter and deletes it at its end.
    folger->setParent(qApp);
    qApp->installEventFilter(folger);
}

}  // namespace AccessibleNames
