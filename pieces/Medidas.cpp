// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Grid of the puzzle, margins of the pieces and the difficulty score of the current settings.
#include "pieces/Medidas.h"

#include "core/FamiliasPieza.h"
#include "core/PuzzGbl.h"
#include "core/Redondeo.h"
#include "platform/raster/Surface.h"

// Cuts a picture into a grid of whole-pixel pieces, scores the difficulty of that grid and sets
// the margins the knobs need. Everything passes through the shared G.Ajustes and G.Tablero, so
// order counts: CalculaMedidasPiezas stores sizes and NroPiezas before it asks for the score, and
// CalculaMargenes needs those sizes already set.
void CalculaDificultad() {
  // Single precision throughout, so that the stored scores match the ones the history already holds.
  Long area = static_cast<Long>(G.Tablero.AnchoPieza) * G.Tablero.AltoPieza;
  if (G.Tablero.Dobles == 1) area /= 2;
  const Single a = static_cast<Single>(area);
  // An area of 288 gives 100 and one of 19600 gives 0; in d2, 9 pieces give 0 and 800 give 100.
  const Single d1 = 100.0f - (a - 288.0f) / 193.12f;
  const Single d2 = (static_cast<Single>(G.Ajustes.NroPiezas) - 9.0f) / 7.91f;
  const Single d3 = 100.0f - static_cast<Single>(G.Ajustes.FactorPegado);
  Single d = (d2 + d1 + d3) / 3.0f;
  switch (G.Ajustes.TipoPieza) {
    case kRectangulos:
      d -= 1.0f;
      break;
    case kIrregulares:
      d -= 2.0f;
      break;
    case kRectangulosDobles:
      d += 1.0f;
      break;
    case kEstrellas:
      d += 2.0f;
      break;
    default:
      break;
  }
  if (d < 0.0f)
    d = 0.1f;
  else if (d > 100.0f)
    d = 99.9f;
  G.Tablero.Dificultad = d;
}

void CalculaMedidasPiezas(const vx::Surface& origen) {
  const Integer n = G.Ajustes.PiezasLado;
  if (n <= 0) return;
  G.Ajustes.NroPiezas = static_cast<Integer>(NroPiezasDe(n, G.Tablero.Dobles));
  // Integer division drops the remainder: 643 pixels over 10 pieces give 64 each and a puzzle 640
  // wide.
  G.Tablero.AnchoPieza = static_cast<Integer>(origen.width() / n);
  G.Tablero.AltoPieza = static_cast<Integer>(origen.height() / n);
  G.Tablero.AnchoPuzzle = static_cast<Integer>(G.Tablero.AnchoPieza * n);
  G.Tablero.AltoPuzzle = static_cast<Integer>(G.Tablero.AltoPieza * n);
  CalculaDificultad();
}

void CalculaMargenes() {
  G.Tablero.MargenX = 0;
  G.Tablero.MargenY = 0;
  if (G.Ajustes.TipoPieza == kIrregulares) {
    // Side knobs scale with the height: centre 0.09 out plus radius 0.115 makes 0.205.
    G.Tablero.MargenX = Redondea(G.Tablero.AltoPieza * 0.205);
    G.Tablero.MargenY = Redondea(G.Tablero.AnchoPieza * 0.205);
  }
  G.Tablero.AnchoPiezaTotal = G.Tablero.AnchoPieza + 2 * G.Tablero.MargenX;
  G.Tablero.AltoPiezaTotal = G.Tablero.AltoPieza + 2 * G.Tablero.MargenY;
}
