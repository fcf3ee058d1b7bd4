/*
 * Builds the entry dialog for one draw and carries the values between its widgets and
 * ZiehungsNavigation::TEingabe. The constructor gives the fields their defaults, setEingabe fills
 * them from a draw, and eingabe reads them back, hidden ones included. The digit texts are not
 * checked here; ZiehungsNavigation::ZiehungAusEingabe converts them and reports a text that is no
 * number. The widgets belong to their Qt parents, so the member pointers need no deleting.
 */
#include "analyser/history/ui/loeingab.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QSpinBox* zahlFeld(QWidget* parent, const QString& name, int min, int max, int standard,
                   const QString& zugang) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    // The range comes before the value because a spin box clamps a value to the range it has at
    // that moment.
    s->setRange(min, max);
    s->setValue(standard);
    s->setAlignment(Qt::AlignRight);
    s->setAccessibleName(zugang);
    return s;
}

// The hidden digit fields stay in the dialog so they travel with the draw.
QWidget* zifferZeile(QWidget* parent, const QString& caption, const QString& praefix, QLineEdit** felder,
                     int anzahl) {
    // `felder` must have room for `anzahl` pointers; the callers pass the data of their arrays of
    // seven and six.
    auto* zeile = new QWidget(parent);
    auto* h = new QHBoxLayout(zeile);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(label(zeile, praefix + QStringLiteral("Label"), caption));
    for (int i = 0; i < anzahl; ++i) {
        // The text "1" converts as a number, so a dialog that was never filled still yields valid
        // digits.
        felder[i] = new QLineEdit(QStringLiteral("1"), zeile);
        felder[i]->setObjectName(QStringLiteral("%1Edit%2").arg(praefix).arg(i + 1));
        felder[i]->setAccessibleName(QStringLiteral("%1 %2").arg(caption).arg(i + 1));
        felder[i]->setMaximumWidth(24);
        h->addWidget(felder[i]);
    }
    zeile->hide();
    return zeile;
}

}  // namespace

LoEingab::LoEingab(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LoEingab"));
    setWindowTitle(QStringLiteral("Zahlen der Ziehung eingeben"));

    m_datum = new QDateEdit(QDate(2002, 7, 9), this);
    m_datum->setObjectName(QStringLiteral("DateTimePicker1"));
    m_datum->setCalendarPopup(true);
    m_datum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_datum->setMinimumDate(QDate(1900, 1, 1));
    m_datum->setAccessibleName(QStringLiteral("Datum"));

    auto* zahlen = new QGridLayout;
    zahlen->addWidget(label(this, QStringLiteral("DatumLabel"), QStringLiteral("Datum:")), 0, 0);
    zahlen->addWidget(m_datum, 0, 1, 1, 3);
    for (int i = 0; i < 7; ++i) {
        const bool bonus = i == 6;
        const QString caption = bonus ? QStringLiteral("Bonus:") : QStringLiteral("%1. Zahl:").arg(i + 1);
        m_zahlen[i] = zahlFeld(this, QStringLiteral("UpDown%1").arg(i + 1), 1, 49, 49, caption);
        // Labels go into columns 0 and 2, each field to the right of its label. The fourth number
        // (i = 3) gets row 2, column 2, its field column 3; the bonus number (i = 6) gets row 1 +
        // 3 + 1 = 5, skipping row 4.
        const int zeile = 1 + i / 2 + (bonus ? 1 : 0);
        const int spalte = bonus ? 0 : (i % 2) * 2;
        zahlen->addWidget(label(this, QStringLiteral("Label%1").arg(i + 1), caption), zeile, spalte);
        zahlen->addWidget(m_zahlen[i], zeile, spalte + 1);
    }

    m_superzahl = zahlFeld(this, QStringLiteral("UpDown8"), 0, 9, 9, QStringLiteral("S:"));
    auto* sZeile = new QWidget(this);
    auto* sh = new QHBoxLayout(sZeile);
    sh->setContentsMargins(0, 0, 0, 0);
    sh->addWidget(label(sZeile, QStringLiteral("SuperzahlLabel"), QStringLiteral("S:")));
    // The spin box moves under the row, so hiding the row hides it too; its value can still be set
    // and read.
    m_superzahl->setParent(sZeile);
    sh->addWidget(m_superzahl);
    sZeile->hide();

    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("AbbrechenButton"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(ok);

    auto* v = new QVBoxLayout(this);
    v->addLayout(zahlen);
    v->addWidget(sZeile);
    v->addWidget(zifferZeile(this, QStringLiteral("Spiel 77:"), QStringLiteral("Spiel77"), m_spiel77.data(), 7));
    v->addWidget(zifferZeile(this, QStringLiteral("Super 6:"), QStringLiteral("Super6"), m_super6.data(), 6));
    v->addLayout(knoepfe);
}

void LoEingab::setEingabe(const ZiehungsNavigation::TEingabe& e) {
    m_datum->setDate(e.datum);
    // Spin boxes clamp to their range: a number 0 would become 1 here and be read back as 1.
    for (int i = 0; i < 7; ++i) m_zahlen[i]->setValue(e.zahlen[i]);
    m_superzahl->setValue(e.superzahl);
    // A list with fewer texts than fields leaves the remaining fields with the text they already
    // had.
    for (int i = 0; i < 7 && i < e.spiel77.size(); ++i) m_spiel77[i]->setText(e.spiel77[i]);
    for (int i = 0; i < 6 && i < e.super6.size(); ++i) m_super6[i]->setText(e.super6[i]);
}

ZiehungsNavigation::TEingabe LoEingab::eingabe() const {
    ZiehungsNavigation::TEingabe e;
    e.datum = m_datum->date();
    for (int i = 0; i < 7; ++i) e.zahlen[i] = m_zahlen[i]->value();
    e.superzahl = m_superzahl->value();
    // Each field adds one text, even a blank one, so the lists have seven and six entries.
    for (auto* f : m_spiel77) e.spiel77 << f->text();
    for (auto* f : m_super6) e.super6 << f->text();
    return e;
}
