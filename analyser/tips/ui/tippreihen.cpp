#include "analyser/tips/ui/tippreihen.h"

#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/tips/tippfeldpruefen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

const QColor kTrefferGruen(0, 255, 0);
const QColor kGesperrtRot(Qt::red);

void setzeFarbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette p = w->palette();
    if (p.color(rolle) == farbe) return;
    p.setColor(rolle, farbe);
    w->setPalette(p);
}

}  // namespace

TippReihen::TippReihen(LottotippSeite* seite, QObject* parent) : QObject(parent), m_seite(seite) {
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        for (int p = 1; p <= 7; ++p) {
            QLineEdit* feld = m_seite->feld(r, p);
            connect(feld, &QLineEdit::textChanged, this, [this, r, p] { feldPruefen(r, p); });
            feld->installEventFilter(this);
        }
        m_seite->reihenLabel(r)->installEventFilter(this);
    }
}

void TippReihen::feldPruefen(int zeile, int position) {
    QLineEdit* feld = m_seite->feld(zeile, position);
    const QString normal = TippFeldPruefen(feld->text());
    // Writing the normalised text runs this once more, which then finds
    // nothing to change.
    if (normal != feld->text()) feld->setText(normal);
}

bool TippReihen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control counts, not the window losing
        // activation to a message box or a menu opening.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit feldVerlassen();
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
            if (watched == m_seite->reihenLabel(r)) setGesperrt(r, !gesperrt(r));
        }
    }
    return QObject::eventFilter(watched, event);
}

TTippSatz TippReihen::lesen() const {
    TTippSatz satz;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        TTippZeile& z = satz.zeile(r);
        for (int p = 1; p <= 7; ++p) z.felder[p - 1] = m_seite->feld(r, p)->text();
        z.Gesperrt = gesperrt(r);
        z.treffer = m_seite->trefferFeld(r)->text();
        z.quersumme = m_seite->quersummenFeld(r)->text();
    }
    return satz;
}

void TippReihen::felderSchreiben(int zeile, const TTippTexte& felder) {
    for (int p = 1; p <= 7; ++p) {
        QLineEdit* feld = m_seite->feld(zeile, p);
        if (feld->text() != felder[p - 1]) feld->setText(felder[p - 1]);
    }
}

void TippReihen::ergebnisSchreiben(int zeile, const QString& treffer, const QString& quersumme) {
    m_seite->trefferFeld(zeile)->setText(treffer);
    m_seite->quersummenFeld(zeile)->setText(quersumme);
}

void TippReihen::markieren(int zeile, const std::array<bool, 7>& markiert) {
    const QColor fenster = QApplication::palette().color(QPalette::Base);
    for (int p = 1; p <= 7; ++p) {
        setzeFarbe(m_seite->feld(zeile, p), QPalette::Base, markiert[p - 1] ? kTrefferGruen : fenster);
    }
}

void TippReihen::trefferFarbe(int zeile, bool rot) {
    setzeFarbe(m_seite->trefferFeld(zeile), QPalette::Text, rot ? QColor(Qt::red) : QColor(Qt::black));
}

bool TippReihen::gesperrt(int zeile) const {
    return m_seite->reihenLabel(zeile)->palette().color(QPalette::WindowText) == kGesperrtRot;
}

void TippReihen::setGesperrt(int zeile, bool gesperrt) {
    setzeFarbe(m_seite->reihenLabel(zeile), QPalette::WindowText,
               gesperrt ? kGesperrtRot : QApplication::palette().color(QPalette::WindowText));
}

void TippReihen::TippsLeeren() {
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        if (gesperrt(r)) continue;
        felderSchreiben(r, {});
        ergebnisSchreiben(r, {}, {});
    }
}
