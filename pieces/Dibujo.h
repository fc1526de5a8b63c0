// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing pieces with transparency: mask and image of a piece, composition, stacking order.
#pragma once
#include "core/PuzzGbl.h"

namespace vx {
class Surface;
}
class Volderix;

void EnmascaraPieza(Volderix& v, Integer n);
void MuestraPieza(Volderix& v, vx::Surface& destino, Integer n);
void PiezaPrioritaria(Integer n);
void RestauraBitmap(Volderix& v);
