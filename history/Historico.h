// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history file VOLDRIX.HIS of completed games.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/AvisoPendiente.h"
#include "core/PuzzGbl.h"

// What the file held, read whole before any of it reaches the game.
struct HistoricoLeido {
  HistoricoJuego Historico;
  int ErrorFichero = 0;                // of the last failure while reading, 0 when none
  std::vector<AvisoPendiente> Avisos;  // in the order they were met
};
// Reads the file from the working folder; changes nothing in the game and shows nothing.
HistoricoLeido LeeFicheroHistorico();
// Reads the file at start-up, hands it over to the game whole, then shows what the reading met:
// the error number of the last failure while reading, 0 when none.
int LeeHistorico();
void GrabaHistorico();
// The same record without the notice, for the endings that nobody may watch: the error number, or
// kHistoricoLleno when the history is full and nothing was recorded.
inline constexpr int kHistoricoLleno = -1;
int AnadeHistorico();

// The two halves of the file's reading and writing, also used alone by the fuzz target.
// Reads the records of the file's bytes into `leido`; returns how many lines were left out
// (damaged, or beyond the record cap). Shows nothing; `error` receives the silent errors of single
// lines (an out-of-range number, a line cut short) and is left alone otherwise.
int LeeTextoHistorico(std::string_view bytes, HistoricoJuego& leido, int& error);
// Appends one record as its line to the file at `ruta`; an error number of the file layer (0 = done).
int AnadeRegistroHistorico(const std::string& ruta, const DatosHistorico& h);
