/*
 * Ties controls to named session values. Each bind method connects the control's change signal to
 * setWert() and registers a function that copies the session value into the control; the session's
 * signals then look that function up by name. fensterBinden() does this for a whole window by
 * matching object names with the settings table. The functions hold bare pointers, so bound
 * controls must live as long as this object can receive session signals.
 */
#include "analyser/shell/ui/sitzungsbindung.h"

#include "analyser/shell/einstellungstabelle.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/formbau.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

SitzungsBindung::SitzungsBindung(TSitzung& sitzung, QObject* parent) : QObject(parent), m_sitzung(sitzung) {
    connect(&m_sitzung, &TSitzung::wertGeaendert, this, [this](const QString& name) {
        if (const auto it = m_anwenden.constFind(name); it != m_anwenden.cend()) (*it)();
    });
    connect(&m_sitzung, &TSitzung::tippZeileGeaendert, this, [this](int zeile) {
        // The signal carries only the row, so all seven positions are applied again; names without
        // a bound control are skipped.
        for (int p = 1; p <= 7; ++p) {
            if (const auto it = m_anwenden.constFind(TTippSatz::feldName(zeile, p)); it != m_anwenden.cend()) (*it)();
        }
    });
}

// Running the function at once gives the control the session's value at binding. There is one
// function per name: a second control bound to the same name replaces the first here.
void SitzungsBindung::anmelden(const QString& name, std::function<void()> anwenden) {
    m_anwenden.insert(name, anwenden);
    anwenden();
}

void SitzungsBindung::binden(QCheckBox* box, const QString& name) {
    connect(box, &QCheckBox::toggled, this, [this, name](bool an) { m_sitzung.setWert(name, an); });
    anmelden(name, [this, box, name] { box->setChecked(m_sitzung.wert(name).toBool()); });
}

void SitzungsBindung::binden(QSpinBox* spin, const QString& name) {
    connect(spin, &QSpinBox::valueChanged, this, [this, name](int wert) { m_sitzung.setWert(name, wert); });
    anmelden(name, [this, spin, name] {
        spin->setValue(m_sitzung.wert(name).toInt());
        // setValue() clamps and may emit nothing. With a minimum of 1 and the control at 1, a
        // session value of 0 changes nothing on screen, so the 1 is written back here.
        m_sitzung.setWert(name, spin->value());
    });
}

void SitzungsBindung::binden(QLineEdit* edit, const QString& name) {
    connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) { m_sitzung.setWert(name, text); });
    anmelden(name, [this, edit, name] {
        const QString text = m_sitzung.wert(name).toString();
        // setText() moves the cursor to the end, which would disturb typing in the middle of the
        // text.
        if (edit->text() != text) edit->setText(text);
    });
}

void SitzungsBindung::binden(QDateEdit* datum, const QString& name) {
    connect(datum, &QDateEdit::dateChanged, this, [this, name](const QDate& tag) { m_sitzung.setWert(name, tag); });
    anmelden(name, [this, datum, name] {
        datum->setDate(m_sitzung.wert(name).toDate());
        m_sitzung.setWert(name, datum->date());
    });
}

void SitzungsBindung::radioBinden(QGroupBox* gruppe, const QString& name) {
    for (auto* item : gruppe->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        connect(item, &QRadioButton::toggled, this, [this, gruppe, name](bool an) {
            // A switch toggles two buttons; only the one turned on reports, so the index is
            // written once.
            if (an) m_sitzung.setWert(name, Formbau::radioIndex(gruppe));
        });
    }
    anmelden(name, [this, gruppe, name] {
        Formbau::setRadioIndex(gruppe, m_sitzung.wert(name).toInt());
        m_sitzung.setWert(name, Formbau::radioIndex(gruppe));
    });
}

void SitzungsBindung::fensterBinden(QWidget* fenster) {
    QHash<QString, QWidget*> nachName;
    for (auto* w : fenster->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty()) nachName.insert(w->objectName(), w);
    }
    for (const TEinstellung& e : Einstellungstabelle::alle()) {
        if (!e.mitSitzung) continue;  // no control holds it
        QString steuer = e.name;
        // Only the lookup name changes; the session key keeps the stored spelling.
        if (e.typ == TWertTyp::Schalter) steuer.replace(QLatin1String("Chekcbox"), QLatin1String("CheckBox"));
        QWidget* w = nachName.value(steuer);
        // A setting without a matching control gives a null pointer, which fails every cast and is
        // passed over.
        if (auto* box = qobject_cast<QCheckBox*>(w)) binden(box, e.name);
        else if (auto* spin = qobject_cast<QSpinBox*>(w)) binden(spin, e.name);
        else if (auto* edit = qobject_cast<QLineEdit*>(w)) binden(edit, e.name);
        else if (auto* datum = qobject_cast<QDateEdit*>(w)) binden(datum, e.name);
        else if (auto* gruppe = qobject_cast<QGroupBox*>(w)) radioBinden(gruppe, e.name);
    }
}
