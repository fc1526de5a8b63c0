// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tab templates of "Irregulares": closed outlines, open knobs, nothing in the margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/FamiliasPieza.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "pieces/Medidas.h"
#include "pieces/Plantillas.h"

using namespace vx;

namespace {

void Geometria(int n, int W, int H) {
  ReiniciaEstado();
  G.Ajustes.TipoPieza = kIrregulares;
  G.Ajustes.PiezasLado = static_cast<Integer>(n);
  G.Tablero.AnchoPieza = static_cast<Integer>(W);
  G.Tablero.AltoPieza = static_cast<Integer>(H);
  CalculaMargenes();
}

// White pixels near the centre of a knob: a knob whose neck is closed stays white inside.
int BlancosDentro(const Surface& s, double cx, double cy, double r) {
  const double cerca = std::max(0.6 * r, 0.5);
  int blancos = 0;
  for (int y = static_cast<int>(cy - r) - 1; y <= cy + r + 1; ++y)
    for (int x = static_cast<int>(cx - r) - 1; x <= cx + r + 1; ++x)
      if (std::hypot(x - cx, y - cy) < cerca && s.pixel(x, y) == kWhite) ++blancos;
  return blancos;
}

// Every fault of one template set, described; empty when it is sound.
std::string Defectos(const Surface& t) {
  const int W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza, AT = G.Tablero.AnchoPiezaTotal,
            HT = G.Tablero.AltoPiezaTotal;
  const int mx = G.Tablero.MargenX, my = G.Tablero.MargenY, cx = G.Tablero.CorreccionX,
            cy = G.Tablero.CorreccionY;
  std::string d;
  // A leak floods the whole outside, corners included.
  if (t.pixel(0, 0) != kWhite || t.pixel(t.width() - 1, t.height() - 1) != kWhite) d += " leak";
  int enMargen = 0;
  for (int y = 0; y < t.height(); ++y) {
    const std::uint32_t* fila = t.row(y);
    for (int x = y > HT ? 0 : 2 * AT + 1; x < t.width(); ++x) enMargen += (fila[x] & 0xFFFFFF) == kBlack;
  }
  if (enMargen) d += " margin=" + std::to_string(enMargen);
  // Each template's inside is filled: black covers about one cell.
  for (int b = 0; b <= 1; ++b) {
    int negros = 0;
    for (int y = 0; y < HT; ++y) {
      const std::uint32_t* fila = t.row(y);
      for (int x = b * AT; x < (b + 1) * AT; ++x) negros += (fila[x] & 0xFFFFFF) == kBlack;
    }
    if (negros < 0.5 * W * H || negros > 2 * W * H)
      d += " area" + std::to_string(b) + "=" + std::to_string(negros);
  }
  // Knobs filled through their necks (the corrections moved the lower and the right halves).
  const double rw = 0.115 * W, rh = 0.115 * H;
  if (BlancosDentro(t, mx + 0.5 * W, my - 0.09 * W, rw)) d += " knobA-top";
  if (BlancosDentro(t, mx + 0.5 * W, my + H + 0.09 * W - cy, rw)) d += " knobA-bottom";
  if (BlancosDentro(t, AT + mx - 0.09 * H, my + 0.5 * H, rh)) d += " knobB-left";
  if (BlancosDentro(t, AT + mx + W + 0.09 * H - cx, my + 0.5 * H, rh)) d += " knobB-right";
  return d;
}

}  // namespace

// The top and bottom edges depend on the width and the grid, the left and right ones on the height:
// every width is tried against a middle height and every height against a middle width, for every
// grid and every admitted picture size, and the four extreme shapes of each grid as well.
TEST(Plantillas, SoundForEveryGridAndPictureSize) {
  Surface t;
  int fallos = 0;
  std::string primeros;
  auto prueba = [&](int n, int W, int H) {
    Geometria(n, W, H);
    DibujaPlantillas(t);
    const std::string d = Defectos(t);
    if (!d.empty() && ++fallos <= 10)
      primeros += "\n n=" + std::to_string(n) + " " + std::to_string(W) + "x" + std::to_string(H) + ":" + d;
  };
  for (int n = 3; n <= 20; ++n) {
    const int w0 = 320 / n, w1 = 1024 / n, h0 = 240 / n, h1 = 768 / n;
    for (int W = w0; W <= w1; ++W) prueba(n, W, (h0 + h1) / 2);
    for (int H = h0; H <= h1; ++H) prueba(n, (w0 + w1) / 2, H);
    for (int W : {w0, w1})
      for (int H : {h0, h1}) prueba(n, W, H);
  }
  EXPECT_EQ(fallos, 0) << primeros;
}

TEST(Plantillas, HoleNeckOfTemplateBNarrowsWithTheGrid) {
  // Top hole (arc 2) and bottom hole (arc 11): the neck is the part of the circle the arc leaves out.
  struct Caso {
    int n;
    double cuelloArriba0, cuelloArriba1;
  };
  for (const Caso& c : {Caso{3, 68, 117}, Caso{8, 73, 112}, Caso{20, 85, 100}}) {
    Geometria(c.n, 40, 30);
    const auto arcos = ArcosPlantilla(true, 0, 0);
    EXPECT_DOUBLE_EQ(arcos[1].fin, c.cuelloArriba0) << c.n;
    EXPECT_DOUBLE_EQ(arcos[1].inicio, c.cuelloArriba1) << c.n;
    EXPECT_DOUBLE_EQ(arcos[10].fin, c.cuelloArriba0 + 180) << c.n;
    EXPECT_DOUBLE_EQ(arcos[10].inicio, c.cuelloArriba1 + 180) << c.n;
    EXPECT_DOUBLE_EQ(arcos[1].r, 0.12 * 40);
  }
}
