// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cutting a picture: buffer sizes, the work area, the cut picture and the piece table of a new game.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/pieces/Puzzle.h"

using namespace vx;

// Checks what a cut leaves in the state shared through v and G: the buffer sizes, the cut picture
// and the piece table. Each test sets what the cut depends on, calls Corta with a picture size,
// the pieces per side and a family number, and then compares. The cuts of one test follow each
// other on the same fixture, so sizes left by an earlier cut would show up in the next.
TEST_F(Puzzle, BuffersAndWorkAreaAreSizedForThePuzzle) {
  struct Caso {
    int w, h, n, tipo;
    int anchoTrabajo, altoTrabajo;  // the view between the bars is 1008 × 752
  };
  // The expected sizes fit whole pieces plus 200 each way, but at least the view: 1024 / 20 gives
  // 51, so 1020 + 200 = 1220, while 640 + 200 = 840 stays at 1008.
  for (const Caso& c : {Caso{640, 480, 8, 1, 1008, 752}, Caso{1024, 768, 20, 1, 1220, 960},
                        Caso{1023, 767, 20, 4, 1220, 960}, Caso{900, 600, 3, 0, 1100, 800}}) {
    Corta(c.w, c.h, c.n, c.tipo);
    const std::string caso = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_EQ(v->Pic_Bitmap.width(), G.Tablero.AnchoPuzzle) << caso;
    EXPECT_EQ(v->Pic_Bitmap.height(), G.Tablero.AltoPuzzle) << caso;
    EXPECT_EQ(v->Pic_Mascara.width(), G.Tablero.AnchoPuzzle) << caso;
    EXPECT_EQ(v->Pic_Trabajo->canvas().width(), c.anchoTrabajo) << caso;
    EXPECT_EQ(v->Pic_Trabajo->canvas().height(), c.altoTrabajo) << caso;
    EXPECT_EQ(v->Pic_Imagen.width(), c.anchoTrabajo) << caso;
    EXPECT_EQ(v->Pic_Imagen.height(), c.altoTrabajo) << caso;
    for (const Canvas* b : {&v->Pic_PiezaImagen, &v->Pic_PiezaMascara, &v->Pic_PiezaFinal}) {
      EXPECT_EQ(b->width(), G.Tablero.AnchoPiezaTotal) << caso;
      EXPECT_EQ(b->height(), G.Tablero.AltoPiezaTotal) << caso;
    }
    if (c.tipo == 1) {
      EXPECT_EQ(v->Pic_Temporal.width(), std::lrint(2.1 * G.Tablero.AnchoPiezaTotal)) << caso;
      EXPECT_EQ(v->Pic_Temporal.height(), std::lrint(1.1 * G.Tablero.AltoPiezaTotal)) << caso;
    }
  }
}

TEST_F(Puzzle, CutPictureIsThePictureWithItsCutLines) {
  for (int fondo : {0, 3}) {
    // Set before the cut, whose line colour follows it: 0 expects black, 3 white.
    G.Ajustes.ColorFondo = static_cast<Integer>(fondo);
    Corta(640, 480, 8, 2);
    const Color corte = fondo >= 3 ? kWhite : kBlack;
    EXPECT_EQ(G.Tablero.ColorContraste, static_cast<Long>(corte));
    int iguales = 0, cortes = 0;
    for (int y = 0; y < G.Tablero.AltoPuzzle; ++y)
      for (int x = 0; x < G.Tablero.AnchoPuzzle; ++x) {
        const Color b = v->Pic_Bitmap.pixel(x, y), o = v->Pic_Origin.pixel(x, y);
        // A cut pixel over a picture already of that colour counts as equal, so cortes is a lower
        // bound.
        iguales += b == o;
        cortes += b != o && b == corte;
        ASSERT_TRUE(b == o || b == corte) << x << "," << y;
      }
    // At least one piece width and one height of line per cell: 640 / 8 = 80, 480 / 8 = 60, so
    // more than 8960 pixels.
    EXPECT_GT(cortes, 8 * 8 * (80 + 60));
    EXPECT_GT(iguales, 0.8 * G.Tablero.AnchoPuzzle * G.Tablero.AltoPuzzle);
    EXPECT_EQ(v->Pic_Bitmap.pixel(0, 0), corte);  // the cell box
  }
}

TEST_F(Puzzle, PieceTableNumbersCellsFromTheBottomRight) {
  for (int tipo : {1, 3}) {
    Corta(640, 480, 4, tipo);
    const int n = 4, celdas = n * n;
    EXPECT_EQ(G.Ajustes.NroPiezas, tipo >= 2 ? 2 * celdas : celdas);
    // Pieces count from 1, so entry 0 is extra: 4 per side in family 3 gives 33 entries. Asserted
    // because the loops below index up to the last piece.
    ASSERT_EQ(static_cast<int>(G.Tablero.Pieza.size()), G.Ajustes.NroPiezas + 1);
    ASSERT_EQ(static_cast<int>(G.Tablero.Orden.size()), G.Ajustes.NroPiezas + 1);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        // The top left cell is 16 and the bottom right 1; row 1, column 2 gives 16 - 6 = 10.
        const int k = celdas - (n * r + c);
        EXPECT_EQ(G.Tablero.Pieza[k].XOrigen, G.Tablero.AnchoPieza * c) << k;
        EXPECT_EQ(G.Tablero.Pieza[k].YOrigen, G.Tablero.AltoPieza * r) << k;
        // The second piece of a cell shares its origin, celdas further on: 10 and 26.
        if (tipo >= 2) {
          EXPECT_EQ(G.Tablero.Pieza[k + celdas].XOrigen, G.Tablero.AnchoPieza * c) << k;
          EXPECT_EQ(G.Tablero.Pieza[k + celdas].YOrigen, G.Tablero.AltoPieza * r) << k;
        }
      }
  }
}
