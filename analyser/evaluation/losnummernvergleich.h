#pragma once

#include "analyser/history/tziehung.h"

#include <QString>

#include <optional>

// The player's ticket and the games it takes part in ("Spiel77Ja",
// "Super6Ja"), with the label text "Schein Nr " of the message table.
struct TSchein {
    QString Losnummer;
    bool spiel77Ja = false;
    bool super6Ja = false;
    QString scheinNrText = QStringLiteral("Schein Nr ");
};

// What the ticket-number label shows after a check.
struct TLosnummernAnzeige {
    QString text;
    bool rot = false;

    bool operator==(const TLosnummernAnzeige&) const = default;
};

// The Spiel 77 and Super 6 numbers of a draw as digit strings; a draw whose
// digits are all 0 has none (empty).
QString spiel77Text(const TZiehung& ziehung);
QString super6Text(const TZiehung& ziehung);

// Compares the ticket number with the draw's Spiel 77 and Super 6 numbers.
// Nothing to show unless the ticket number is set and the draw has a Spiel 77
// number. Digits that differ from the ticket's digit in the same place become
// "-"; a surviving last digit is a win and is shown in red, Super 6 taking
// precedence over Spiel 77.
std::optional<TLosnummernAnzeige> Losnummernvergleich(const TSchein& schein, const TZiehung& ziehung);
