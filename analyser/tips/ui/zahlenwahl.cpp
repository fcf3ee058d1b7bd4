/*
 * Shows 49 weighted number boxes in a dialog and turns user input into calls on m_wahl, which
 * holds the checks, weights and colours. Clicks, the random pick, list loading and the setters
 * change that model first, and anzeigen then copies it into the widgets. While a random pick runs,
 * a timer calls takt, which lets m_zufall draw into the same model. The mode decides whether OK
 * and the random pick or the calculation are offered, and done is the common exit that ends a
 * running pick.
 */
#include "analyser/tips/ui/zahlenwahl.h"

#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/formbau.h"
#include "analyser/shell/ui/komponenten.h"
#include "analyser/tips/werteliste.h"
#include "analyser/tips/zahlenpool.h"
#include "analyser/tips/zufallsgenerator.h"
#include "common/dialogservice.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kGelb(Qt::yellow);

// Read from the application palette on each call, so a changed palette takes effect at the next
// anzeigen.
QColor neutral() { return QApplication::palette().color(QPalette::ToolTipBase); }

}  // namespace

Zahlenwahl::Zahlenwahl(TSitzung& sitzung, QWidget* parent) : QDialog(parent), m_sitzung(sitzung) {
    setObjectName(QStringLiteral("Zahlenwahl"));
    setWindowTitle(QStringLiteral("Welche Zahlen für die Berechnung"));

    m_status = Formbau::label(this, QStringLiteral("StatusLabel"), QString());
    Komponenten::alsDatenMarkieren(m_status);
    m_status->setFrameShape(QFrame::StyledPanel);
    // Reserves room for a two-digit number and four more digits, since the weight of 49 is still
    // empty here. The dialog then need not widen as weights grow.
    m_status->setMinimumWidth(m_status->fontMetrics().horizontalAdvance(m_wahl.statustext(49) + QStringLiteral("0000")));

    m_speichern = Formbau::speedButton(this, QStringLiteral("SpeichernButton"), QString(),
                                       QStringLiteral("Speichern der Liste"));
    m_laden = Formbau::speedButton(this, QStringLiteral("LadenButton"), QString(),
                                   QStringLiteral("Laden der Liste"));
    m_speichern->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_laden->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    for (auto* b : {m_speichern, m_laden}) static_cast<QToolButton*>(b)->setToolButtonStyle(Qt::ToolButtonIconOnly);

    m_zufallKnopf = Formbau::button(this, QStringLiteral("ZufallButton"), QStringLiteral("&Zufall"));
    m_rechnen = Formbau::button(this, QStringLiteral("RechnenButton"), QStringLiteral("&Rechnen"));
    m_ok = Formbau::button(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    m_abbrechen = Formbau::button(this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen"));
    m_system = Formbau::button(this, QStringLiteral("SystemButton"), QStringLiteral("&Verkürztes System"),
                               QStringLiteral("Ein verkürztes System über die gewählten Zahlen berechnen"));
    // Without this a focused button would become the default and take Enter away from OK.
    for (QPushButton* b : {m_zufallKnopf, m_rechnen, m_ok, m_abbrechen, m_system}) b->setAutoDefault(false);
    // Decided once, here: systemAufruf has to be set before the dialog is made for the button to
    // show.
    m_system->setVisible(static_cast<bool>(systemAufruf()));
    connect(m_system, &QPushButton::clicked, this, [this] {
        // The dialog's own command ends; the system window takes the numbers.
        const std::vector<int> zahlen = m_wahl.gepruefte();
        reject();
        if (systemAufruf()) systemAufruf()(zahlen);
    });
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_rechnen, &QPushButton::clicked, this, [this] { done(Rechnen); });
    connect(m_zufallKnopf, &QPushButton::clicked, this, &Zahlenwahl::zufallKlick);
    connect(m_speichern, &QAbstractButton::clicked, this, &Zahlenwahl::ListeSpeichern);
    connect(m_laden, &QAbstractButton::clicked, this, &Zahlenwahl::ListeLaden);

    m_takt = new QTimer(this);
    // A tick every 25 ms gives about 40 draws a second.
    m_takt->setInterval(25);
    connect(m_takt, &QTimer::timeout, this, &Zahlenwahl::takt);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_speichern);
    knoepfe->addWidget(m_laden);
    knoepfe->addWidget(m_system);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_zufallKnopf);
    knoepfe->addWidget(m_rechnen);
    knoepfe->addWidget(m_ok);
    knoepfe->addWidget(m_abbrechen);

    auto* v = new QVBoxLayout(this);
    v->addWidget(baueZahlen());
    v->addWidget(m_status);
    v->addLayout(knoepfe);

    // Both calls need finished widgets: setModus shows and hides the buttons, and anzeigen walks
    // the arrays that baueZahlen fills.
    setModus(Modus::Liste);
    anzeigen();
}

Zahlenwahl::~Zahlenwahl() = default;

QWidget* Zahlenwahl::baueZahlen() {
    auto* feld = new QWidget(this);
    auto* grid = new QGridLayout(feld);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(3);
    const int gewichtBreite = fontMetrics().horizontalAdvance(QStringLiteral("000"));
    for (int n = 1; n <= TZahlenwahl::Zahlen; ++n) {
        // The cell carries the box's colour; it has no name of its own and
        // so takes no part in the language files.
        auto* zelle = new QWidget(feld);
        // Without this the cell would not paint the Window colour that anzeigen sets in its
        // palette.
        zelle->setAutoFillBackground(true);
        auto* h = new QHBoxLayout(zelle);
        h->setContentsMargins(4, 2, 4, 2);
        h->setSpacing(2);
        auto* box = new QCheckBox(QString::number(n), zelle);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        box->setAccessibleName(QStringLiteral("%1").arg(n));
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 24);
        Komponenten::alsDatenMarkieren(box);
        auto* gewicht = new QLabel(zelle);
        gewicht->setObjectName(QStringLiteral("Gewicht%1Label").arg(n));
        gewicht->setMinimumWidth(gewichtBreite);
        gewicht->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Komponenten::alsDatenMarkieren(gewicht);
        h->addWidget(box);
        h->addWidget(gewicht);
        // Mouse events reach the widget under the pointer, so the cell, the box and the weight
        // label each need the filter for hovering and right clicks to work across the whole cell.
        for (QWidget* w : {static_cast<QWidget*>(zelle), static_cast<QWidget*>(box),
                           static_cast<QWidget*>(gewicht)}) {
            w->installEventFilter(this);
        }
        // The clicked signal comes from the user only, so a setChecked in anzeigen cannot run the
        // handling again. LinksKlick toggles the model on its own, and anzeigen then sets the box
        // to the outcome: a box that ends at weight 0 loses the check mark the click had just
        // given it.
        connect(box, &QCheckBox::clicked, this, [this, n] {
            m_wahl.LinksKlick(n);
            anzeigen();
        });
        m_boxen[n - 1] = box;
        m_gewichte[n - 1] = gewicht;
        m_zellen[n - 1] = zelle;
        // Seven numbers to a row: 7 lands in row 0, column 6, and 8 in row 1, column 0.
        grid->addWidget(zelle, (n - 1) / 7, (n - 1) % 7);
    }
    return feld;
}

// Rechnen and OK exclude each other, and the random pick is offered only for a single tip. Only
// visibility changes; checks, weights and colours stay.
void Zahlenwahl::setModus(Modus modus) {
    m_modus = modus;
    const bool liste = modus == Modus::Liste;
    m_rechnen->setVisible(liste);
    m_ok->setVisible(!liste);
    m_zufallKnopf->setVisible(!liste);
}

void Zahlenwahl::setGeprueft(int zahl, bool an) {
    m_wahl.setGeprueft(zahl, an);
    anzeigen();
}

void Zahlenwahl::setGewicht(int zahl, const QString& gewicht) {
    m_wahl.setGewicht(zahl, gewicht);
    anzeigen();
}

void Zahlenwahl::setGelb(int zahl, bool gelb) {
    m_wahl.setGelb(zahl, gelb);
    anzeigen();
}

void Zahlenwahl::alleLeeren() {
    m_wahl.alleLeeren();
    anzeigen();
}

void Zahlenwahl::alleNeutral() {
    m_wahl.alleNeutral();
    anzeigen();
}

// The pool writes straight into the model, so a single refresh at the end is enough.
void Zahlenwahl::poolZeigen(const Zahlenpool& pool) {
    pool.inZahlenwahl(m_wahl);
    anzeigen();
}

// Brings the widgets in line with m_wahl and has to follow any change made to it. Only differences
// are written, which matters because this runs on every tick of the random pick.
void Zahlenwahl::anzeigen() {
    const QColor grund = neutral();
    for (int n = 1; n <= TZahlenwahl::Zahlen; ++n) {
        const TZahlenwahl::Feld& f = m_wahl.feld(n);
        QCheckBox* box = m_boxen[n - 1];
        if (box->isChecked() != f.geprueft) {
            // Keeps the box from sending signals while it merely follows the model.
            const QSignalBlocker still(box);
            box->setChecked(f.geprueft);
        }
        if (m_gewichte[n - 1]->text() != f.gewicht) m_gewichte[n - 1]->setText(f.gewicht);
        QWidget* zelle = m_zellen[n - 1];
        const QColor farbe = f.gelb ? kGelb : grund;
        if (zelle->palette().color(QPalette::Window) != farbe) {
            QPalette p = zelle->palette();
            p.setColor(QPalette::Window, farbe);
            p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ToolTipText));
            zelle->setPalette(p);
        }
    }
    // Before the first handled change zuletzt is 0, which is no number, and the status line stays
    // as it is.
    if (m_wahl.zuletzt() > 0) statusZeigen(m_wahl.zuletzt());
}

void Zahlenwahl::statusZeigen(int zahl) { m_status->setText(m_wahl.statustext(zahl)); }

// Returns 0 for an object that belongs to no number, which the callers test as false.
int Zahlenwahl::zahlVon(QObject* objekt) const {
    for (int n = 1; n <= TZahlenwahl::Zahlen; ++n) {
        if (objekt == m_zellen[n - 1] || objekt == m_boxen[n - 1] || objekt == m_gewichte[n - 1]) return n;
    }
    return 0;
}

bool Zahlenwahl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        // Hovering changes the text only. The next anzeigen goes back to the number handled last.
        if (const int n = zahlVon(watched)) statusZeigen(n);
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (const int n = zahlVon(watched)) {
            m_wahl.RechtsKlick(n);
            anzeigen();
            // The right release is used up here and does not reach the box. Left releases pass
            // through, as the check box needs them to send clicked.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Zahlenwahl::keyPressEvent(QKeyEvent* event) {
    // OK stays the answer to Enter while "&Rechnen" stands in its place.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_ok->isVisible()) {
        // In list mode this gives Accepted, which ZahlenlistenFenster reports as OK and not as
        // Rechnen.
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Zahlenwahl::zufallKlick() {
    Zufallsgenerator zufall(m_sitzung.zufallszustand);
    // Klick has already drawn when it reports a start, so the boxes fill at once and the timer
    // adds the later draws. Fixing a slot leaves the timer running for the slots that remain.
    switch (m_zufall.Klick(m_wahl, zufall)) {
    case TZufallswahl::Ergebnis::Gestartet: m_takt->start(); break;
    case TZufallswahl::Ergebnis::Gestoppt: m_takt->stop(); break;
    case TZufallswahl::Ergebnis::Fixiert: break;
    }
    zufallBeschriften();
    anzeigen();
}

void Zahlenwahl::takt() {
    Zufallsgenerator zufall(m_sitzung.zufallszustand);
    m_zufall.Takt(m_wahl, zufall);
    zufallBeschriften();
    anzeigen();
}

void Zahlenwahl::zufallBeschriften() {
    // The caption is empty until the pick was first started or stopped; until then the button
    // keeps the text it has.
    if (!m_zufall.beschriftung().isEmpty()) m_zufallKnopf->setText(m_zufall.beschriftung());
}

// One callback shared by all dialogs, created empty on first use. It is returned by reference so
// that a caller can assign it.
std::function<void(const std::vector<int>&)>& Zahlenwahl::systemAufruf() {
    static std::function<void(const std::vector<int>&)> aufruf;
    return aufruf;
}

// Accept, reject and the Rechnen button all end here, so a single place is enough to stop the
// timer. A reused dialog would otherwise go on drawing while hidden. The boxes keep what was drawn
// last.
void Zahlenwahl::done(int ergebnis) {
    // Closing stops the random pick, whatever the answer.
    m_takt->stop();
    m_zufall.Stoppen();
    zufallBeschriften();
    QDialog::done(ergebnis);
}

void Zahlenwahl::ListeSpeichern() {
    const QString vorschlag = m_sitzung.programmverzeichnis + Werteliste::vorgeschlagenerName(m_sitzung.heute());
    const QString datei =
        DialogService::current().saveFileName(Werteliste::Filter, Werteliste::Endung, vorschlag);
    if (datei.isEmpty()) return;
    const IoResult r = Werteliste::schreiben(datei, m_wahl);
    anzeigen();
    if (!r) DialogService::current().showError(r.error);
}

void Zahlenwahl::ListeLaden() {
    const QString vorschlag = m_sitzung.programmverzeichnis + Werteliste::vorgeschlagenerName(m_sitzung.heute());
    const QString datei = DialogService::current().openFileName(Werteliste::Filter, vorschlag);
    if (datei.isEmpty()) return;
    const IoResult r = Werteliste::laden(m_wahl, datei);
    // The refresh comes before the error message, so the boxes behind it already show what the
    // model holds, even when loading failed.
    anzeigen();
    if (!r) DialogService::current().showError(r.error);
}
