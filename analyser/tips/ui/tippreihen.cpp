/*
 * Joins the tip rows held by the session with the widgets that show them. Number, result and lock
 * changes are written to the session, and its tippZeileGeaendert signal leads back to zeileZeigen,
 * which fills the result fields and colours the row label. Hit marks take a shorter path:
 * markieren and trefferFarbe colour the page directly and leave the session untouched.
 */
#include "analyser/tips/ui/tippreihen.h"

#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/formbau.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/tips/tippfeldpruefen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

const QColor kTrefferGruen(0, 255, 0);
const QColor kGesperrtRot(Qt::red);

// Does nothing when the widget already has the colour, which spares a needless palette change
// whenever a row is shown again.
void setzeFarbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette p = w->palette();
    if (p.color(rolle) == farbe) return;
    p.setColor(rolle, farbe);
    w->setPalette(p);
}

}  // namespace

TippReihen::TippReihen(LottotippSeite* seite, TSitzung& sitzung, QObject* parent)
    : QObject(parent), m_seite(seite), m_sitzung(sitzung) {
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        // Shows the row as the session holds it now; the signal connected at the end only covers
        // later changes.
        zeileZeigen(r);
        for (int p = 1; p <= 7; ++p) {
            QLineEdit* feld = m_seite->feld(r, p);
            connect(feld, &QLineEdit::textChanged, this, [this, r, p] { feldPruefen(r, p); });
            feld->installEventFilter(this);
        }
        m_seite->reihenLabel(r)->installEventFilter(this);
    }
    connect(&m_sitzung, &TSitzung::tippZeileGeaendert, this, &TippReihen::zeileZeigen);
}

void TippReihen::feldPruefen(int zeile, int position) {
    QLineEdit* feld = m_seite->feld(zeile, position);
    const QString normal = TippFeldPruefen(feld->text());
    // Writing the normalised text runs this once more, which then finds
    // nothing to change; the field's binding takes it into the session.
    if (normal != feld->text()) feld->setText(normal);
}

// The number fields are bound with every other stored field; these are
// the results and the lock.
void TippReihen::zeileZeigen(int zeile) {
    const TTippZeile& z = m_sitzung.tippSatz().zeile(zeile);
    m_seite->trefferFeld(zeile)->setText(z.treffer);
    m_seite->quersummenFeld(zeile)->setText(z.quersumme);
    setzeFarbe(m_seite->reihenLabel(zeile), QPalette::WindowText,
               z.Gesperrt ? kGesperrtRot : QApplication::palette().color(QPalette::WindowText));
}

bool TippReihen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control counts, not the window losing
        // activation to a message box or a menu opening.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit feldVerlassen();
    } else if ((event->type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ||
               Formbau::istAusloesetaste(event)) {
        // The filter also sits on the number fields. A click there matches no label in this loop
        // and so toggles no lock.
        for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
            if (watched == m_seite->reihenLabel(r)) setGesperrt(r, !gesperrt(r));
        }
    }
    // The event is passed on even after a toggle or a focus report, so the widgets still handle it
    // themselves.
    return QObject::eventFilter(watched, event);
}

const TTippSatz& TippReihen::lesen() const { return m_sitzung.tippSatz(); }

void TippReihen::felderSchreiben(int zeile, const TTippTexte& felder) { m_sitzung.setTippFelder(zeile, felder); }

// Writes to the session only; zeileZeigen is what puts these texts into the page's fields.
void TippReihen::ergebnisSchreiben(int zeile, const QString& treffer, const QString& quersumme) {
    m_sitzung.setTippErgebnis(zeile, treffer, quersumme);
}

// The array counts from 0 and the fields from 1: markiert[2] colours field 3. Unmarked fields are
// set as well, so marks of an earlier check disappear.
void TippReihen::markieren(int zeile, const std::array<bool, 7>& markiert) {
    const QColor fenster = QApplication::palette().color(QPalette::Base);
    for (int p = 1; p <= 7; ++p) {
        setzeFarbe(m_seite->feld(zeile, p), QPalette::Base, markiert[p - 1] ? kTrefferGruen : fenster);
    }
}

void TippReihen::trefferFarbe(int zeile, bool rot) {
    setzeFarbe(m_seite->trefferFeld(zeile), QPalette::Text, rot ? QColor(Qt::red) : QColor(Qt::black));
}

bool TippReihen::gesperrt(int zeile) const { return m_sitzung.tippSatz().zeile(zeile).Gesperrt; }

// Leaves the label alone, since zeileZeigen colours it from the lock the session holds.
void TippReihen::setGesperrt(int zeile, bool gesperrt) { m_sitzung.setGesperrt(zeile, gesperrt); }

void TippReihen::TippsLeeren() { m_sitzung.TippsLeeren(); }
