// Pieces drawn with their masks: at home they rebuild the cut picture, masks fit together, borders
// are straight, and transparency comes from the mask alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pieces/Formas.h"
#include "tests/pieces/Puzzle.h"

using namespace vx;

namespace {

// Inside one of the larger holes of template B, where the knob of the neighbour leaves a ring.
bool EnAnilloDeAgujero(int x, int y) {
  const int n = G.PiezasLado;
  const double W = G.AnchoPieza;
  for (int j = 1; j < n; ++j) {
    int s = j % 2 == 0 ? 1 : -1;
    for (int c = 0; c < n; ++c, s = -s) {
      const double cx = W * c + 0.5 * W, cy = G.AltoPieza * j - 0.09 * W * s;
      if (std::hypot(x - cx, y - cy) <= 0.12 * W + 2) return true;
    }
  }
  return false;
}

struct Medida {
  int distintos = 0;      // pixels that differ from the cut picture outside the holes' rings
  int solapados = 0;      // pixels under two masks off the cut lines
  int maxPorPieza = 0;    // the most of those for one piece
  int lejos = 0;          // the most pixels of one piece under two masks and not beside a cut line
  std::string donde;      // the first differing pixels
};

}  // namespace

class DibujoEnCasa : public Puzzle {
 protected:
  // Every piece at home, bottom of the stack first, on an empty work area.
  Medida Mide() {
    TodasEnCasa();
    v->Pic_Imagen.fill(Fondo());
    const int AW = G.AnchoPuzzle, AH = G.AltoPuzzle;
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
    for (Integer d = G.NroPiezas; d >= 1; --d) {
      Dibuja(d);
      if (G.TipoPieza == 0) continue;
      const DatosPieza& p = G.Pieza[G.Orden[d]];
      int propios = 0, apartados = 0;
      for (int y = 0; y < G.AltoPiezaTotal; ++y)
        for (int x = 0; x < G.AnchoPiezaTotal; ++x) {
          const int px = p.XOrigen - G.MargenX + x, py = p.YOrigen - G.MargenY + y;
          if (v->Pic_PiezaMascara.pixel(x, y) != kBlack) continue;
          EXPECT_TRUE(px >= 0 && py >= 0 && px < AW && py < AH) << "mask outside the puzzle at " << px << "," << py;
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
        if (G.TipoPieza == 1 && hueco && EnAnilloDeAgujero(x, y)) continue;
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
        const int cota = G.TipoPieza == 1 ? (G.AnchoPieza + G.AltoPieza) / 3 : 0;
        EXPECT_LE(m.maxPorPieza, cota) << caso << " overlap total " << m.solapados;
        EXPECT_LE(m.lejos, G.TipoPieza == 1 ? 8 : 0) << caso;
      }
}
