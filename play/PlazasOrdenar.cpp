// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The arrange's grid of places, laid out in boxes so that the tabs of the knobbed family stay on the
// work area too.
#include "play/PlazasOrdenar.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Format.h"

namespace {

// Places of a grid whose first column starts at x0 and whose columns end at yMax: the L shapes
// fill its columns × rows exactly.
Long Cabida(int x0, int yMax, int pasoX, int pasoY) {
  if (x0 < 0 || yMax < 0) return 0;
  return static_cast<Long>(std::min<long long>((x0 / pasoX + 1LL) * (yMax / pasoY + 1LL), 1 << 30));
}

}  // namespace

std::vector<std::pair<Long, Long>> PlazasOrdenar(const MedidasOrdenar& m, int sueltas) {
  std::vector<std::pair<Long, Long>> plazas;
  const int AT = m.anchoPieza + 2 * m.margenX, HT = m.altoPieza + 2 * m.margenY;
  if (sueltas < 1 || AT < 1 || HT < 1) return plazas;
  // A bar so wide that no column is left beside it is not kept free.
  const Single W = static_cast<Single>(m.ancho), H = static_cast<Single>(m.alto);
  const Single B = m.ancho - m.barra >= AT ? static_cast<Single>(m.barra) : 0.0f;

  const int x0Inicial = vx::CInt(W - B - AT);
  int yMax = vx::CInt(H - HT);
  const int c = vx::CInt(std::sqrt(static_cast<Single>(sueltas)) + 1);
  Single f = ((W - B) / c) / AT;
  if (static_cast<Single>(AT) / HT > 3) f = (H / c) / HT;
  if (f > 1.1f) f = 1.1f;  // neighbouring places at most 1.1 boxes apart; closer when many must fit
  int pasoX = std::max(1, static_cast<int>(std::floor(f * AT)));
  int pasoY = std::max(1, static_cast<int>(std::floor(f * HT)));
  // Past the grid's last place the next column would start left of the work area: the grid is drawn
  // closer, in the same proportions, until every piece has a place.
  while (Cabida(x0Inicial, yMax, pasoX, pasoY) < sueltas) {
    if (pasoX > 1) {
      --pasoX;
      pasoY = std::max(1, static_cast<int>(std::floor(static_cast<double>(pasoX) * HT / AT)));
    } else if (pasoY > 1) {
      --pasoY;
    } else {
      break;
    }
  }

  int tx = x0Inicial, ty = 0, x0 = tx;
  bool bajando = true;
  plazas.reserve(static_cast<std::size_t>(sueltas));
  for (int i = 0; i < sueltas; ++i) {
    plazas.emplace_back(tx + m.margenX, ty + m.margenY);
    if (bajando) {
      if (pasoY + ty <= yMax) {
        ty += pasoY;
      } else {
        x0 = tx;
        bajando = false;
      }
    }
    if (!bajando) {
      if (tx - pasoX >= 0) {
        tx -= pasoX;
      } else {
        // The next column starts at the top, a step left, and ends a step above the row just filled.
        tx = x0 - pasoX;
        yMax = ty - pasoY;
        ty = 0;
        bajando = true;
      }
    }
  }
  return plazas;
}
