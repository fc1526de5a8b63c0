// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pixels in the window system's order: surfaces keep 0xFFBBGGRR words, a window buffer of Qt's
// RGB32 format holds 0xFFRRGGBB.
#pragma once
#include <cstdint>

namespace vx {

// n pixels of a surface row into a window row; the rows must not overlap.
void RowToRgb32(std::uint32_t* __restrict out, const std::uint32_t* __restrict in, int n);

}  // namespace vx
