// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's handlers: which procedure of the game answers each event of its controls.
#pragma once

class Volderix;

// Creates the button bars and hooks every handler of the window just created. The program and
// every test that builds a game window call it once, right after the window's constructor.
void ConectaVentana(Volderix& v);
