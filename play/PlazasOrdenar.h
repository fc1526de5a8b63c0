// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where "Ordenar piezas" sets the loose pieces down: a grid along the right and bottom edges of the
// work area, filled in nested L shapes, that holds every loose piece inside the work area.
#pragma once
#include <utility>
#include <vector>

#include "support/Tipos.h"

struct MedidasOrdenar {
  int ancho = 0, alto = 0;  // the work area
  int barra = 0;            // width of the always-visible button bar, left free at the top right
  int anchoPieza = 0, altoPieza = 0;
  int margenX = 0, margenY = 0;  // the tabs beyond the core rectangle, on either side
};

// The places (core rectangle's top-left) for `sueltas` pieces, in the order the pieces take them:
// down a column left of the bar, then left along the bottom row, then down the next column, and so
// on. The pitch is at most 1.1 boxes, less as more pieces must fit, and where that grid has fewer
// places than pieces it is drawn closer until they fit. Every piece's box (tabs included) lies
// inside the work area whenever one box fits in it.
std::vector<std::pair<Long, Long>> PlazasOrdenar(const MedidasOrdenar& m, int sueltas);
