#pragma once

#include "analyser/history/ziehungsnavigation.h"

#include <QDialog>

#include <array>

class QDateEdit;
class QLineEdit;
class QSpinBox;

// "Zahlen der Ziehung eingeben": the date, six numbers and the bonus number
// of a draw. The super digit and the digits of the two extra games are
// hidden; they carry over the values of the draw the dialog was filled with.
class LoEingab : public QDialog {
    Q_OBJECT
public:
    explicit LoEingab(QWidget* parent = nullptr);

    void setEingabe(const ZiehungsNavigation::TEingabe& eingabe);
    ZiehungsNavigation::TEingabe eingabe() const;

    QDateEdit* datum() const { return m_datum; }
    QSpinBox* zahl(int nummer) const { return m_zahlen[nummer - 1]; }  // 1 to 7

private:
    QDateEdit* m_datum;
    std::array<QSpinBox*, 7> m_zahlen{};
    QSpinBox* m_superzahl;
    std::array<QLineEdit*, 7> m_spiel77{};
    std::array<QLineEdit*, 6> m_super6{};
};
