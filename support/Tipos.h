// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The integer types of the whole game, below every folder that uses them.
#pragma once
#include <cstdint>

// Integer is 16-bit, Long 32-bit, Single a 32-bit float; Integer flags hold -1 (true) or 0.
using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;

constexpr Integer kTrue = -1;
constexpr Integer kFalse = 0;
