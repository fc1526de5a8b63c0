// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Built with the raster core's optimisation, so that the loop is vectorised.
#include "platform/raster/PixelOrder.h"

namespace vx {

void RowToRgb32(std::uint32_t* __restrict out, const std::uint32_t* __restrict in, int n) {
  for (int x = 0; x < n; ++x) {
    const std::uint32_t px = in[x];
    out[x] = (px & 0xFF00FF00u) | ((px >> 16) & 0xFFu) | ((px & 0xFFu) << 16);
  }
}

}  // namespace vx
