#pragma once

#include "analyser/evaluation/losnummernvergleich.h"
#include "analyser/evaluation/trefferzaehler.h"
#include "analyser/evaluation/ttreffer.h"
#include "analyser/history/tziehung.h"
#include "analyser/tips/ttippsatz.h"

#include <QString>

#include <array>
#include <optional>

// The check of one row.
struct TZeilenpruefung {
    // false: some field was empty or no number; the row shows no results
    // and counts nowhere.
    bool geprueft = false;
    TTippTexte felder;             // the numbers sorted ascending
    std::array<bool, 7> markiert{};  // fields to mark as hit (lime green)
    TTreffer treffer;
    QString trefferText;           // hit count, " + B" with the bonus mark
    bool rot = false;              // three hits or more
    QString quersumme;
    bool klang = false;            // play the hit sound for this row
};

struct TKomplettergebnis {
    bool ausgefuehrt = false;  // false while checks are not allowed
    std::array<TZeilenpruefung, TTippSatz::Zeilen> zeilen{};
    Trefferzaehler zaehler;
    int hoechste = 0;          // highest hit count of the checked rows
    std::optional<TLosnummernAnzeige> losnummer;

    int klaenge() const;
};

// Checks all twelve tips against the current draw. Nothing but a zero tally
// when `pruefungAktiv` is clear.
TKomplettergebnis Komplettcheck(const TTippSatz& satz, const TZiehung& ziehung, bool pruefungAktiv,
                                const TSchein& schein);

// Writes the sorted fields, hit and cross-sum texts into the set; rows that
// could not be checked get empty result texts.
void uebernehmen(TTippSatz& satz, const TKomplettergebnis& ergebnis);

// The hit text shown for a match: the count, with " + B" for the bonus mark.
QString trefferText(const TTreffer& treffer);
