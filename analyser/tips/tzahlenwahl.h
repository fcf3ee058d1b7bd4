#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The 49 weighted number boxes of the number selection dialog, without the
// window: per number its check, its weight (decimal text, empty before the
// first edit) and whether it is marked yellow. Every change of a check, by
// a click or by a program, goes through the one click handling, so a box
// that becomes checked gains 1 on its weight and a box of weight 0 ends
// unchecked.
class TZahlenwahl {
public:
    static constexpr int Zahlen = 49;

    struct Feld {
        bool geprueft = false;
        QString gewicht;
        bool gelb = false;
        bool operator==(const Feld&) const = default;
    };

    const Feld& feld(int zahl) const { return m_felder.at(zahl - 1); }
    bool geprueft(int zahl) const { return feld(zahl).geprueft; }
    QString gewicht(int zahl) const { return feld(zahl).gewicht; }
    bool gelb(int zahl) const { return feld(zahl).gelb; }

    // A left click: toggles the box, then the click handling.
    void LinksKlick(int zahl);
    // A right click (on release): lowers the weight of a checked box by 1,
    // then the click handling.
    void RechtsKlick(int zahl);
    // A check state set by a program runs the handling of a left click when
    // it changes the box, as the toolkit only reports real changes.
    void setGeprueft(int zahl, bool an);
    // Taken as it stands, without the handling: callers that set a weight
    // set it after the check state.
    void setGewicht(int zahl, const QString& gewicht);
    void setGelb(int zahl, bool gelb);
    // Unchecks every box (through the handling) and gives all the neutral
    // colour.
    void alleLeeren();
    void alleNeutral();

    // The checked numbers in ascending order.
    std::vector<int> gepruefte() const;
    // The box the handling ran for last, 0 before the first.
    int zuletzt() const { return m_zuletzt; }

    // A weight text as a number: decimal, optional sign; anything else is
    // none.
    static std::optional<int> gewichtAlsZahl(const QString& gewicht);
    // The status line: "Die Zahl " n " geht mit der Gewichtung " w " in die
    // Berechnung ein".
    QString statustext(int zahl) const;

    bool operator==(const TZahlenwahl&) const = default;

private:
    enum class Klick { Links, Rechts };
    void behandeln(int zahl, Klick klick);

    std::array<Feld, Zahlen> m_felder{};
    int m_zuletzt = 0;
};
