// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tab templates of "Irregulares" and the one-pixel corrections that keep them aligned with the cut lines.
#include "pieces/Plantillas.h"

#include <cmath>

#include "core/PuzzGbl.h"
#include "core/Redondeo.h"

using vx::kBlack;

std::array<Arco, 12> ArcosPlantilla(bool plantillaB, double ox, double oy) {
  const double W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza, n = G.Ajustes.PiezasLado;
  if (!plantillaB) {
    return {{
        {ox + 0.22 * W, oy, 0.22 * W, 180, 15, 0.35},
        {ox + 0.5 * W, oy - 0.09 * W, 0.115 * W, 290, 250, 1},
        {ox + 0.78 * W, oy, 0.22 * W, 165, 0, 0.35},
        {ox, oy + 0.22 * H, 0.22 * H, 90, 350, 2.85},
        {ox + 0.09 * H, oy + 0.5 * H, 0.115 * H, 230, 130, 1},
        {ox, oy + 0.78 * H, 0.22 * H, 10, 270, 2.85},
        {ox + W, oy + 0.22 * H, 0.22 * H, 190, 90, 2.85},
        {ox + W - 0.09 * H, oy + 0.5 * H, 0.115 * H, 50, 310, 1},
        {ox + W, oy + 0.78 * H, 0.22 * H, 270, 170, 2.85},
        {ox + 0.22 * W, oy + H, 0.22 * W, 345, 180, 0.35},
        {ox + 0.5 * W, oy + H + 0.09 * W, 0.115 * W, 110, 70, 1},
        {ox + 0.78 * W, oy + H, 0.22 * W, 0, 195, 0.35},
    }};
  }
  // The holes are a little larger than the knobs, and their neck narrows as the grid grows.
  return {{
      {ox + 0.22 * W, oy, 0.22 * W, 0, 180, 0.35},
      {ox + 0.5 * W, oy + 0.09 * W, 0.12 * W, 120 - n, n + 65, 1},
      {ox + 0.78 * W, oy, 0.22 * W, 0, 180, 0.35},
      {ox, oy + 0.22 * H, 0.22 * H, 250, 90, 2.85},
      {ox - 0.09 * H, oy + 0.5 * H, 0.115 * H, 10, 350, 1},
      {ox, oy + 0.78 * H, 0.22 * H, 270, 110, 2.85},
      {ox + W, oy + 0.22 * H, 0.22 * H, 90, 290, 2.85},
      {ox + W + 0.09 * H, oy + 0.5 * H, 0.115 * H, 190, 170, 1},
      {ox + W, oy + 0.78 * H, 0.22 * H, 70, 270, 2.85},
      {ox + 0.22 * W, oy + H, 0.22 * W, 180, 0, 0.35},
      {ox + 0.5 * W, oy + H - 0.09 * W, 0.12 * W, 300 - n, n + 245, 1},
      {ox + 0.78 * W, oy + H, 0.22 * W, 180, 0, 0.35},
  }};
}

void RellenaHueco(vx::Surface& s, double x, double y) {
  const int px = Redondea(x), py = Redondea(y);
  if (s.pixel(px, py) != kBlack) s.floodFill(px, py, kBlack, kBlack);
}

namespace {

void DibujaPlantilla(vx::Surface& t, bool plantillaB) {
  const Long W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza;
  const Long ox = G.Tablero.MargenX + (plantillaB ? G.Tablero.AnchoPiezaTotal : 0);
  const Long oy = G.Tablero.MargenY;
  t.setPixel(ox, oy, kBlack);
  t.setPixel(ox + W, oy, kBlack);
  t.setPixel(ox, oy + H, kBlack);
  t.setPixel(ox + W, oy + H, kBlack);
  const auto arcos = ArcosPlantilla(plantillaB, ox, oy);
  for (const Arco& a : arcos) TrazaArco(t, a, kBlack);
  // In a very elongated piece the holes of two opposite sides meet in the middle and the centre falls
  // in them; the piece is then two halves, each filled from its own centre.
  const double cerca = plantillaB ? H / 2.0 - 0.09 * W - 0.12 * W : W / 2.0 - 0.09 * H - 0.115 * H;
  if (cerca > 1.5) {
    RellenaHueco(t, ox + W / 2.0, oy + H / 2.0);
  } else if (plantillaB) {
    RellenaHueco(t, ox + 0.22 * W, oy + H / 2.0);
    RellenaHueco(t, ox + 0.78 * W, oy + H / 2.0);
  } else {
    RellenaHueco(t, ox + W / 2.0, oy + 0.22 * H);
    RellenaHueco(t, ox + W / 2.0, oy + 0.78 * H);
  }
  // The shoulder arcs end inside the knobs and the holes, and the neck of a small knob is a chord
  // that whole pixels may close. So every knob is its whole disc, and every hole the inside of the
  // same circle bounded by its own arc: a knob fills its neighbour's hole exactly.
  for (int i : plantillaB ? std::array{4, 7} : std::array{1, 10}) {
    const Arco& a = arcos[i];
    t.ellipse(a.cx, a.cy, a.r, 1, kBlack, true, kBlack);
  }
  for (int i : plantillaB ? std::array{1, 10} : std::array{4, 7}) {
    const Arco& a = arcos[i];
    t.ellipse(a.cx, a.cy, a.r, 1, vx::kWhite, true, vx::kWhite);
    TrazaArco(t, a, kBlack);
  }
}

}  // namespace

void OlvidaMascarasBorde() { G.Dibujo.MascarasBorde.fill(vx::Surface()); }

void DibujaPlantillas(vx::Surface& t) {
  const Long AT = G.Tablero.AnchoPiezaTotal, HT = G.Tablero.AltoPiezaTotal;
  t.resize(Redondea(2.1 * AT), Redondea(1.1 * HT), vx::kWhite);
  t.fill(vx::kWhite);
  DibujaPlantilla(t, false);
  DibujaPlantilla(t, true);
  // The border pieces' masks kept so far were made from the templates just replaced.
  OlvidaMascarasBorde();

  G.Tablero.CorreccionX = 0;
  G.Tablero.CorreccionY = 0;
  // Template A's bottom knob may reach one row past its box: pull the lower half up by one row.
  if (t.pixel(AT / 2, HT) == kBlack) {
    t.bitBlt(0, HT / 2, t.width(), HT / 2 + 2, t, 0, HT / 2 + 1);
    G.Tablero.CorreccionY = 1;
  }
  // Template B's right knob may reach one column past its box: pull both right halves left by one.
  if (t.pixel(2 * AT, HT / 2) == kBlack) {
    const int b = static_cast<int>(std::floor(1.5 * AT));
    t.bitBlt(b, 0, AT / 2 + 2, t.height(), t, b + 1, 0);
    const int a = static_cast<int>(std::floor(0.5 * AT));
    t.bitBlt(a, 0, AT / 2 - 1, t.height(), t, a + 1, 0);
    G.Tablero.CorreccionX = 1;
  }
}
