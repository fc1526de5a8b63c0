// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board by keys: Tab and Shift+Tab take the focus from loose piece to loose piece in stacking
// order, Space or Return lifts the focused piece and lets it go through the drop, the arrows move it
// a step (more with Shift), with the view following it, and Escape puts it back where it was lifted.
#pragma once
#include <string>

#include "core/PuzzGbl.h"

class Volderix;

inline constexpr int kPasoTecla = 8;        // pixels an arrow moves a held piece
inline constexpr int kPasoTeclaLargo = 48;  // with Shift

// A key of the game window; false when it is not the board's (the view's keys then scroll).
bool Tablero_KeyDown(Volderix& v, int tecla, int shift);
// The keys let go: a piece they hold is dropped where it is, and the focus leaves the pieces. Before
// anything else takes the board over (a press of the pointer, a command). True when it dropped one.
bool TerminaTeclado(Volderix& v);
// What the screen reader says of a piece: "Pieza 7, suelta", or once home "Pieza 7, colocada: fila 2,
// columna 3".
std::string NombrePieza(int numero);
