// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The inner shapes of the two-piece families on the mask sheet and their cut lines on the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "pieces/Formas.h"

using namespace vx;

namespace {

constexpr Color kCorte = 0x00FF00;

struct Hoja {
  Surface bitmap, mascara;
};

// A 3 × 3 puzzle of W × H pieces of the family, drawn on a grey picture and a white mask.
Hoja Dibuja(int tipo, int W, int H) {
  ReiniciaEstado();
  G.Ajustes.TipoPieza = static_cast<Integer>(tipo);
  G.Ajustes.PiezasLado = 3;
  G.Tablero.AnchoPieza = static_cast<Integer>(W);
  G.Tablero.AltoPieza = static_cast<Integer>(H);
  G.Tablero.AnchoPuzzle = static_cast<Integer>(3 * W);
  G.Tablero.AltoPuzzle = static_cast<Integer>(3 * H);
  Hoja h{Surface(3 * W, 3 * H, 0x808080), Surface(3 * W, 3 * H, kWhite)};
  DibujaContornos(h.bitmap, h.mascara, kCorte);
  return h;
}

// Bounding box of the pixels of colour c inside the rectangle.
Rect Extension(const Surface& s, Rect r, Color c) {
  Rect e{r.right, r.bottom, r.left, r.top};
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (s.pixel(x, y) == c)
        e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x + 1), std::max(e.bottom, y + 1)};
  return e;
}

std::string Texto(Rect r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right - 1) +
         "," + std::to_string(r.bottom - 1) + ")";
}

}  // namespace

TEST(Formas, InnerShapeSizesFollowTheFamilyConstants) {
  struct Caso {
    int tipo, W, H;
    Rect esperado;  // black on the mask in cell (1, 1), right and bottom excluded
    int holgura;    // pixels a fractional radius may round either way
  };
  const Caso casos[] = {
      {2, 40, 30, {40 + 10, 30 + 5, 40 + 31, 30 + 26}, 0},  // R = floor(0.35·30) = 10
      {3, 52, 38, {52 + 10, 38 + 8, 52 + 42, 38 + 30}, 0},  // mx = 10, my = 8
      {4, 40, 30, {40 + 6, 30 + 5, 40 + 35, 30 + 26}, 1},   // horizontal 14, vertical 10.5
      {5, 40, 30, {40 + 6, 30 + 5, 40 + 35, 30 + 26}, 0},   // RH = 14 across, RV = 10 up and down
  };
  for (const Caso& c : casos) {
    const Hoja h = Dibuja(c.tipo, c.W, c.H);
    const Rect e = Extension(h.mascara, {c.W, c.H, 2 * c.W, 2 * c.H}, kBlack);
    const std::string t =
        "family " + std::to_string(c.tipo) + " got " + Texto(e) + " want " + Texto(c.esperado);
    EXPECT_NEAR(e.left, c.esperado.left, c.holgura) << t;
    EXPECT_NEAR(e.right, c.esperado.right, c.holgura) << t;
    EXPECT_NEAR(e.top, c.esperado.top, c.holgura) << t;
    EXPECT_NEAR(e.bottom, c.esperado.bottom, c.holgura) << t;
  }
}

TEST(Formas, StarIsTheUnionOfATallAndAWideEllipse) {
  const Hoja h = Dibuja(5, 40, 30);
  EXPECT_EQ(h.mascara.pixel(20 + 13, 15), kBlack);     // tip of the wide ellipse
  EXPECT_EQ(h.mascara.pixel(20, 15 - 9), kBlack);      // tip of the tall one
  EXPECT_EQ(h.mascara.pixel(20 + 8, 15 - 6), kWhite);  // between two points
  EXPECT_EQ(h.mascara.pixel(20 - 8, 15 + 6), kWhite);
}

TEST(Formas, RectangleCutLinesAreTwoPixelsWide) {
  const Hoja h = Dibuja(3, 52, 38);
  // Cell (0, 0): the boxes (10, 8)-(41, 29) and (9, 7)-(42, 30), and the cell box.
  for (auto [x, y] :
       {std::pair{10, 8}, {41, 29}, {9, 7}, {42, 30}, {25, 8}, {25, 7}, {0, 0}, {51, 37}, {0, 20}})
    EXPECT_EQ(h.bitmap.pixel(x, y), kCorte) << x << "," << y;
  for (auto [x, y] : {std::pair{11, 9}, {25, 6}, {25, 20}, {43, 31}})
    EXPECT_EQ(h.bitmap.pixel(x, y), 0x808080u) << x << "," << y;
  EXPECT_EQ(Extension(h.mascara, {0, 0, 52, 38}, kBlack), (Rect{10, 8, 42, 30}));
}

TEST(Formas, CircleCutLineHasRadiiTenAndEleven) {
  const Hoja h = Dibuja(2, 40, 30);
  EXPECT_EQ(h.bitmap.pixel(20 + 10, 15), kCorte);
  EXPECT_EQ(h.bitmap.pixel(20 + 11, 15), kCorte);
  EXPECT_EQ(h.bitmap.pixel(20 + 12, 15), 0x808080u);
  EXPECT_EQ(h.bitmap.pixel(20 + 9, 15), 0x808080u);
  // The mask's circle ends where the inner cut line is.
  EXPECT_EQ(h.mascara.pixel(20 + 10, 15), kBlack);
  EXPECT_EQ(h.mascara.pixel(20 + 11, 15), kWhite);
}

TEST(Formas, RectanglesDrawOnlyCellBoxes) {
  const Hoja h = Dibuja(0, 40, 30);
  for (auto [x, y] : {std::pair{0, 0}, {39, 10}, {40, 10}, {79, 29}, {80, 30}, {119, 89}})
    EXPECT_EQ(h.bitmap.pixel(x, y), kCorte) << x << "," << y;
  EXPECT_EQ(h.bitmap.pixel(20, 15), 0x808080u);
  EXPECT_EQ(Extension(h.mascara, h.mascara.bounds(), kBlack).empty(), true);
}

TEST(Formas, KnobsOfTheCutLinesFormACheckerboard) {
  // n = 3, boundary j = 1: s = -1, +1, -1 for columns 0, 1, 2 (down, up, down).
  const int W = 100, H = 80;
  const Hoja h = Dibuja(1, W, H);
  for (int c = 0; c < 3; ++c) {
    const int s = c % 2 == 0 ? -1 : 1;
    const double cx = W * c + 0.5 * W, cy = H - 0.09 * W * s;
    // The far side of the knob circle is cut; the bulge leaves the boundary on the side s gives.
    const int lejos = static_cast<int>(std::lrint(cy - s * 0.115 * W));
    EXPECT_EQ(h.bitmap.pixel(static_cast<int>(cx), lejos), kCorte) << c;
    EXPECT_EQ(h.bitmap.pixel(static_cast<int>(cx), H), 0x808080u) << "neck of column " << c;
  }
}
