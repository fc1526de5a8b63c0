// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversions of real values to whole pixels as the game does them: to nearest, halves to even.
#pragma once
#include <cmath>

#include "core/PuzzGbl.h"

// The default floating-point rounding mode is to nearest with ties to even.
inline Long Redondea(double x) { return static_cast<Long>(std::nearbyint(x)); }
