// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cut lines of "Irregulares": shoulders and knobs along every inner boundary, in a checkerboard.
#include <vector>

#include "core/PuzzGbl.h"
#include "pieces/Arco.h"
#include "pieces/Calco.h"
#include "pieces/Formas.h"

void DibujaCortesIrregulares(vx::Surface& bitmap, vx::Color contraste) {
  const int n = G.Ajustes.PiezasLado;
  const double W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza;
  bitmap.box(0, 0, G.Tablero.AnchoPuzzle - 1, G.Tablero.AltoPuzzle - 1, contraste);

  // Each arc twice, the second one pixel up (resp. left), so the cut line is two pixels wide. The
  // boundaries alternate between two shapes, each rasterised once and stamped along the lines.
  std::vector<vx::Rect> horizontal[2], vertical[2];
  for (int k = 0; k < 2; ++k) {
    const int s = k == 0 ? 1 : -1;
    horizontal[k] = Calca([&](vx::Surface& b, double x0, double y0) {
      const double ini = 89 * s + 90, fin = 89 * s + 270;
      for (int d = 0; d <= 1; ++d) {
        TrazaArco(b, {x0 + 0.22 * W, y0 - d, 0.22 * W, ini, fin, 0.35}, vx::kBlack);
        TrazaArco(b, {x0 + 0.5 * W, y0 - 0.09 * W * s - d, 0.115 * W, 90.0 * s + 210, 95.0 * s + 150, 1},
                  vx::kBlack);
        TrazaArco(b, {x0 + 0.78 * W - G.Tablero.CorreccionX, y0 - d, 0.22 * W, ini, fin, 0.35}, vx::kBlack);
      }
    });
    vertical[k] = Calca([&](vx::Surface& b, double x0, double y0) {
      const double ini = 180 - 90 * s, fin = 90 * s + 180;
      for (int d = 0; d <= 1; ++d) {
        TrazaArco(b, {x0 - d, y0 + 0.22 * H, 0.22 * H, ini, fin, 2.85}, vx::kBlack);
        TrazaArco(b, {x0 + 0.09 * H * s - d, y0 + 0.5 * H, 0.115 * H, 90.0 * s + 130, 240.0 - 90 * s, 1},
                  vx::kBlack);
        TrazaArco(b, {x0 - d, y0 + 0.78 * H - G.Tablero.CorreccionY, 0.22 * H, ini, fin, 2.85}, vx::kBlack);
      }
    });
  }
  const int w = G.Tablero.AnchoPieza, h = G.Tablero.AltoPieza;
  for (int j = 1; j < n; ++j)
    for (int c = 0; c < n; ++c) Estampa(bitmap, horizontal[(j + c) % 2], w * c, h * j, contraste);
  for (int i = 1; i < n; ++i)
    for (int r = 0; r < n; ++r) Estampa(bitmap, vertical[(i + r) % 2], w * i, h * r, contraste);
}
