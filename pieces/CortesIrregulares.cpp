// Cut lines of "Irregulares": shoulders and knobs along every inner boundary, in a checkerboard.
#include "core/PuzzGbl.h"
#include "pieces/Arco.h"
#include "pieces/Formas.h"

void DibujaCortesIrregulares(vx::Surface& bitmap, vx::Color contraste) {
  const int n = G.PiezasLado;
  const double W = G.AnchoPieza, H = G.AltoPieza;
  bitmap.box(0, 0, G.AnchoPuzzle - 1, G.AltoPuzzle - 1, contraste);

  // Each arc twice, the second one pixel up (resp. left), so the cut line is two pixels wide.
  for (int j = 1; j < n; ++j) {
    int s = (j % 2 == 0) ? 1 : -1;
    for (int c = 0; c < n; ++c) {
      const double x0 = W * c, y0 = H * j;
      const double ini = 89 * s + 90, fin = 89 * s + 270;
      for (int d = 0; d <= 1; ++d) {
        TrazaArco(bitmap, {x0 + 0.22 * W, y0 - d, 0.22 * W, ini, fin, 0.35}, contraste);
        TrazaArco(bitmap, {x0 + 0.5 * W, y0 - 0.09 * W * s - d, 0.115 * W, 90.0 * s + 210, 95.0 * s + 150, 1},
                  contraste);
        TrazaArco(bitmap, {x0 + 0.78 * W - G.CorreccionX, y0 - d, 0.22 * W, ini, fin, 0.35}, contraste);
      }
      s = -s;
    }
  }
  for (int i = 1; i < n; ++i) {
    int s = (i % 2 == 0) ? 1 : -1;
    for (int r = 0; r < n; ++r) {
      const double x0 = W * i, y0 = H * r;
      const double ini = 180 - 90 * s, fin = 90 * s + 180;
      for (int d = 0; d <= 1; ++d) {
        TrazaArco(bitmap, {x0 - d, y0 + 0.22 * H, 0.22 * H, ini, fin, 2.85}, contraste);
        TrazaArco(bitmap, {x0 + 0.09 * H * s - d, y0 + 0.5 * H, 0.115 * H, 90.0 * s + 130, 240.0 - 90 * s, 1},
                  contraste);
        TrazaArco(bitmap, {x0 - d, y0 + 0.78 * H - G.CorreccionY, 0.22 * H, ini, fin, 2.85}, contraste);
      }
      s = -s;
    }
  }
}
