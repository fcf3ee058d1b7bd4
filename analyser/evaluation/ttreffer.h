#pragma once

#include <array>
#include <cstdint>

// The result of one Zettelcheck.
struct TTreffer {
    std::uint8_t Anzahl = 0;         // hits; above 7 only when a number stands twice
    std::array<bool, 7> Markiert{};  // tip positions whose number was drawn
    // Bonus mark, read by the display (" + B") and the tally. The matching
    // counts only the seven drawn numbers and never sets it.
    bool Bonus = false;

    bool operator==(const TTreffer&) const = default;
};
