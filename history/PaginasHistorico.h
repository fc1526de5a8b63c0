// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the history window prints: the rows of the current-puzzle page and of a record page.
#pragma once
#include <string>
#include <vector>

#include "core/PuzzGbl.h"

struct FilaPagina {
  int y;
  std::string texto;
};

// "Rectángulos", "Irregulares", ... by shape family; outside 0..5 the class text ("Simples"/"Dobles").
std::string NombreForma(Integer tipo);
// "Simples" for the one-piece families (up to 1), "Dobles" above.
std::string ClasePiezas(Integer tipo);

// The values of the current-puzzle page (printed at x 420), from the game's globals.
std::vector<FilaPagina> FilasPuzzleActual();
// The values of one record (printed at the page's column + 170); `orden` is its place in the section.
std::vector<FilaPagina> FilasFicha(const DatosHistorico& h, Integer orden);
// The rows as a screen reader says them: each value after the label the drawing prints beside it,
// one row a line.
std::string LecturaPuzzleActual(const std::vector<FilaPagina>& filas);
std::string LecturaFicha(const std::vector<FilaPagina>& filas);
