// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shuffle's search for a free place ends even where no random throw can succeed.
#include <gtest/gtest.h>

#include "play/Barajar.h"
#include "tests/pieces/Puzzle.h"

// A bar over the whole work area, its left edge on the puzzle's right border line: every throw lands
// under the bar and is pushed onto the line, so the throws alone would never end.
TEST_F(Puzzle, ShuffleFallsBackToAFreePlaceWhenEveryThrowIsPushedOntoTheBorderLine) {
  Corta(640, 480, 4, 1);
  const vx::Canvas& t = v->Pic_Trabajo->canvas();
  v->Pic_BotonesSiempre->moveTo(G.Tablero.AnchoPuzzle, 0);
  v->Pic_BotonesSiempre->setSize(t.width(), t.height());
  Barajar(*v);
  for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
    const DatosPieza& p = G.Tablero.Pieza[k];
    const bool libreX = p.X - G.Tablero.MargenX > G.Tablero.AnchoPuzzle ||
                        p.X + G.Tablero.AnchoPieza + G.Tablero.MargenX < G.Tablero.AnchoPuzzle;
    const bool libreY = p.Y - G.Tablero.MargenY > G.Tablero.AltoPuzzle ||
                        p.Y + G.Tablero.AltoPieza + G.Tablero.MargenY < G.Tablero.AltoPuzzle;
    EXPECT_TRUE(libreX && libreY) << "piece " << k << " at " << p.X << "," << p.Y;
    EXPECT_GE(p.X, 1) << "piece " << k;
    EXPECT_GE(p.Y, 1) << "piece " << k;
  }
}
