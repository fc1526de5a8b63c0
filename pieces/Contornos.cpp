// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cut lines of "Rectángulos" and of the four two-piece families, and their inner shapes on the mask.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/FamiliasPieza.h"
#include "core/PuzzGbl.h"
#include "core/Redondeo.h"
#include "pieces/Arco.h"
#include "pieces/Calco.h"
#include "pieces/Formas.h"

using vx::Color;
using vx::kBlack;

namespace {

// A cell of the grid: its corner, its sides and its centre.
struct Celda {
  double x0, y0, W, H, cx, cy;
};

// Each inner shape is filled on the mask (relleno), or outlined on the picture twice, the second
// time one pixel larger, so that the cut is two pixels wide.
void CirculoInterior(vx::Surface& s, const Celda& c, bool relleno) {
  const double R = std::floor(0.35 * std::min(c.W, c.H));
  if (relleno) {
    s.ellipse(c.cx, c.cy, R, 1, kBlack, true, kBlack);
  } else {
    s.ellipse(c.cx, c.cy, R, 1, kBlack);
    s.ellipse(c.cx, c.cy, R + 1, 1, kBlack);
  }
}

void RectanguloInterior(vx::Surface& s, const Celda& c, bool relleno) {
  const int w = G.Tablero.AnchoPieza, h = G.Tablero.AltoPieza, x = static_cast<int>(c.x0),
            y = static_cast<int>(c.y0);
  const int mx = Redondea(0.2 * w), my = Redondea(0.2 * h);
  const int x1 = x + mx, y1 = y + my, x2 = x + w - mx - 1, y2 = y + h - my - 1;
  if (relleno) {
    s.fillBox(x1, y1, x2, y2, kBlack);
  } else {
    s.box(x1, y1, x2, y2, kBlack);
    s.box(x1 - 1, y1 - 1, x2 + 1, y2 + 1, kBlack);
  }
}

void ElipseInterior(vx::Surface& s, const Celda& c, bool relleno) {
  double R, a;
  if (c.W < c.H) {
    R = Redondea(0.35 * c.H);
    a = R / (0.35 * c.W);
  } else {
    R = Redondea(0.35 * c.W);
    a = 0.35 * c.H / R;
  }
  if (relleno) {
    s.ellipse(c.cx, c.cy, R, a, kBlack, true, kBlack);
  } else {
    s.ellipse(c.cx, c.cy, R, a, kBlack);
    s.ellipse(c.cx, c.cy, R + 1, a, kBlack);
  }
}

// The union of a tall and a wide ellipse is a four-pointed star; its outline is the outer arcs.
void EstrellaInterior(vx::Surface& s, const Celda& c, bool relleno) {
  const double RV = Redondea(0.35 * c.H), RH = Redondea(0.35 * c.W);
  const double a1 = RV / (0.5 * RH), a2 = 0.5 * RV / RH;
  if (relleno) {
    s.ellipse(c.cx, c.cy, RV, a1, kBlack, true, kBlack);
    s.ellipse(c.cx, c.cy, RH, a2, kBlack, true, kBlack);
    return;
  }
  for (double d = 0; d <= 1; ++d) {
    TrazaArco(s, {c.cx, c.cy, RV + d, 30, 150, a1}, kBlack);
    TrazaArco(s, {c.cx, c.cy, RV + d, 210, 330, a1}, kBlack);
    TrazaArco(s, {c.cx, c.cy, RH + d, 120, 240, a2}, kBlack);
    TrazaArco(s, {c.cx, c.cy, RH + d, 300, 60, a2}, kBlack);
  }
}

// The inner shape of the cell whose corner is (x0, y0), in the family of the game.
void FiguraInterior(vx::Surface& s, double x0, double y0, bool relleno) {
  const double W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza;
  const Celda c{x0, y0, W, H, x0 + W / 2, y0 + H / 2};
  switch (G.Ajustes.TipoPieza) {
    case kCirculos:
      CirculoInterior(s, c, relleno);
      break;
    case kRectangulosDobles:
      RectanguloInterior(s, c, relleno);
      break;
    case kElipses:
      ElipseInterior(s, c, relleno);
      break;
    case kEstrellas:
      EstrellaInterior(s, c, relleno);
      break;
    default:
      break;
  }
}

}  // namespace

void DibujaContornos(vx::Surface& bitmap, vx::Surface& mascara, Color contraste) {
  if (G.Ajustes.TipoPieza == kIrregulares) {
    DibujaCortesIrregulares(bitmap, contraste);
    return;
  }
  const int n = G.Ajustes.PiezasLado, W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza;
  // Every cell is the same figure moved by whole pixels: it is rasterised once and stamped.
  const auto caja = Calca([&](vx::Surface& s, double x0, double y0) {
    s.box(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x0) + W - 1,
          static_cast<int>(y0) + H - 1, kBlack);
    if (DosPiezasPorCelda(G.Ajustes.TipoPieza)) FiguraInterior(s, x0, y0, false);
  });
  std::vector<vx::Rect> figura;
  if (DosPiezasPorCelda(G.Ajustes.TipoPieza))
    figura = Calca([&](vx::Surface& s, double x0, double y0) { FiguraInterior(s, x0, y0, true); });
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      Estampa(mascara, figura, W * c, H * r, kBlack);
      Estampa(bitmap, caja, W * c, H * r, contraste);
    }
}
