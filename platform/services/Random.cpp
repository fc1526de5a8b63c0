// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Uniform random numbers from a 64-bit Mersenne Twister.
#include "platform/services/Random.h"

#include <chrono>
#include <random>

namespace vx {
namespace {

std::mt19937_64& engine() {
  static std::mt19937_64 e(5489u);
  return e;
}
bool fixedSeed = false;
std::uint64_t fixedSeedValue = 0;

}  // namespace

void Randomize() {
  if (fixedSeed) {
    engine().seed(fixedSeedValue);
    return;
  }
  auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine().seed(static_cast<std::uint64_t>(ticks));
}

void RandomizeWith(std::uint64_t seed) { engine().seed(seed); }

double Rnd() {
  // 53 random bits over 2^53: never 1.0, so Int(N * Rnd()) stays below N.
  return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

void FixRandomSeedForTesting(bool fixed, std::uint64_t seed) {
  fixedSeed = fixed;
  fixedSeedValue = seed;
}

}  // namespace vx
