#pragma once

#include <QString>

#include <optional>
#include <vector>

// What the player asks for: tips of seven numbers over their own numbers
// such that, whenever m of the drawn numbers are among them, some tip holds
// at least t of those ("t if m", "3 aus 4").
struct TSystemaufgabe {
    static constexpr int TippGroesse = 7;
    static constexpr int MinZahlen = 8;
    static constexpr int MaxZahlen = 35;
    static constexpr int HoechsteZahl = 49;
    // Beyond this a system is no longer something to play.
    static constexpr int MaxTipps = 20000;

    std::vector<int> zahlen;  // ascending once checked
    int t = 3;
    int m = 4;

    // A sentence that says what is wrong, or nothing. Sorts the numbers.
    std::optional<QString> pruefen();

    int v() const { return static_cast<int>(zahlen.size()); }
};

// "1,5,7,12" into numbers; an item that is not a whole number is an error.
std::optional<QString> zahlenLesen(const QString& text, std::vector<int>& zahlen);
// "3/4" into t and m.
std::optional<QString> garantieLesen(const QString& text, int& t, int& m);
