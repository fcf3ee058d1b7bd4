#pragma once

#include <cstdint>

// Lower bounds on the number of tips of k numbers over v numbers such that
// every m-subset meets some tip in at least t numbers.

// Schönheim: ceil(v/k * ceil((v-1)/(k-1) * ... ceil((v-t+1)/(k-t+1)))), the
// bound for covering every t-subset (t = m).
std::uint64_t schoenheimSchranke(int v, int k, int t);

// C(v, m) divided by the most m-subsets one tip can reach, rounded up.
std::uint64_t zaehlSchranke(int v, int k, int m, int t);

// m-subsets a single tip meets in at least t numbers.
std::uint64_t erreichteMengen(int v, int k, int m, int t);

// What the system shows next to its size: Schönheim where t = m, the
// counting bound otherwise.
std::uint64_t untergrenze(int v, int k, int m, int t);
