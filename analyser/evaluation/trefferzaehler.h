#pragma once

#include <array>
#include <cstdint>

// Tally of the last tip check: per hit count 0 to 7, the tips without and
// with bonus mark.
class Trefferzaehler {
public:
    void zuruecksetzen() { m_zahl = {}; }
    // Counts one checked tip; counts above 7 are not tallied.
    void zaehlen(int anzahl, bool bonus);

    std::uint32_t ohneBonus(int anzahl) const { return m_zahl.at(anzahl)[0]; }
    std::uint32_t mitBonus(int anzahl) const { return m_zahl.at(anzahl)[1]; }
    // All sixteen counters zero.
    bool leer() const;

    bool operator==(const Trefferzaehler&) const = default;

private:
    std::array<std::array<std::uint32_t, 2>, 8> m_zahl{};
};
