#pragma once

#include "analyser/evaluation/trefferzaehler.h"

#include <QObject>

class QSoundEffect;
class TForm1;
class TippReihen;

// The tip check on the main window: Komplettcheck against the current draw
// with marks, hit texts and the hit sound, BewertungZumDatum for the history
// page's date, and "Tipps in DB suchen".
class TippPruefung : public QObject {
    Q_OBJECT
public:
    TippPruefung(TForm1& form, TippReihen& reihen, QObject* parent = nullptr);

    // Returns the highest hit count of the complete rows.
    int Komplettcheck();
    void TippSuche();

    // The tally of the last check.
    const Trefferzaehler& trefferzaehler() const { return m_zaehler; }

signals:
    // The hit sound was started (once per row with three hits or more).
    void klangGestartet();

private:
    void klangSpielen();

    TForm1& m_form;
    TippReihen& m_reihen;
    Trefferzaehler m_zaehler;
    QSoundEffect* m_klang = nullptr;
};
