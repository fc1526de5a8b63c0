// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's settings that sounds, pauses and the message dialog obey. They are kept by the game
// state, above these folders: the state answers when asked, so nothing here names it.
#pragma once
#include "support/Tipos.h"

struct Preferencias {
  bool Sonido = false;    // sound effects on
  Integer Velocidad = 0;  // game speed, 0 (slowest) to 100
  bool Pistas = false;    // tool tips on
  Integer NroPiezas = 0;  // pieces in the game being played
};

using FuentePreferencias = Preferencias (*)();

// The answer in force; with none, every setting is its default (sound and tips off, speed 0).
inline FuentePreferencias RespuestaPreferencias = nullptr;

inline void RespondePreferencias(FuentePreferencias fuente) { RespuestaPreferencias = fuente; }

inline Preferencias PreferenciasActuales() {
  return RespuestaPreferencias ? RespuestaPreferencias() : Preferencias{};
}
