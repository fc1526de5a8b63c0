// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Grid measures of the puzzle about to be cut: piece and puzzle sizes, difficulty, and the margins of
// the knobbed family.
#pragma once

namespace vx {
class Surface;
}

// Measures the grid of the picture to be cut (the game window's Pic_Origin).
void CalculaMedidasPiezas(const vx::Surface& origen);
void CalculaDificultad();

// Sets MargenX, MargenY, AnchoPiezaTotal and AltoPiezaTotal from the piece size and TipoPieza.
void CalculaMargenes();
