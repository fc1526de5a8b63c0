// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the game window: the load handler that is the whole start-up.
#pragma once
#include <string>

class Volderix;

// False when another game holds the working folder: the player has been told, that game has been
// asked to come to the front with `imagen`, and the program ends without writing anything. A step
// that fails with no notice of its own throws FalloArranque. `imagen`, a picture named on the
// command line (empty for none), is opened in the settings dialog.
bool Form_Load(Volderix& v, const std::string& imagen = {});
