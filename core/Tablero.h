// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the board, each written once: which piece lies at a depth of the stack, whether the
// table holds a whole puzzle, whether a piece is home, and the box a piece is drawn in.
//
// Out of range, one rule: a depth outside 1..NroPiezas or outside Orden, or a piece number outside
// 1..NroPiezas or outside Pieza, holds no piece. PiezaEn gives nullptr for it, and every caller
// leaves that piece alone, so a damaged or half-built table is never read outside its vectors.
#pragma once
#include "core/PuzzGbl.h"
#include "platform/raster/Geometry.h"

// n is a depth of the stacking order that Orden holds.
inline bool EsProfundidad(int n) {
  return n >= 1 && n <= G.Ajustes.NroPiezas && n < static_cast<int>(G.Tablero.Orden.size());
}

// k is a piece number that Pieza holds.
inline bool EsPieza(int k) {
  return k >= 1 && k <= G.Ajustes.NroPiezas && k < static_cast<int>(G.Tablero.Pieza.size());
}

// The piece table and the stacking order both hold all NroPiezas pieces (entry 0 unused).
inline bool HayPiezas() {
  return G.Ajustes.NroPiezas >= 1 && static_cast<int>(G.Tablero.Orden.size()) > G.Ajustes.NroPiezas &&
         static_cast<int>(G.Tablero.Pieza.size()) > G.Ajustes.NroPiezas;
}

// The piece at depth n of the stack, or nullptr when the rule above finds none there.
inline DatosPieza* PiezaEn(int n) {
  if (!EsProfundidad(n)) return nullptr;
  const int k = G.Tablero.Orden[n];
  return EsPieza(k) ? &G.Tablero.Pieza[k] : nullptr;
}

// There is no placed flag: a piece is home exactly when it lies on its place in the cut picture.
inline bool EnCasa(const DatosPieza& p) { return p.X == p.XOrigen && p.Y == p.YOrigen; }

// The bounding box of a piece whose core rectangle starts at (x, y): the core widened by the margins
// that the knobs of "Irregulares" need, AnchoPiezaTotal × AltoPiezaTotal.
inline vx::Rect CajaEn(Long x, Long y) {
  const int izquierda = x - G.Tablero.MargenX, arriba = y - G.Tablero.MargenY;
  return {izquierda, arriba, izquierda + G.Tablero.AnchoPiezaTotal, arriba + G.Tablero.AltoPiezaTotal};
}

// The box of a piece where it lies on the work area.
inline vx::Rect CajaPieza(const DatosPieza& p) { return CajaEn(p.X, p.Y); }

// The box of a piece at its home in the cut picture, where its image is taken from.
inline vx::Rect CajaOrigen(const DatosPieza& p) { return CajaEn(p.XOrigen, p.YOrigen); }
