// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session file VOLDRIX.INI: settings, button placement, the game in progress, every piece.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/AvisoPendiente.h"
#include "core/Constantes.h"
#include "core/PuzzGbl.h"

namespace vx {
class RecordReader;
}

void GrabaFicheroIni();   // writes the session file; a failure is told in a notice
int EscribeFicheroIni();  // the same write without the notice: the error number, 0 when done
// The autosave's write. The file's content is taken from the game at once, on this (the game's)
// thread; the disk work is done on a background writer, and `hecho` receives the error number later,
// from the event loop. A newer write handed over before an older one began replaces it.
void EscribeFicheroIniAparte(std::function<void(int error)> hecho);
// Returns once a write handed to the background writer is on the disk. Every other write or read of
// the session file, and the end of the program, comes after it, so two writes never race.
void EsperaFicheroIni();
// The whole session file for the game as it stands, into `texto`: the error number, 0 when done.
int TextoFicheroIni(std::string& texto);
// The piece lines of a session, as read: Pieza and Orden indexed 1..n.
struct PiezasSesion {
  std::vector<DatosPieza> Pieza;
  std::vector<Integer> Orden;
  bool Legibles = false;  // every line was there and could be read
};

// What the session file held, read whole before any of it reaches the game.
struct SesionLeida {
  int ErrorFichero = 0;     // of its opening, 0 when it opened; the defaults are in Datos otherwise
  DatosSesion Datos;        // corrected where out of range; what the file leaves unread keeps the game's
  bool SinPartida = false;  // the file ends after its settings (as the one shipped): no game in it
  PiezasSesion Piezas;
  std::vector<AvisoPendiente> Avisos;  // to be shown before anything else happens
};

// Reads the session file at start-up; changes nothing in the game. Its caller hands the settings
// over, cuts the picture and, when the pieces pass CompruebaPiezasSesion, puts them back.
SesionLeida CargaFicheroIni();
// Keeps a damaged session file beside the one the game will write: true when the copy was made.
bool ConservaSesionDanada();

// The notice text for an error number of the file layer met while opening the session file.
std::string TextoErrorIni(int error);
// The notice that the saved game was damaged and a new one dealt; `copiado`: the damaged file was
// kept beside the new one.
std::string TextoSesionDanada(bool copiado);

// The halves of the reading, also used alone by the fuzz target (no picture is cut there).
// Lines 1 to 13 into `s`: the settings, every item that cannot be read skipped, values out of range
// corrected. False when the file ends before them.
bool LeeAjustesSesion(vx::RecordReader& r, DatosSesion& s);
// The next n piece lines; it stops at the first one missing or unreadable.
PiezasSesion LeePiezasSesion(vx::RecordReader& r, int n);
// Checks the pieces read against the puzzle just cut, whose table holds every piece's home, on a
// view that reaches ancho × alto (the work area, or a little more where the scroll bars go past
// it): a piece where a drop can leave it (half its cell may lie outside) keeps its place, one
// farther out is brought back inside. False when the lines are damaged beyond repair (missing,
// unreadable, a home that is not the piece's own, a stacking order that is not a permutation).
bool CompruebaPiezasSesion(PiezasSesion& p, int ancho, int alto);
