// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Entry of the test binaries that need a Qt application: the game window, the dialogs and the controls.
#include <gtest/gtest.h>

#include "platform/controls/Application.h"

int main(int argc, char** argv) {
  vx::Application app(argc, argv);  // the game's own, as the program has it
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
