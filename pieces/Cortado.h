// Cutting the admitted picture into a puzzle: grid, difficulty, outlines, masks and the piece table.
#pragma once

namespace vx {
class Surface;
}
class Volderix;

// Measures the picture registered with FijaOrigenMedidas (the game window's Pic_Origin).
void CalculaMedidasPiezas();
void CalculaMedidasPiezas(const vx::Surface& origen);
// The picture that CalculaMedidasPiezas() measures; PreparaBitmap registers its window's Pic_Origin,
// and the game window does so once it exists, so that the settings dialog can measure before a cut.
void FijaOrigenMedidas(const vx::Surface& origen);
void CalculaDificultad();
void PreparaBitmap(Volderix& v);
