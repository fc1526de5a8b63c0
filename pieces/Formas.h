// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The outlines of the six shape families on the cut picture and the inner shapes on the mask sheet.
#pragma once
#include "platform/raster/Surface.h"

// Draws the cut lines of TipoPieza on bitmap in the colour contraste and, for the two-piece families,
// the filled inner shape of every cell in black on mascara (which must be white before).
void DibujaContornos(vx::Surface& bitmap, vx::Surface& mascara, vx::Color contraste);
// The cut lines of "Irregulares", matching the templates of Pic_Temporal.
void DibujaCortesIrregulares(vx::Surface& bitmap, vx::Color contraste);
