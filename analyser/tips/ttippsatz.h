#pragma once

#include "analyser/tips/ttipp.h"

#include <QString>

#include <array>

// One row of the "Lottotipp" page.
struct TTippZeile {
    TTippTexte felder;     // the seven number fields as they stand
    bool Gesperrt = false; // locked: the generator keeps it, clearing skips it
    QString treffer;       // hit field, written by the tip check
    QString quersumme;     // cross-sum field, written by the tip check

    bool operator==(const TTippZeile&) const = default;
};

// The twelve tip rows, numbered 1 to 12 in screen order. The main window's
// widgets hold the rows; this is the plain picture of them that the domain
// operations read and change.
class TTippSatz {
public:
    static constexpr int Zeilen = 12;

    TTippZeile& zeile(int nummer) { return m_zeilen.at(nummer - 1); }
    const TTippZeile& zeile(int nummer) const { return m_zeilen.at(nummer - 1); }

    // Empties the number, hit and cross-sum fields of every unlocked row.
    void TippsLeeren();
    // Whether an unlocked row holds a number that clearing would take.
    bool hatUngesperrteTipps() const;

    // The object name of the number field at position 1 to 7 of row 1 to 12
    // ("Edit1" ...); the names are also the setting names of the fields.
    static int feldNummer(int zeile, int position);
    static QString feldName(int zeile, int position);

    bool operator==(const TTippSatz&) const = default;

private:
    std::array<TTippZeile, Zeilen> m_zeilen{};
};
