#pragma once

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>

class TForm1;
class TippReihen;

// The tip commands of the "Lottotipp" page: clearing, saving and loading the
// rows, and the check when a number field is left.
class TippBefehle : public QObject {
    Q_OBJECT
public:
    TippBefehle(TForm1& form, TippReihen& reihen, QObject* parent = nullptr);

    // Asks, then TippsLeeren.
    void Loeschendertipp();
    // Empties every unlocked row, then checks with checks allowed for the
    // duration of that check.
    void TippsLeeren();
    // Brings back the rows before the last command that replaced them.
    void TippsZurueckholen();
    void TippsSpeichern();
    // The open dialog, then Textladen of the chosen file; the evaluation runs
    // in either case.
    void TippsLaden();
    void Textladen(const QString& dateiname);

private:
    void feldVerlassen();

    TForm1& m_form;
    TippReihen& m_reihen;
};
