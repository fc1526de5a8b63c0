// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two tab templates of "Irregulares" on Pic_Temporal, from which every piece mask is assembled.
#pragma once
#include <array>

#include "pieces/Arco.h"

// Template A (knobs top and bottom, holes left and right) or B (the opposite), core at (ox, oy).
std::array<Arco, 12> ArcosPlantilla(bool plantillaB, double ox, double oy);
// Sizes and clears the surface, draws both templates and applies CorreccionX / CorreccionY.
void DibujaPlantillas(vx::Surface& temporal);
// The masks of border pieces are kept from one drawing to the next; new templates must drop them.
void OlvidaMascarasBorde();
// Paints the hollow at (x, y), rounded to whole pixels, black up to the black that bounds it; a
// point that is black already is left alone.
void RellenaHueco(vx::Surface& s, double x, double y);
