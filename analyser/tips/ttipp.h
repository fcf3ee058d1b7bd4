#pragma once

#include <QString>

#include <array>
#include <optional>

// The texts of the seven number fields of one tip row, left to right.
using TTippTexte = std::array<QString, 7>;

// One tip: seven positions, each empty or holding a number. Tips typed in by
// the user may be unordered or hold a number twice until the tip check sorts
// them.
struct TTipp {
    std::array<std::optional<int>, 7> zahlen{};

    // A field's text as an integer, the way every reader of the tip fields
    // converts it: decimal, optional sign; anything else is no number.
    static std::optional<int> zahlAusText(const QString& text);

    static TTipp ausTexten(const TTippTexte& texte);
    // All seven positions hold a number.
    bool vollstaendig() const;
    // Plain sum of the numbers present.
    int quersumme() const;
    // Empty positions give empty texts.
    TTippTexte texte() const;
};
