// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pieces drawn with their masks: at home they rebuild the cut picture, masks fit together, borders
// are straight, and transparency comes from the mask alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/FamiliasPieza.h"
#include "core/Reinicio.h"
#include "pieces/Formas.h"
#include "tests/pieces/Puzzle.h"

using namespace vx;

namespace {

// In the ring that one of the larger holes of template B (radius 0.12·W) leaves around the knob of
// its neighbour (0.115·W), give or take the rounding of either arc to whole pixels.
bool EnAnilloDeAgujero(int x, int y) {
  const int n = G.Ajustes.PiezasLado;
  const double W = G.Tablero.AnchoPieza;
  for (int j = 1; j < n; ++j) {
    int s = j % 2 == 0 ? 1 : -1;
    for (int c = 0; c < n; ++c, s = -s) {
      const double cx = W * c + 0.5 * W, cy = G.Tablero.AltoPieza * j - 0.09 * W * s;
      const double r = std::hypot(x - cx, y - cy);
      if (r >= 0.115 * W - 1.5 && r <= 0.12 * W + 1.5) return true;
    }
  }
  return false;
}

struct Medida {
  int distintos = 0;    // pixels that differ from the cut picture outside the holes' rings
  int solapados = 0;    // pixels under two masks off the cut lines
  int maxPorPieza = 0;  // the most of those for one piece
  int lejos = 0;        // the most pixels of one piece under two masks and not beside a cut line
  std::string donde;    // the first differing pixels
};

}  // namespace

class DibujoEnCasa : public Puzzle {
 protected:
  // Every piece at home, bottom of the stack first, on an empty work area.
  Medida Mide() {
    TodasEnCasa();
    v->Pic_Imagen.fill(Fondo());
    const int AW = G.Tablero.AnchoPuzzle, AH = G.Tablero.AltoPuzzle;
    std::vector<int> cubierto(static_cast<std::size_t>(AW) * AH, 0);
    Surface cortes(AW, AH, kBlack);
    Surface nada(AW, AH, kWhite);
    DibujaContornos(cortes, nada, kWhite);
    auto cercaDeCorte = [&](int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (cortes.pixel(x + dx, y + dy) == kWhite) return true;
      return false;
    };
    Medida m;
    for (Integer d = G.Ajustes.NroPiezas; d >= 1; --d) {
      Dibuja(d);
      if (G.Ajustes.TipoPieza == kRectangulos) continue;
      const DatosPieza& p = G.Tablero.Pieza[G.Tablero.Orden[d]];
      int propios = 0, apartados = 0;
      for (int y = 0; y < G.Tablero.AltoPiezaTotal; ++y)
        for (int x = 0; x < G.Tablero.AnchoPiezaTotal; ++x) {
          const int px = p.XOrigen - G.Tablero.MargenX + x, py = p.YOrigen - G.Tablero.MargenY + y;
          if (v->Pic_PiezaMascara.pixel(x, y) != kBlack) continue;
          EXPECT_TRUE(px >= 0 && py >= 0 && px < AW && py < AH)
              << "mask outside the puzzle at " << px << "," << py;
          if (px < 0 || py < 0 || px >= AW || py >= AH) continue;
          if (++cubierto[py * AW + px] < 2 || cortes.pixel(px, py) == kWhite) continue;
          ++propios;
          if (!cercaDeCorte(px, py)) ++apartados;
        }
      m.solapados += propios;
      m.maxPorPieza = std::max(m.maxPorPieza, propios);
      m.lejos = std::max(m.lejos, apartados);
    }
    for (int y = 0; y < AH; ++y)
      for (int x = 0; x < AW; ++x) {
        if (v->Pic_Imagen.pixel(x, y) == v->Pic_Bitmap.pixel(x, y)) continue;
        const bool hueco = v->Pic_Imagen.pixel(x, y) == Fondo() && cubierto[y * AW + x] == 0;
        if (G.Ajustes.TipoPieza == kIrregulares && hueco && EnAnilloDeAgujero(x, y)) continue;
        if (++m.distintos <= 5) m.donde += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    return m;
  }
};

// Sizes and grids the pieces are checked on: at home they rebuild Pic_Bitmap exactly, except in the
// rings the larger holes of family 1 leave; masks overlap only on the shared cut line.
TEST_F(DibujoEnCasa, EveryFamilyRebuildsTheCutPicture) {
  struct Tam {
    int w, h;
  };
  for (int tipo = 0; tipo <= 5; ++tipo)
    for (Tam t : {Tam{320, 240}, Tam{640, 480}, Tam{1024, 768}})
      for (int n : {3, 8, 20}) {
        Corta(t.w, t.h, n, tipo);
        const Medida m = Mide();
        const std::string caso = "family " + std::to_string(tipo) + " " + std::to_string(t.w) + "x" +
                                 std::to_string(t.h) + " n=" + std::to_string(n);
        EXPECT_EQ(m.distintos, 0) << caso << m.donde;
        // The masks of the two-piece families are exact complements. Neighbours of family 1 share
        // their cut line, and stray pixels right beside it where the templates' arcs and the
        // one-pixel corrections round differently from the cut lines: at most a sixth of a piece's
        // outline. Away from the cut lines only where a hole's arc meets the knob in its neck (its
        // radius is a twentieth larger): at most four pixels for each of a piece's two holes.
        const int cota =
            G.Ajustes.TipoPieza == kIrregulares ? (G.Tablero.AnchoPieza + G.Tablero.AltoPieza) / 3 : 0;
        EXPECT_LE(m.maxPorPieza, cota) << caso << " overlap total " << m.solapados;
        EXPECT_LE(m.lejos, G.Ajustes.TipoPieza == kIrregulares ? 8 : 0) << caso;
      }
}

TEST_F(Puzzle, BorderSidesOfKnobbedPiecesAreStraight) {
  for (int n : {3, 8, 20}) {
    Corta(640, 480, n, 1);
    const int W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza, mx = G.Tablero.MargenX,
              my = G.Tablero.MargenY;
    for (Integer d = 1; d <= G.Ajustes.NroPiezas; ++d) {
      const DatosPieza& p = G.Tablero.Pieza[G.Tablero.Orden[d]];
      const bool izq = p.XOrigen == 0, der = p.XOrigen + W == G.Tablero.AnchoPuzzle;
      const bool arr = p.YOrigen == 0, aba = p.YOrigen + H == G.Tablero.AltoPuzzle;
      if (!izq && !der && !arr && !aba) continue;
      EnmascaraPieza(*v, d);
      const Surface& m = v->Pic_PiezaMascara;
      const std::string caso = "n=" + std::to_string(n) + " piece at " + std::to_string(p.XOrigen) + "," +
                               std::to_string(p.YOrigen);
      // Solid on the border line, nothing beyond it; one pixel in solid as well, where the hole and
      // the hollow shoulders of the side were (the ends belong to the neighbouring sides).
      int fallos = 0;
      for (int y = my; y < my + H; ++y) {
        const bool medio = y > my + H / 10 && y < my + H - H / 10;
        if (izq)
          fallos += m.pixel(mx, y) != kBlack || (medio && m.pixel(mx + 1, y) != kBlack) ||
                    m.pixel(mx - 1, y) != kWhite;
        if (der)
          fallos += m.pixel(mx + W - 1, y) != kBlack || (medio && m.pixel(mx + W - 2, y) != kBlack) ||
                    m.pixel(mx + W, y) != kWhite;
      }
      for (int x = mx; x < mx + W; ++x) {
        const bool medio = x > mx + W / 10 && x < mx + W - W / 10;
        if (arr)
          fallos += m.pixel(x, my) != kBlack || (medio && m.pixel(x, my + 1) != kBlack) ||
                    m.pixel(x, my - 1) != kWhite;
        if (aba)
          fallos += m.pixel(x, my + H - 1) != kBlack || (medio && m.pixel(x, my + H - 2) != kBlack) ||
                    m.pixel(x, my + H) != kWhite;
      }
      EXPECT_EQ(fallos, 0) << caso;
    }
  }
}

TEST_F(Puzzle, CornerPieceUsesTemplateAAndOddRowEvenColumnTemplateB) {
  Corta(640, 480, 8, 1);
  const double W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza, mx = G.Tablero.MargenX,
               my = G.Tablero.MargenY;
  const Surface& m = v->Pic_PiezaMascara;
  auto negro = [&](double x, double y) {
    return m.pixel(static_cast<int>(std::lrint(x)), static_cast<int>(std::lrint(y))) == kBlack;
  };
  // Top-left piece (n·n): knob at the bottom, hole on the right, nothing in its left and top margins.
  EnmascaraPieza(*v, Profundidad(64));
  EXPECT_TRUE(negro(mx + 0.5 * W, my + H + 0.09 * W)) << "bottom knob";
  EXPECT_FALSE(negro(mx + W - 0.09 * H, my + 0.5 * H)) << "right hole";
  for (int y = 0; y < G.Tablero.AltoPiezaTotal; ++y)
    for (int x = 0; x < G.Tablero.AnchoPiezaTotal; ++x)
      if (x < mx || y < my) {
        ASSERT_EQ(m.pixel(x, y), kWhite) << x << "," << y;
      }
  // Row 1, column 2 (piece 64 - 10): knobs left and right, holes top and bottom.
  EnmascaraPieza(*v, Profundidad(54));
  EXPECT_TRUE(negro(mx - 0.09 * H, my + 0.5 * H)) << "left knob";
  EXPECT_TRUE(negro(mx + W + 0.09 * H - G.Tablero.CorreccionX, my + 0.5 * H)) << "right knob";
  EXPECT_FALSE(negro(mx + 0.5 * W, my + 0.09 * W)) << "top hole";
  EXPECT_FALSE(negro(mx + 0.5 * W, my + H - 0.09 * W - G.Tablero.CorreccionY)) << "bottom hole";
}

TEST_F(Puzzle, FrameShowsTheBackgroundThroughItsHoleAndTheInnerShapeFillsIt) {
  Corta(640, 480, 3, 2);
  TodasEnCasa();
  v->Pic_Imagen.fill(Fondo());
  const int marco = 5, interior = 5 + 9;  // the middle cell
  const DatosPieza& p = G.Tablero.Pieza[marco];
  Dibuja(Profundidad(marco));
  int agujero = 0;
  for (int y = p.YOrigen; y < p.YOrigen + G.Tablero.AltoPieza; ++y)
    for (int x = p.XOrigen; x < p.XOrigen + G.Tablero.AnchoPieza; ++x) {
      const bool dentro = v->Pic_Mascara.pixel(x, y) == kBlack;
      agujero += dentro;
      ASSERT_EQ(v->Pic_Imagen.pixel(x, y), dentro ? Fondo() : v->Pic_Bitmap.pixel(x, y)) << x << "," << y;
    }
  EXPECT_GT(agujero, 0.25 * G.Tablero.AnchoPieza * G.Tablero.AltoPieza);
  Dibuja(Profundidad(interior));
  for (int y = p.YOrigen; y < p.YOrigen + G.Tablero.AltoPieza; ++y)
    for (int x = p.XOrigen; x < p.XOrigen + G.Tablero.AnchoPieza; ++x)
      ASSERT_EQ(v->Pic_Imagen.pixel(x, y), v->Pic_Bitmap.pixel(x, y)) << x << "," << y;
}

TEST_F(Puzzle, BlackPicturePixelsInsideTheOutlineAreDrawn) {
  for (int tipo : {1, 4}) {
    G.Ajustes.ColorFondo = 0;  // white background, so black shows up as black only if the piece brings it
    Corta(320, 240, 3, tipo);
    v->Pic_Bitmap.fill(kBlack);
    TodasEnCasa();
    v->Pic_Imagen.fill(Fondo());
    const Integer d = Profundidad(5);
    EnmascaraPieza(*v, d);
    MuestraPieza(*v, v->Pic_Imagen, d);
    const DatosPieza& p = G.Tablero.Pieza[5];
    int negros = 0;
    for (int y = 0; y < G.Tablero.AltoPiezaTotal; ++y)
      for (int x = 0; x < G.Tablero.AnchoPiezaTotal; ++x) {
        const bool dentro = v->Pic_PiezaMascara.pixel(x, y) == kBlack;
        negros += dentro;
        ASSERT_EQ(v->Pic_Imagen.pixel(p.X - G.Tablero.MargenX + x, p.Y - G.Tablero.MargenY + y),
                  dentro ? kBlack : kWhite)
            << "family " << tipo << " at " << x << "," << y;
      }
    EXPECT_GT(negros, G.Tablero.AnchoPieza * G.Tablero.AltoPieza / 4) << tipo;
  }
}

TEST_F(Puzzle, PlacedPiecesViewTakesTheColourAndKeepsTheMask) {
  for (int tipo : {0, 1, 3}) {
    Corta(320, 240, 3, tipo);
    const Integer d = Profundidad(5);
    EnmascaraPieza(*v, d);
    const Surface mascara = v->Pic_PiezaMascara;
    v->Pic_PiezaColor = Canvas(G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle, 0x00FF00);
    G.Tablero.MostrarColocadas = true;
    EnmascaraPieza(*v, d);
    TodasEnCasa();
    v->Pic_Imagen.fill(Fondo());
    MuestraPieza(*v, v->Pic_Imagen, d);
    G.Tablero.MostrarColocadas = false;
    const DatosPieza& p = G.Tablero.Pieza[5];
    for (int y = 0; y < G.Tablero.AltoPieza; ++y)
      for (int x = 0; x < G.Tablero.AnchoPieza; ++x) {
        const int mx = G.Tablero.MargenX + x, my = G.Tablero.MargenY + y;
        const bool dentro = tipo == 0 || mascara.pixel(mx, my) == kBlack;
        if (tipo != 0) {
          ASSERT_EQ(v->Pic_PiezaMascara.pixel(mx, my), mascara.pixel(mx, my));
        }
        ASSERT_EQ(v->Pic_Imagen.pixel(p.X + x, p.Y + y), dentro ? 0x00FF00 : Fondo())
            << tipo << " " << x << "," << y;
      }
  }
}

TEST_F(Puzzle, RestauraBitmapShowsTheCleanPicture) {
  Corta(640, 480, 8, 1);
  RestauraBitmap(*v);
  EXPECT_EQ(G.Tablero.ImagenRestaurada, kTrue);
  const Canvas& trabajo = v->Pic_Trabajo->canvas();
  for (int y = 0; y < G.Tablero.AltoPuzzle; y += 3)
    for (int x = 0; x < G.Tablero.AnchoPuzzle; x += 3) {
      ASSERT_EQ(v->Pic_Imagen.pixel(x, y), v->Pic_Origin.pixel(x, y)) << x << "," << y;
      ASSERT_EQ(trabajo.pixel(x, y), v->Pic_Origin.pixel(x, y)) << x << "," << y;
    }
  // The pieces lying outside the puzzle area are still there.
  for (int y = 0; y < trabajo.height(); y += 7)
    for (int x = G.Tablero.AnchoPuzzle; x < trabajo.width(); x += 7)
      ASSERT_EQ(trabajo.pixel(x, y), v->Pic_Imagen.pixel(x, y));
}

TEST(PiezaPrioritaria, BringsADepthToTheTopAndShiftsTheOnesAbove) {
  struct Caso {
    Integer n;
    std::vector<Integer> despues;
  };
  const Caso casos[] = {
      {1, {0, 4, 2, 5, 1, 3}}, {3, {0, 5, 4, 2, 1, 3}},
      {5, {0, 3, 4, 2, 5, 1}}, {0, {0, 4, 2, 5, 1, 3}},  // no such depth: nothing moves
      {6, {0, 4, 2, 5, 1, 3}},
  };
  for (const Caso& c : casos) {
    ReiniciaEstado();
    G.Ajustes.NroPiezas = 5;
    G.Tablero.Orden = {0, 4, 2, 5, 1, 3};
    PiezaPrioritaria(c.n);
    EXPECT_EQ(G.Tablero.Orden, c.despues) << "depth " << c.n;
  }
}
