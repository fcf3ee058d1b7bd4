#pragma once

#include "analyser/tips/ttippsatz.h"

#include <QObject>

#include <array>

class LottotippSeite;
class QEvent;
class TSitzung;

// The twelve tip rows of the session as the "Lottotipp" page shows them:
// keeps every number field normalised (TippFeldPruefen on each change), shows
// the rows' results and locks, and toggles the lock of a row when its label
// is clicked (locked: the label is red). The marks and hit colours of a
// check are the page's alone.
class TippReihen : public QObject {
    Q_OBJECT
public:
    TippReihen(LottotippSeite* seite, TSitzung& sitzung, QObject* parent = nullptr);

    const TTippSatz& lesen() const;
    void felderSchreiben(int zeile, const TTippTexte& felder);
    void ergebnisSchreiben(int zeile, const QString& treffer, const QString& quersumme);
    // Lime green for a hit position, the window colour otherwise.
    void markieren(int zeile, const std::array<bool, 7>& markiert);
    void trefferFarbe(int zeile, bool rot);

    bool gesperrt(int zeile) const;
    void setGesperrt(int zeile, bool gesperrt);

    // Empties number, hit and cross-sum fields of every unlocked row.
    void TippsLeeren();

    LottotippSeite* seite() const { return m_seite; }

signals:
    // A number field lost the input focus to another control.
    void feldVerlassen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void feldPruefen(int zeile, int position);
    void zeileZeigen(int zeile);

    LottotippSeite* m_seite;
    TSitzung& m_sitzung;
};
