// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shuffle: random places clear of the border lines and of the button bar's corner, a mixed
// stacking order, and a restored session drawn where and as it was saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "play/Barajar.h"
#include "tests/pieces/Puzzle.h"

using namespace vx;

namespace {

bool CruzaLineas(const DatosPieza& p) {
  const int izq = p.X - G.Tablero.MargenX, der = p.X + G.Tablero.AnchoPieza + G.Tablero.MargenX;
  const int arr = p.Y - G.Tablero.MargenY, aba = p.Y + G.Tablero.AltoPieza + G.Tablero.MargenY;
  return (izq <= G.Tablero.AnchoPuzzle && der >= G.Tablero.AnchoPuzzle) ||
         (arr <= G.Tablero.AltoPuzzle && aba >= G.Tablero.AltoPuzzle);
}

}  // namespace

TEST_F(Puzzle, ShuffleScattersEveryPieceClearOfTheBorderLines) {
  struct Caso {
    int w, h, n, tipo;
  };
  for (const Caso& c :
       {Caso{640, 480, 8, 0}, Caso{1024, 768, 20, 1}, Caso{320, 240, 20, 5}, Caso{1024, 768, 3, 1}}) {
    Corta(c.w, c.h, c.n, c.tipo);
    const std::string caso = std::to_string(c.w) + "x" + std::to_string(c.h) + " n=" + std::to_string(c.n);
    std::vector<Integer> orden(G.Tablero.Orden.begin() + 1, G.Tablero.Orden.end());
    std::sort(orden.begin(), orden.end());
    std::vector<Integer> todos(G.Ajustes.NroPiezas);
    std::iota(todos.begin(), todos.end(), Integer{1});
    EXPECT_EQ(orden, todos) << caso;
    std::vector<Integer> identidad(G.Ajustes.NroPiezas + 1);
    std::iota(identidad.begin(), identidad.end(), Integer{0});
    EXPECT_NE(G.Tablero.Orden, identidad) << caso << ": the order was not mixed";
    const Canvas& t = v->Pic_Trabajo->canvas();
    int enCasa = 0;
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
      const DatosPieza& p = G.Tablero.Pieza[k];
      EXPECT_GE(p.X, 1) << caso << " piece " << k;
      EXPECT_GE(p.Y, 1) << caso << " piece " << k;
      EXPECT_LE(p.X + G.Tablero.AnchoPieza, t.width()) << caso << " piece " << k;
      EXPECT_LE(p.Y + G.Tablero.AltoPieza, t.height()) << caso << " piece " << k;
      EXPECT_FALSE(CruzaLineas(p)) << caso << " piece " << k << " at " << p.X << "," << p.Y;
      enCasa += p.X == p.XOrigen && p.Y == p.YOrigen;
    }
    EXPECT_LT(enCasa, G.Ajustes.NroPiezas / 4 + 1) << caso;
    // The right and bottom border lines of the puzzle area, which no piece covers, and the screen
    // shows the image.
    const Color contraste = static_cast<Color>(G.Tablero.ColorContraste);
    for (int y = 0; y <= G.Tablero.AltoPuzzle; ++y)
      ASSERT_EQ(v->Pic_Imagen.pixel(G.Tablero.AnchoPuzzle, y), contraste) << caso << " " << y;
    for (int x = 0; x <= G.Tablero.AnchoPuzzle; ++x)
      ASSERT_EQ(v->Pic_Imagen.pixel(x, G.Tablero.AltoPuzzle), contraste) << caso << " " << x;
    EXPECT_EQ(v->Pic_Imagen.pixel(G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle + 1), Fondo()) << caso;
    for (int y = 0; y < t.height(); y += 5)
      for (int x = 0; x < t.width(); x += 5) ASSERT_EQ(t.pixel(x, y), v->Pic_Imagen.pixel(x, y)) << caso;
    EXPECT_EQ(G.Tablero.PartidaValida, kTrue);
    EXPECT_EQ(G.Crono.TiempoJuego, 0);
  }
}

TEST_F(Puzzle, ShuffleDrawsTheTopPieceLast) {
  Corta(640, 480, 8, 1);
  const DatosPieza& arriba = G.Tablero.Pieza[G.Tablero.Orden[1]];
  // The middle of a knobbed piece is always inside it.
  const int x = arriba.X + G.Tablero.AnchoPieza / 2, y = arriba.Y + G.Tablero.AltoPieza / 2;
  EXPECT_EQ(v->Pic_Imagen.pixel(x, y), v->Pic_Bitmap.pixel(arriba.XOrigen + G.Tablero.AnchoPieza / 2,
                                                           arriba.YOrigen + G.Tablero.AltoPieza / 2));
}

TEST_F(Puzzle, ShuffleEndsTheWholePictureView) {
  Corta(640, 480, 4, 0);
  RestauraBitmap(*v);
  G.Tablero.PartidaValida = kFalse;
  G.Crono.TiempoJuego = 99;
  Barajar(*v);
  EXPECT_EQ(G.Tablero.ImagenRestaurada, kFalse);
  EXPECT_EQ(G.Tablero.PartidaValida, kTrue);
  EXPECT_EQ(G.Crono.TiempoJuego, 0);
}

TEST_F(Puzzle, ShuffleKeepsClearOfTheButtonBarCorner) {
  Corta(640, 480, 20, 0);
  v->Pic_BotonesSiempre->setSize(420, 90);
  v->Pic_BotonesSiempre->moveTo(1008 - 420, 0);
  Barajar(*v);
  const int ancho = v->Pic_Trabajo->canvas().width();
  for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
    const DatosPieza& p = G.Tablero.Pieza[k];
    const bool enEsquina =
        ancho - 420 - G.Tablero.AnchoPieza / 2.0 < p.X && 90 - G.Tablero.AltoPieza / 2.0 > p.Y;
    EXPECT_FALSE(enEsquina) << "piece " << k << " at " << p.X << "," << p.Y;
    EXPECT_FALSE(CruzaLineas(p)) << "piece " << k;
  }
}

TEST_F(Puzzle, SameSeedSameGame) {
  Corta(640, 480, 8, 2);
  const auto pieza = G.Tablero.Pieza;
  const auto orden = G.Tablero.Orden;
  // Back to the state the cut left, before its shuffle.
  TodasEnCasa();
  std::iota(G.Tablero.Orden.begin(), G.Tablero.Orden.end(), Integer{0});
  Barajar(*v);
  EXPECT_EQ(G.Tablero.Orden, orden);
  for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) EXPECT_EQ(G.Tablero.Pieza[k].X, pieza[k].X);
  FixRandomSeedForTesting(true, 99);
  Barajar(*v);
  EXPECT_NE(G.Tablero.Orden, orden);
}

TEST_F(Puzzle, RestoredSessionIsDrawnWhereAndAsItWasSaved) {
  for (int tipo : {0, 1, 3}) {
    G.Tablero.RecuperandoSesion = true;
    Corta(320, 240, 3, tipo);
    const std::string caso = "family " + std::to_string(tipo);
    // Cutting for a restore leaves the table to the session file and shuffles nothing.
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
      EXPECT_EQ(G.Tablero.Pieza[k].X, 0) << caso;
      EXPECT_EQ(G.Tablero.Pieza[k].XOrigen, 0) << caso;
      EXPECT_EQ(G.Tablero.Orden[k], 0) << caso;
    }
    EXPECT_EQ(v->Pic_Imagen.pixel(G.Tablero.AnchoPuzzle, 10), Fondo()) << caso;

    // What the session file gives: the pieces in rows of six apart from each other, the bottom of
    // the stack on top of the list, and piece 1 lying over piece 2.
    const int n = G.Ajustes.PiezasLado, W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza;
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
      const int celda = (k - 1) % (n * n);
      DatosPieza& p = G.Tablero.Pieza[k];
      p.XOrigen = W * (n - 1 - celda % n);
      p.YOrigen = H * (n - 1 - celda / n);
      p.X = G.Tablero.MargenX + 5 + (k - 1) % 6 * (G.Tablero.AnchoPiezaTotal + 4);
      p.Y = G.Tablero.MargenY + 5 + (k - 1) / 6 * (G.Tablero.AltoPiezaTotal + 4);
      G.Tablero.Orden[k] = static_cast<Integer>(G.Ajustes.NroPiezas + 1 - k);
    }
    G.Tablero.Pieza[2].X = G.Tablero.Pieza[1].X + W / 4;
    G.Tablero.Pieza[2].Y = G.Tablero.Pieza[1].Y;
    G.Tablero.Orden[G.Ajustes.NroPiezas - 1] = 1;  // piece 1 just above piece 2, at the bottom
    G.Tablero.Orden[G.Ajustes.NroPiezas] = 2;
    G.Tablero.Orden[1] = static_cast<Integer>(G.Ajustes.NroPiezas);
    G.Tablero.Orden[2] = static_cast<Integer>(G.Ajustes.NroPiezas - 1);
    const auto pieza = G.Tablero.Pieza;
    const auto orden = G.Tablero.Orden;
    G.Crono.TiempoJuego = 4321;
    G.Tablero.PartidaValida = kFalse;
    Barajar(*v);

    EXPECT_EQ(G.Tablero.Orden, orden) << caso;
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
      EXPECT_EQ(G.Tablero.Pieza[k].X, pieza[k].X) << caso;
      EXPECT_EQ(G.Tablero.Pieza[k].Y, pieza[k].Y) << caso;
      const DatosPieza& p = G.Tablero.Pieza[k];
      // A point inside every family's piece: the middle of an inner shape, near the top left of the
      // others; piece 2's is in the quarter that piece 1 leaves uncovered.
      const bool interior = k > n * n;
      const int dx = interior ? W / 2 : k == 2 ? W * 7 / 8 : W / 10, dy = interior ? H / 2 : H / 8;
      EXPECT_EQ(v->Pic_Imagen.pixel(p.X + dx, p.Y + dy), v->Pic_Bitmap.pixel(p.XOrigen + dx, p.YOrigen + dy))
          << caso << " piece " << k;
    }
    const DatosPieza& p1 = G.Tablero.Pieza[1];
    const int dx = W * 9 / 10, dy = H / 8;
    EXPECT_EQ(v->Pic_Imagen.pixel(p1.X + dx, p1.Y + dy),
              v->Pic_Bitmap.pixel(p1.XOrigen + dx, p1.YOrigen + dy))
        << caso << ": piece 1 lies over piece 2";
    const Canvas& t = v->Pic_Trabajo->canvas();
    for (int y = 0; y < t.height(); y += 3)
      for (int x = 0; x < t.width(); x += 3) ASSERT_EQ(t.pixel(x, y), v->Pic_Imagen.pixel(x, y)) << caso;
    EXPECT_EQ(G.Crono.TiempoJuego, 4321) << caso;
    EXPECT_EQ(G.Tablero.PartidaValida, kFalse) << caso;
    G.Tablero.RecuperandoSesion = false;
  }
}
