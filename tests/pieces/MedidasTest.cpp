// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Grid measures, piece margins and the difficulty score.
#include <gtest/gtest.h>

#include "core/FamiliasPieza.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "pieces/Cortado.h"
#include "pieces/Medidas.h"
#include "platform/raster/Surface.h"

namespace {

// G is shared by all tests, so the reset comes first and the settings of the case go on top of it.
// The measures are left to the function under test.
void Ajustes(int n, int tipo, int factor) {
  ReiniciaEstado();
  G.Ajustes.PiezasLado = static_cast<Integer>(n);
  G.Ajustes.TipoPieza = static_cast<Integer>(tipo);
  G.Tablero.Dobles = static_cast<Integer>(DoblesDe(tipo));
  G.Ajustes.FactorPegado = static_cast<Integer>(factor);
}

}  // namespace

TEST(Medidas, DifficultyOfKnownPuzzles) {
  struct Caso {
    int ancho, alto, n, tipo, factor, anchoPieza, altoPieza;
    float dificultad;
  };
  // The fourth case is one pixel narrower than the third, but 1023 / 3 and 1024 / 3 both give 341,
  // so the score is the same. The last one stays unclamped: (0 + 100 - (8480 - 288) / 193.12 + 0)
  // / 3 - 2 = 17.19.
  const Caso casos[] = {
      {640, 480, 8, 0, 50, 80, 60, 43.53f},    // ((64-9)/7.91 + 100-(4800-288)/193.12 + 50)/3 - 1
      {320, 240, 20, 5, 0, 16, 12, 99.9f},     // 102.33 before clamping
      {1024, 768, 3, 1, 100, 341, 256, 0.1f},  // -118.85 before clamping
      {1023, 768, 3, 1, 100, 341, 256, 0.1f}, {320, 240, 3, 1, 100, 106, 80, 17.19f},
  };
  for (const Caso& c : casos) {
    Ajustes(c.n, c.tipo, c.factor);
    CalculaMedidasPiezas(vx::Surface(c.ancho, c.alto));
    EXPECT_EQ(G.Tablero.AnchoPieza, c.anchoPieza) << c.ancho << "x" << c.alto;
    EXPECT_EQ(G.Tablero.AltoPieza, c.altoPieza) << c.ancho << "x" << c.alto;
    // The expected scores are rounded to two decimals, hence a tolerance of half a hundredth.
    EXPECT_NEAR(G.Tablero.Dificultad, c.dificultad, 0.005f) << c.ancho << "x" << c.alto << " n=" << c.n;
  }
}

TEST(Medidas, RecomputedWhenOnlyTheAttractionChanges) {
  Ajustes(8, 0, 50);
  CalculaMedidasPiezas(vx::Surface(640, 480));
  G.Ajustes.FactorPegado = 20;
  // Works from the piece measures left by the call above. The attraction counts as 100 - factor in
  // a sum divided by three, so going from 50 to 20 adds 30 / 3 = 10.
  CalculaDificultad();
  EXPECT_NEAR(G.Tablero.Dificultad, 43.53f + 10.0f, 0.005f);
}

TEST(Medidas, UnusedColumnsAndRowsAreLeftOut) {
  for (int tipo : {1, 4}) {
    Ajustes(20, tipo, 50);
    // 1023 / 20 leaves 3 columns over and 767 / 20 leaves 7 rows.
    CalculaMedidasPiezas(vx::Surface(1023, 767));
    EXPECT_EQ(G.Tablero.AnchoPieza, 51);
    EXPECT_EQ(G.Tablero.AltoPieza, 38);
    EXPECT_EQ(G.Tablero.AnchoPuzzle, 1020);
    EXPECT_EQ(G.Tablero.AltoPuzzle, 760);
    // Families from 2 up have two pieces per cell, so 20 × 20 cells make 800.
    EXPECT_EQ(G.Ajustes.NroPiezas, tipo >= 2 ? 800 : 400);
  }
}

TEST(Medidas, MarginsOnlyForTheKnobbedFamily) {
  struct Caso {
    int tipo, ancho, alto;
    Long margenX, margenY, total, altoTotal;
  };
  // The horizontal margin follows the height and the vertical one the width, rounded to nearest:
  // 38·0.205 = 7.79 gives 8, and the total width is 51 + 2·8 = 67.
  const Caso casos[] = {
      {1, 40, 30, 6, 8, 52, 46},  // 30·0.205 = 6.15, 40·0.205 = 8.2
      {1, 51, 38, 8, 10, 67, 58},
      {0, 40, 30, 0, 0, 40, 30},
      {5, 40, 30, 0, 0, 40, 30},
  };
  for (const Caso& c : casos) {
    Ajustes(3, c.tipo, 50);
    G.Tablero.AnchoPieza = static_cast<Integer>(c.ancho);
    G.Tablero.AltoPieza = static_cast<Integer>(c.alto);
    CalculaMargenes();
    EXPECT_EQ(G.Tablero.MargenX, c.margenX) << c.tipo;
    EXPECT_EQ(G.Tablero.MargenY, c.margenY) << c.tipo;
    EXPECT_EQ(G.Tablero.AnchoPiezaTotal, c.total) << c.tipo;
    EXPECT_EQ(G.Tablero.AltoPiezaTotal, c.altoTotal) << c.tipo;
  }
}
