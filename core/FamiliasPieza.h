// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shape families of TipoPieza, and the rules that follow from the family.
#pragma once

inline constexpr int kRectangulos = 0;  // plain cells, no mask
inline constexpr int kIrregulares = 1;  // knobs and holes: the only family with margins
// Families 2..5 cut a shape out of every cell and so give two pieces per cell.
inline constexpr int kCirculos = 2;
inline constexpr int kRectangulosDobles = 3;
inline constexpr int kElipses = 4;
inline constexpr int kEstrellas = 5;
inline constexpr int kUltimaFamilia = kEstrellas;

inline constexpr bool EsFamilia(int tipo) { return tipo >= kRectangulos && tipo <= kUltimaFamilia; }
// The family's name as the history prints it and a screen reader says it; tipo must be a family.
inline constexpr const char* NombreFamilia(int tipo) {
  constexpr const char* kNombres[kUltimaFamilia + 1] = {"Rectángulos",    "Irregulares",   "Círculos/Rect.",
                                                        "Rectáng./Rect.", "Elipses/Rect.", "Estrellas/Rect."};
  return kNombres[tipo];
}
// Every cell gives a frame and an inner shape.
inline constexpr bool DosPiezasPorCelda(int tipo) { return tipo >= kCirculos; }
// The Dobles of a family: 1 for two pieces per cell, else 0.
inline constexpr int DoblesDe(int tipo) { return DosPiezasPorCelda(tipo) ? 1 : 0; }
// The pieces of an n × n grid: two for every cell when Dobles is 1.
inline constexpr int NroPiezasDe(int lado, int dobles) { return lado * lado * (dobles == 1 ? 2 : 1); }
