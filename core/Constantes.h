// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The constant tables of the game state and the defaults used when there is no session file.
#pragma once
#include "core/PuzzGbl.h"

inline constexpr const char* kSaltoLinea = "\r\n";

// TextoBoton, TextoNroPiezas and Colores, and every button drawn released.
void LlenaTablasConstantes();

// What the session file keeps of the game: its settings and the state of the game in progress.
struct DatosSesion {
  AjustesJuego Ajustes;
  Integer ImagenRestaurada = 0;
  Integer PartidaValida = 0;
  Long TiempoJuego = 0;
};
DatosSesion SesionDelJuego();                 // as the game holds them now
void PonSesionEnJuego(const DatosSesion& s);  // handed over whole

// The settings of a start without a session file; the other variables keep their values.
void AplicaValoresDefecto(DatosSesion& s);
void AplicaValoresDefecto();  // on the game itself (and Dobles 0, as the default family has)

// Settings read from a damaged session file that would break the game go back to their defaults.
void CorrigeValoresFuera(DatosSesion& s);
void CorrigeValoresFuera();
