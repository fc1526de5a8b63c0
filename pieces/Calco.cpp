// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures drawn once on a scratch surface and stamped at every cell.
#include "pieces/Calco.h"

#include <algorithm>

#include "core/PuzzGbl.h"

std::vector<vx::Rect> Calca(const std::function<void(vx::Surface&, double, double)>& dibuja) {
  const int W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza, ox = W + 2, oy = H + 2;
  vx::Surface s(3 * W + 4, 3 * H + 4, vx::kWhite);
  dibuja(s, ox, oy);
  std::vector<vx::Rect> tramos;
  for (int y = 0; y < s.height(); ++y) {
    const std::uint32_t* fila = s.row(y);
    for (int x = 0; x < s.width();) {
      if ((fila[x] & 0xFFFFFF) != vx::kBlack) {
        ++x;
        continue;
      }
      const int inicio = x;
      while (x < s.width() && (fila[x] & 0xFFFFFF) == vx::kBlack) ++x;
      tramos.push_back({inicio - ox, y - oy, x - ox, y - oy + 1});
    }
  }
  return tramos;
}

void Estampa(vx::Surface& s, const std::vector<vx::Rect>& tramos, int x, int y, vx::Color c) {
  // Thousands of short runs per cut: written straight into the rows, clipped to the surface. The
  // sheets stamped on are off-screen and unclipped, so nothing needs to hear of the change.
  if (s.clip()) {
    for (const vx::Rect& t : tramos) s.fillRect({t.left + x, t.top + y, t.right + x, t.bottom + y}, c);
    return;
  }
  const std::uint32_t valor = vx::Surface::kOpaque | (c & 0xFFFFFF);
  for (const vx::Rect& t : tramos) {
    const int fy = t.top + y;
    if (fy < 0 || fy >= s.height()) continue;
    const int x1 = std::max(t.left + x, 0), x2 = std::min(t.right + x, s.width());
    if (x2 > x1) std::fill(s.row(fy) + x1, s.row(fy) + x2, valor);
  }
}
