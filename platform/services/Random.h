// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Uniform random numbers in [0, 1), seeded from the clock (Randomize) or, in tests, from a number.
#pragma once
#include <cstdint>

namespace vx {

void Randomize();  // seeds from the clock
void RandomizeWith(std::uint64_t seed);
double Rnd();  // uniform in [0, 1)
// Test seam: while set, Randomize() seeds with this value instead of the clock.
void FixRandomSeedForTesting(bool fixed, std::uint64_t seed = 0);

}  // namespace vx
