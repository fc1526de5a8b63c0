// Cutting the admitted picture into a puzzle: grid, difficulty, outlines, masks and the piece table.
#pragma once

namespace vx {
class Surface;
}
class Volderix;

// Measures the grid of the picture to be cut (the game window's Pic_Origin).
void CalculaMedidasPiezas(const vx::Surface& origen);
void CalculaDificultad();
void PreparaBitmap(Volderix& v);
// Every piece of the table at its home place and the stacking order 1..NroPiezas: a new game before
// its shuffle.
void ColocaPiezasEnCasa();
