/*
 * Shows the macro slots in a modal dialog and keeps the widgets and the automaton in step both
 * ways. Each edit by the user goes to the automaton at once, so there is no separate copy to apply
 * on OK and closing the dialog takes no edit back. In the other direction, slotsGeaendert makes
 * felderZeigen copy all slots into the widgets. The dialog's result only decides whether the
 * automaton is started, stopped or left as it is.
 */
#include "automaton/host/ui/tmakrofenster.h"

#include "automaton/host/tmakroautomat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename W>
W* benannt(W* w, const QString& name, const QString& zugang) {
    w->setObjectName(name);
    w->setAccessibleName(zugang);
    return w;
}

QPushButton* knopf(const QString& text, const QString& name) {
    return benannt(new QPushButton(text), name, text);
}
}  // namespace

TMakroFenster::TMakroFenster(TMakroautomat& automat, QWidget* parent) : QDialog(parent), m_automat(automat) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Makroautomat"));

    auto* raster = new QGridLayout;
    raster->addWidget(new QLabel(tr("Makros ")), 0, 0, 1, 2);
    raster->addWidget(new QLabel(tr("Intervall in Min")), 0, 2);
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots count from 0, names and labels from 1: slot 0 has "Edit1", "Button1" and
        // "UpDown1". The same offset leaves grid row 0 to the headings.
        const QString nummer = QString::number(slot + 1);
        m_datei[slot] = benannt(new QLineEdit, QStringLiteral("Edit") + nummer, tr("Makro %1").arg(nummer));
        m_datei[slot]->setMinimumWidth(360);
        m_waehlen[slot] = benannt(new QPushButton(QStringLiteral("...")), QStringLiteral("Button") + nummer,
                                  tr("Makro %1 wählen").arg(nummer));
        m_waehlen[slot]->setFixedWidth(32);
        m_intervall[slot] = benannt(new QSpinBox, QStringLiteral("UpDown") + nummer,
                                    tr("Intervall in Min %1").arg(nummer));
        // Set before valueChanged is connected: the range can move the spin box's initial value,
        // which must not overwrite the slot's interval.
        m_intervall[slot]->setRange(TMakroautomat::kMinIntervall, TMakroautomat::kMaxIntervall);
        raster->addWidget(m_datei[slot], slot + 1, 0);
        raster->addWidget(m_waehlen[slot], slot + 1, 1);
        raster->addWidget(m_intervall[slot], slot + 1, 2);

        // textEdited reports only the user's typing, not setText. The slot is captured by value
        // because the lambda outlives the loop.
        connect(m_datei[slot], &QLineEdit::textEdited, this,
                [this, slot](const QString& text) { m_automat.setDatei(slot, text); });
        connect(m_waehlen[slot], &QPushButton::clicked, this, [this, slot] { m_automat.dateiWaehlen(slot); });
        connect(m_intervall[slot], &QSpinBox::valueChanged, this,
                [this, slot](int minuten) { m_automat.setIntervall(slot, minuten); });
    }

    m_gruppeSpeichern = knopf(tr("Gruppe speichern"), QStringLiteral("GruppeSpeichern"));
    m_gruppeLaden = knopf(tr("Gruppe laden"), QStringLiteral("GruppeLaden"));
    m_ok = knopf(tr("OK"), QStringLiteral("OKButton"));
    m_abbruch = knopf(tr("Abort"), QStringLiteral("AbortButton"));
    m_ok->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_gruppeSpeichern);
    knoepfe->addWidget(m_gruppeLaden);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_ok);
    knoepfe->addWidget(m_abbruch);
    auto* layout = new QVBoxLayout(this);
    // The widgets were created without a parent; adding the layouts here makes the dialog their
    // owner.
    layout->addLayout(raster);
    layout->addSpacing(8);
    layout->addLayout(knoepfe);

    connect(m_gruppeSpeichern, &QPushButton::clicked, this, [this] { m_automat.gruppeSpeichern(); });
    connect(m_gruppeLaden, &QPushButton::clicked, this, [this] { m_automat.gruppeLaden(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // accept() gives 1 and closing the window 0, so Abort needs its own result, 2.
    connect(m_abbruch, &QPushButton::clicked, this, [this] { done(kAbbruch); });
    connect(&m_automat, &TMakroautomat::slotsGeaendert, this, &TMakroFenster::felderZeigen);
    felderZeigen();
}

void TMakroFenster::felderZeigen() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // setValue emits valueChanged; unblocked, showing a slot would write it back to the
        // automaton.
        const QSignalBlocker dateiStill(m_datei[slot]);
        const QSignalBlocker intervallStill(m_intervall[slot]);
        m_datei[slot]->setText(m_automat.datei(slot));
        m_intervall[slot]->setValue(m_automat.intervall(slot));
    }
}

void TMakroFenster::zeigen() {
    felderZeigen();
    const int ergebnis = exec();
    // Closing the window matches neither branch, so a running automaton keeps running.
    if (ergebnis == QDialog::Accepted) m_automat.starten();
    else if (ergebnis == kAbbruch) m_automat.stoppen();
}
