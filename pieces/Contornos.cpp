// Cut lines of "Rectángulos" and of the four two-piece families, and their inner shapes on the mask.
#include <algorithm>
#include <cmath>

#include "core/PuzzGbl.h"
#include "pieces/Arco.h"
#include "pieces/Formas.h"
#include "pieces/Redondeo.h"

using vx::Color;
using vx::kBlack;

namespace {

void CajaCelda(vx::Surface& s, int c, int r, Color color) {
  const int W = G.AnchoPieza, H = G.AltoPieza;
  s.box(W * c, H * r, W * c + W - 1, H * r + H - 1, color);
}

// The inner shape of one cell: filled on the mask, outlined twice on the picture so the cut is two
// pixels wide.
void FiguraInterior(vx::Surface& bitmap, vx::Surface& mascara, int c, int r, Color contraste) {
  const double W = G.AnchoPieza, H = G.AltoPieza;
  const double cx = W * c + W / 2, cy = H * r + H / 2;
  switch (G.TipoPieza) {
    case 2: {
      const double R = std::floor(0.35 * std::min(W, H));
      mascara.ellipse(cx, cy, R, 1, kBlack, true, kBlack);
      CajaCelda(bitmap, c, r, contraste);
      bitmap.ellipse(cx, cy, R, 1, contraste);
      bitmap.ellipse(cx, cy, R + 1, 1, contraste);
      break;
    }
    case 3: {
      const int w = G.AnchoPieza, h = G.AltoPieza;
      const int mx = Redondea(0.2 * w), my = Redondea(0.2 * h);
      const int x1 = w * c + mx, y1 = h * r + my, x2 = w * (c + 1) - mx - 1, y2 = h * (r + 1) - my - 1;
      mascara.fillBox(x1, y1, x2, y2, kBlack);
      CajaCelda(bitmap, c, r, contraste);
      bitmap.box(x1, y1, x2, y2, contraste);
      bitmap.box(x1 - 1, y1 - 1, x2 + 1, y2 + 1, contraste);
      break;
    }
    case 4: {
      double R, a;
      if (W < H) {
        R = Redondea(0.35 * H);
        a = R / (0.35 * W);
      } else {
        R = Redondea(0.35 * W);
        a = 0.35 * H / R;
      }
      mascara.ellipse(cx, cy, R, a, kBlack, true, kBlack);
      CajaCelda(bitmap, c, r, contraste);
      bitmap.ellipse(cx, cy, R, a, contraste);
      bitmap.ellipse(cx, cy, R + 1, a, contraste);
      break;
    }
    case 5: {
      // The union of a tall and a wide ellipse is a four-pointed star; its outline is the outer arcs.
      const double RV = Redondea(0.35 * H), RH = Redondea(0.35 * W);
      const double a1 = RV / (0.5 * RH), a2 = 0.5 * RV / RH;
      mascara.ellipse(cx, cy, RV, a1, kBlack, true, kBlack);
      mascara.ellipse(cx, cy, RH, a2, kBlack, true, kBlack);
      CajaCelda(bitmap, c, r, contraste);
      for (double d = 0; d <= 1; ++d) {
        TrazaArco(bitmap, {cx, cy, RV + d, 30, 150, a1}, contraste);
        TrazaArco(bitmap, {cx, cy, RV + d, 210, 330, a1}, contraste);
        TrazaArco(bitmap, {cx, cy, RH + d, 120, 240, a2}, contraste);
        TrazaArco(bitmap, {cx, cy, RH + d, 300, 60, a2}, contraste);
      }
      break;
    }
    default: break;
  }
}

}  // namespace

void DibujaContornos(vx::Surface& bitmap, vx::Surface& mascara, Color contraste) {
  const int n = G.PiezasLado;
  if (G.TipoPieza == 1) {
    DibujaCortesIrregulares(bitmap, contraste);
    return;
  }
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      if (G.TipoPieza == 0) CajaCelda(bitmap, c, r, contraste);
      else FiguraInterior(bitmap, mascara, c, r, contraste);
    }
  }
}
