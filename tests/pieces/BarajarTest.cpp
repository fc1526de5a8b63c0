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
  const int izq = p.X - G.MargenX, der = p.X + G.AnchoPieza + G.MargenX;
  const int arr = p.Y - G.MargenY, aba = p.Y + G.AltoPieza + G.MargenY;
  return (izq <= G.AnchoPuzzle && der >= G.AnchoPuzzle) || (arr <= G.AltoPuzzle && aba >= G.AltoPuzzle);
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
    std::vector<Integer> orden(G.Orden.begin() + 1, G.Orden.end());
    std::sort(orden.begin(), orden.end());
    std::vector<Integer> todos(G.NroPiezas);
    std::iota(todos.begin(), todos.end(), Integer{1});
    EXPECT_EQ(orden, todos) << caso;
    std::vector<Integer> identidad(G.NroPiezas + 1);
    std::iota(identidad.begin(), identidad.end(), Integer{0});
    EXPECT_NE(G.Orden, identidad) << caso << ": the order was not mixed";
    const Canvas& t = v->Pic_Trabajo->canvas();
    int enCasa = 0;
    for (int k = 1; k <= G.NroPiezas; ++k) {
      const DatosPieza& p = G.Pieza[k];
      EXPECT_GE(p.X, 1) << caso << " piece " << k;
      EXPECT_GE(p.Y, 1) << caso << " piece " << k;
      EXPECT_LE(p.X + G.AnchoPieza, t.width()) << caso << " piece " << k;
      EXPECT_LE(p.Y + G.AltoPieza, t.height()) << caso << " piece " << k;
      EXPECT_FALSE(CruzaLineas(p)) << caso << " piece " << k << " at " << p.X << "," << p.Y;
      enCasa += p.X == p.XOrigen && p.Y == p.YOrigen;
    }
    EXPECT_LT(enCasa, G.NroPiezas / 4 + 1) << caso;
    // The right and bottom border lines of the puzzle area, which no piece covers, and the screen
    // shows the image.
    const Color contraste = static_cast<Color>(G.ColorContraste);
    for (int y = 0; y <= G.AltoPuzzle; ++y)
      ASSERT_EQ(v->Pic_Imagen.pixel(G.AnchoPuzzle, y), contraste) << caso << " " << y;
    for (int x = 0; x <= G.AnchoPuzzle; ++x)
      ASSERT_EQ(v->Pic_Imagen.pixel(x, G.AltoPuzzle), contraste) << caso << " " << x;
    EXPECT_EQ(v->Pic_Imagen.pixel(G.AnchoPuzzle, G.AltoPuzzle + 1), Fondo()) << caso;
    for (int y = 0; y < t.height(); y += 5)
      for (int x = 0; x < t.width(); x += 5) ASSERT_EQ(t.pixel(x, y), v->Pic_Imagen.pixel(x, y)) << caso;
    EXPECT_EQ(G.PartidaValida, kTrue);
    EXPECT_EQ(G.TiempoJuego, 0);
  }
}

TEST_F(Puzzle, ShuffleDrawsTheTopPieceLast) {
  Corta(640, 480, 8, 1);
  const DatosPieza& arriba = G.Pieza[G.Orden[1]];
  // The middle of a knobbed piece is always inside it.
  const int x = arriba.X + G.AnchoPieza / 2, y = arriba.Y + G.AltoPieza / 2;
  EXPECT_EQ(v->Pic_Imagen.pixel(x, y),
            v->Pic_Bitmap.pixel(arriba.XOrigen + G.AnchoPieza / 2, arriba.YOrigen + G.AltoPieza / 2));
}

TEST_F(Puzzle, ShuffleEndsTheWholePictureView) {
  Corta(640, 480, 4, 0);
  RestauraBitmap(*v);
  G.PartidaValida = kFalse;
  G.TiempoJuego = 99;
  Barajar(*v);
  EXPECT_EQ(G.ImagenRestaurada, kFalse);
  EXPECT_EQ(G.PartidaValida, kTrue);
  EXPECT_EQ(G.TiempoJuego, 0);
}

TEST_F(Puzzle, ShuffleKeepsClearOfTheButtonBarCorner) {
  Corta(640, 480, 20, 0);
  v->Pic_BotonesSiempre->setSize(420, 90);
  v->Pic_BotonesSiempre->moveTo(1008 - 420, 0);
  Barajar(*v);
  const int ancho = v->Pic_Trabajo->canvas().width();
  for (int k = 1; k <= G.NroPiezas; ++k) {
    const DatosPieza& p = G.Pieza[k];
    const bool enEsquina = ancho - 420 - G.AnchoPieza / 2.0 < p.X && 90 - G.AltoPieza / 2.0 > p.Y;
    EXPECT_FALSE(enEsquina) << "piece " << k << " at " << p.X << "," << p.Y;
    EXPECT_FALSE(CruzaLineas(p)) << "piece " << k;
  }
}

TEST_F(Puzzle, SameSeedSameGame) {
  Corta(640, 480, 8, 2);
  const auto pieza = G.Pieza;
  const auto orden = G.Orden;
  // Back to the state the cut left, before its shuffle.
  TodasEnCasa();
  std::iota(G.Orden.begin(), G.Orden.end(), Integer{0});
  Barajar(*v);
  EXPECT_EQ(G.Orden, orden);
  for (int k = 1; k <= G.NroPiezas; ++k) EXPECT_EQ(G.Pieza[k].X, pieza[k].X);
  FixRandomSeedForTesting(true, 99);
  Barajar(*v);
  EXPECT_NE(G.Orden, orden);
}

TEST_F(Puzzle, RestoredSessionIsDrawnWhereAndAsItWasSaved) {
  for (int tipo : {0, 1, 3}) {
    G.RecuperandoSesion = true;
    Corta(320, 240, 3, tipo);
    const std::string caso = "family " + std::to_string(tipo);
    // Cutting for a restore leaves the table to the session file and shuffles nothing.
    for (int k = 1; k <= G.NroPiezas; ++k) {
      EXPECT_EQ(G.Pieza[k].X, 0) << caso;
      EXPECT_EQ(G.Pieza[k].XOrigen, 0) << caso;
      EXPECT_EQ(G.Orden[k], 0) << caso;
    }
    EXPECT_EQ(v->Pic_Imagen.pixel(G.AnchoPuzzle, 10), Fondo()) << caso;

    // What the session file gives: the pieces in rows of six apart from each other, the bottom of
    // the stack on top of the list, and piece 1 lying over piece 2.
    const int n = G.PiezasLado, W = G.AnchoPieza, H = G.AltoPieza;
    for (int k = 1; k <= G.NroPiezas; ++k) {
      const int celda = (k - 1) % (n * n);
      DatosPieza& p = G.Pieza[k];
      p.XOrigen = W * (n - 1 - celda % n);
      p.YOrigen = H * (n - 1 - celda / n);
      p.X = G.MargenX + 5 + (k - 1) % 6 * (G.AnchoPiezaTotal + 4);
      p.Y = G.MargenY + 5 + (k - 1) / 6 * (G.AltoPiezaTotal + 4);
      G.Orden[k] = static_cast<Integer>(G.NroPiezas + 1 - k);
    }
    G.Pieza[2].X = G.Pieza[1].X + W / 4;
    G.Pieza[2].Y = G.Pieza[1].Y;
    G.Orden[G.NroPiezas - 1] = 1;  // piece 1 just above piece 2, at the bottom
    G.Orden[G.NroPiezas] = 2;
    G.Orden[1] = static_cast<Integer>(G.NroPiezas);
    G.Orden[2] = static_cast<Integer>(G.NroPiezas - 1);
    const auto pieza = G.Pieza;
    const auto orden = G.Orden;
    G.TiempoJuego = 4321;
    G.PartidaValida = kFalse;
    Barajar(*v);

    EXPECT_EQ(G.Orden, orden) << caso;
    for (int k = 1; k <= G.NroPiezas; ++k) {
      EXPECT_EQ(G.Pieza[k].X, pieza[k].X) << caso;
      EXPECT_EQ(G.Pieza[k].Y, pieza[k].Y) << caso;
      const DatosPieza& p = G.Pieza[k];
      // A point inside every family's piece: the middle of an inner shape, near the top left of the
      // others; piece 2's is in the quarter that piece 1 leaves uncovered.
      const bool interior = k > n * n;
      const int dx = interior ? W / 2 : k == 2 ? W * 7 / 8 : W / 10, dy = interior ? H / 2 : H / 8;
      EXPECT_EQ(v->Pic_Imagen.pixel(p.X + dx, p.Y + dy), v->Pic_Bitmap.pixel(p.XOrigen + dx, p.YOrigen + dy))
          << caso << " piece " << k;
    }
    const DatosPieza& p1 = G.Pieza[1];
    const int dx = W * 9 / 10, dy = H / 8;
    EXPECT_EQ(v->Pic_Imagen.pixel(p1.X + dx, p1.Y + dy),
              v->Pic_Bitmap.pixel(p1.XOrigen + dx, p1.YOrigen + dy))
        << caso << ": piece 1 lies over piece 2";
    const Canvas& t = v->Pic_Trabajo->canvas();
    for (int y = 0; y < t.height(); y += 3)
      for (int x = 0; x < t.width(); x += 3) ASSERT_EQ(t.pixel(x, y), v->Pic_Imagen.pixel(x, y)) << caso;
    EXPECT_EQ(G.TiempoJuego, 4321) << caso;
    EXPECT_EQ(G.PartidaValida, kFalse) << caso;
    G.RecuperandoSesion = false;
  }
}
