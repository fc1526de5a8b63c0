// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cutting the admitted picture into a puzzle: grid, difficulty, outlines, masks and the piece table.
#pragma once

namespace vx {
class Surface;
}
class Volderix;

// The grid of the picture for the settings (NroPiezas, the piece and puzzle sizes, Dobles, the
// difficulty); false when the settings describe no puzzle, which then is not cut.
bool MidePuzzle(const vx::Surface& origen);
// Cuts Pic_Origin on the view already laid out for it (play/CortaPuzzle.h does both): the outlines,
// the masks, the piece buffers and an empty piece table of NroPiezas entries.
void PreparaBitmap(Volderix& v);
// Every piece of the table at its home place and the stacking order 1..NroPiezas: a new game before
// its shuffle.
void ColocaPiezasEnCasa();
