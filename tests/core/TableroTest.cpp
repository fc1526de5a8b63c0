// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's rules: the piece at a depth (and the one rule for a depth or piece number out of
// range), a table that holds the whole puzzle, a piece at home and the box a piece is drawn in.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "core/Tablero.h"

namespace vx {
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}
}  // namespace vx

namespace {

// Three pieces stacked 2, 3, 1 from the top; each piece's X is its own number, to tell them apart.
void TresPiezas() {
  ReiniciaEstado();
  G.Ajustes.NroPiezas = 3;
  G.Tablero.Orden = {0, 2, 3, 1};
  G.Tablero.Pieza.assign(4, DatosPieza{});
  for (int k = 1; k <= 3; ++k) G.Tablero.Pieza[k].X = k;
}

TEST(Tablero, PiezaEnFindsThePieceAtADepthAndNoneOutOfRange) {
  const struct {
    const char* caso;
    std::function<void()> dana;  // what is done to the table of three pieces
    int profundidad;
    int pieza;  // the piece number expected there; 0: none
  } casos[] = {
      {"top", [] {}, 1, 2},
      {"bottom", [] {}, 3, 1},
      {"depth 0", [] {}, 0, 0},
      {"depth below 0", [] {}, -1, 0},
      {"depth past NroPiezas", [] {}, 4, 0},
      {"depth past NroPiezas though Orden is longer", [] { G.Tablero.Orden.push_back(1); }, 4, 0},
      {"depth past the end of a short Orden", [] { G.Tablero.Orden.resize(2); }, 2, 0},
      {"depth inside a short Orden", [] { G.Tablero.Orden.resize(2); }, 1, 2},
      {"no pieces at all", [] { G.Ajustes.NroPiezas = 0; }, 1, 0},
      {"Orden holds 0", [] { G.Tablero.Orden[2] = 0; }, 2, 0},
      {"Orden holds a number past NroPiezas",
       [] {
         G.Tablero.Orden[2] = 4;
         G.Tablero.Pieza.resize(5);
       },
       2, 0},
      {"Orden holds a number past the end of Pieza", [] { G.Tablero.Pieza.resize(3); }, 2, 0},
      {"the pieces Pieza does hold stay found", [] { G.Tablero.Pieza.resize(3); }, 1, 2},
      {"empty tables",
       [] {
         G.Tablero.Orden.clear();
         G.Tablero.Pieza.clear();
       },
       1, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TresPiezas();
    c.dana();
    DatosPieza* p = PiezaEn(c.profundidad);
    if (c.pieza == 0) {
      EXPECT_EQ(p, nullptr);
    } else {
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p, &G.Tablero.Pieza[c.pieza]);
      EXPECT_EQ(p->X, c.pieza);
    }
  }
}

TEST(Tablero, HayPiezasOnlyWhenBothTablesHoldEveryPiece) {
  const struct {
    const char* caso;
    std::function<void()> dana;
    bool hay;
  } casos[] = {
      {"whole", [] {}, true},
      {"longer tables",
       [] {
         G.Tablero.Orden.push_back(0);
         G.Tablero.Pieza.emplace_back();
       },
       true},
      {"no pieces", [] { G.Ajustes.NroPiezas = 0; }, false},
      {"Orden one short", [] { G.Tablero.Orden.resize(3); }, false},
      {"Pieza one short", [] { G.Tablero.Pieza.resize(3); }, false},
      {"more pieces than the tables hold", [] { G.Ajustes.NroPiezas = 4; }, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TresPiezas();
    c.dana();
    EXPECT_EQ(HayPiezas(), c.hay);
  }
}

TEST(Tablero, APieceIsHomeOnlyOnBothCoordinatesOfItsPlace) {
  const struct {
    DatosPieza p;
    bool enCasa;
  } casos[] = {
      {{40, 30, 40, 30}, true},  {{0, 0, 0, 0}, true},      {{41, 30, 40, 30}, false},
      {{40, 29, 40, 30}, false}, {{30, 40, 40, 30}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message()
                 << c.p.X << "," << c.p.Y << " home " << c.p.XOrigen << "," << c.p.YOrigen);
    EXPECT_EQ(EnCasa(c.p), c.enCasa);
  }
}

// A 40 × 30 piece of "Irregulares" has margins of 6 and 8 and a 52 × 46 box; without margins the
// box is the core rectangle.
TEST(Tablero, TheBoxIsTheCoreRectangleWidenedByTheMargins) {
  const struct {
    const char* caso;
    Long margenX, margenY;
    DatosPieza p;
    vx::Rect caja, origen;
  } casos[] = {
      {"no margins", 0, 0, {100, 50, 40, 30}, {100, 50, 140, 80}, {40, 30, 80, 60}},
      {"margins", 6, 8, {100, 50, 40, 30}, {94, 42, 146, 88}, {34, 22, 86, 68}},
      {"top-left piece at home", 6, 8, {0, 0, 0, 0}, {-6, -8, 46, 38}, {-6, -8, 46, 38}},
      {"off the work area", 6, 8, {-30, -25, 0, 0}, {-36, -33, 16, 13}, {-6, -8, 46, 38}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ReiniciaEstado();
    G.Tablero.AnchoPieza = 40;
    G.Tablero.AltoPieza = 30;
    G.Tablero.MargenX = c.margenX;
    G.Tablero.MargenY = c.margenY;
    G.Tablero.AnchoPiezaTotal = G.Tablero.AnchoPieza + 2 * c.margenX;
    G.Tablero.AltoPiezaTotal = G.Tablero.AltoPieza + 2 * c.margenY;
    EXPECT_EQ(CajaPieza(c.p), c.caja);
    EXPECT_EQ(CajaOrigen(c.p), c.origen);
  }
}

}  // namespace
