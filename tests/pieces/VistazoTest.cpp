// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a shuffled game of every family as a picture into the build folder, to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/media/Picture.h"
#include "tests/pieces/Puzzle.h"

// Cuts a 640 × 480 picture for each case, saves the work-area canvas as a bitmap, then loads it
// back and compares only the width and one pixel.
TEST_F(Puzzle, ShuffledGameOfEveryFamilyIsSavedForALook) {
  const std::filesystem::path carpeta = std::filesystem::path(VX_BINARY_DIR) / "pieces_looks";
  std::filesystem::create_directories(carpeta);
  struct Caso {
    int tipo, n;
  };
  for (const Caso& c :
       {Caso{0, 6}, Caso{1, 6}, Caso{1, 20}, Caso{2, 6}, Caso{3, 6}, Caso{4, 6}, Caso{5, 6}}) {
    Corta(640, 480, c.n, c.tipo);
    // The piece count keeps family 1's two cuts apart: familia1_6.bmp and familia1_20.bmp.
    const std::string fichero =
        (carpeta / ("familia" + std::to_string(c.tipo) + "_" + std::to_string(c.n) + ".bmp")).string();
    const vx::Canvas& trabajo = v->Pic_Trabajo->canvas();
    // A failed save ends the whole test, so later cases leave no new picture.
    ASSERT_EQ(vx::SavePicture(trabajo, fichero), 0) << fichero;
    vx::Surface leida;
    ASSERT_EQ(vx::LoadPicture(fichero, leida), 0) << fichero;
    EXPECT_EQ(leida.width(), trabajo.width());
    // Column AnchoPuzzle holds the puzzle's right border line, sampled here at its top end.
    EXPECT_EQ(leida.pixel(G.Tablero.AnchoPuzzle, 0), trabajo.pixel(G.Tablero.AnchoPuzzle, 0));
  }
}
