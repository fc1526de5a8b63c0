// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A new puzzle of the admitted picture: measured, the view laid out for it, cut, and shuffled.
#include "play/CortaPuzzle.h"

#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "pieces/Cortado.h"
#include "play/Barajar.h"
#include "play/Vista.h"

void CortaPuzzle(Volderix& v) {
  // The view needs the puzzle's size, and the cut the work area that the view gives.
  if (!MidePuzzle(v.Pic_Origin)) return;
  DisponeVista(v);
  PreparaBitmap(v);
  if (G.Tablero.RecuperandoSesion) return;
  ColocaPiezasEnCasa();
  Barajar(v);
}
