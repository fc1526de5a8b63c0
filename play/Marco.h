// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The inverted outline that follows a floating window while it is dragged over the work area.
#pragma once
#include "core/PuzzGbl.h"
#include "platform/raster/Geometry.h"

class Volderix;

// Inverts, in ColorContraste, the outline of the box (x, y)–(x + ancho − 1, y + alto − 1) on the
// work area's canvas, except where the dragged window covers it (`tapado`, work-area pixels): that
// part is hidden and must stay as it is, so that drawing the same outline twice always erases it.
void DibujaMarco(Volderix& v, int x, int y, int ancho, int alto, const vx::Rect& tapado);

// The right-most left position (work-area pixels) at which a floating window `ancho` wide may be
// dropped with its top at `marcoY`: left of the vertical scroll bar, and in the band of the
// always-visible button bar left of that bar too.
Integer CalculaLimiteX(const Volderix& v, int ancho, Integer marcoY);
