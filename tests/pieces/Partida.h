// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game of the tests and the benchmark: the state of a 1024 × 768 screen without pauses or sound,
// a fixed random seed, and a varied picture to cut.
#pragma once
#include <cstdint>
#include <memory>

#include "app/Ventana.h"
#include "core/Constantes.h"
#include "core/FamiliasPieza.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "core/Volderix.h"
#include "platform/services/Random.h"

// Gradients in all three channels with scattered and solid pure black: transparency must not come
// from the colour.
inline vx::Color ColorPrueba(int x, int y, int w, int h) {
  if ((x % 7 == 0 && y % 5 == 0) || (x / 9 + y / 9) % 11 == 0) return vx::kBlack;
  return static_cast<vx::Color>((x * 255 / w) | ((y * 255 / h) << 8) | (((x + 2 * y) & 0xFF) << 16));
}

inline void PintaPrueba(vx::Surface& s) {
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) s.setPixel(x, y, ColorPrueba(x, y, s.width(), s.height()));
}

// Fresh game state and a new game window; the caller ends with FixRandomSeedForTesting(false).
inline std::unique_ptr<Volderix> NuevaPartida(std::uint64_t semilla) {
  ReiniciaEstado();
  LlenaTablasConstantes();
  G.Entorno.AnchoPantalla = 1024;
  G.Entorno.AltoPantalla = 768;
  G.Ajustes.ColorFondo = 3;
  G.Ajustes.FactorPegado = 50;
  G.Ajustes.Velocidad = 100;
  G.Ajustes.Sonido = 2;
  vx::FixRandomSeedForTesting(true, semilla);
  auto v = std::make_unique<Volderix>();
  ConectaVentana(*v);
  return v;
}

// Gives the window a w × h test picture to be cut into n × n pieces of the family.
inline void PonPrueba(Volderix& v, int w, int h, int n, int tipo) {
  v.Pic_Origin = vx::Canvas(w, h);
  PintaPrueba(v.Pic_Origin);
  G.Ajustes.PiezasLado = static_cast<Integer>(n);
  G.Ajustes.TipoPieza = static_cast<Integer>(tipo);
  G.Tablero.Dobles = static_cast<Integer>(DoblesDe(tipo));
}
