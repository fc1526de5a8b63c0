// Cutting the admitted picture into a puzzle: grid, difficulty, outlines, masks and the piece table.
#pragma once

class Volderix;

void CalculaMedidasPiezas();
void CalculaDificultad();
void PreparaBitmap(Volderix& v);
