// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the game core: a headless application, and the helper modes the permission tests run.
#include <gtest/gtest.h>

#include "platform/controls/Application.h"
#include "tests/core/Ayudante.h"

int main(int argc, char** argv) {
  vx::Application app(argc, argv);  // the game's own, as the program has it
  if (int r = AtiendeAyudante(argc, argv); r >= 0) return r;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
