// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The eleven commands by keys: Ctrl and a letter runs the command as a press on its button does.
#pragma once
#include <string>

class Volderix;

// The key of command c as the tool tips and the help write it ("Ctrl+B"); empty outside 1..11.
std::string TextoAtajo(int c);
// A key of the game window: a command's, the board's, else the view's.
void Volderix_KeyDown(Volderix& v, int tecla, int shift);
