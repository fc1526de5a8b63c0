// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test fixture: the game window with a varied picture cut into a puzzle, and helpers to read it back.
#pragma once
#include <gtest/gtest.h>

#include "core/FamiliasPieza.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "pieces/Cortado.h"
#include "pieces/Dibujo.h"
#include "platform/services/Random.h"
#include "play/Barajar.h"
#include "play/CortaPuzzle.h"
#include "tests/pieces/Partida.h"

// Two surfaces of one size with the same pixels.
inline bool Iguales(const vx::Surface& a, const vx::Surface& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

class Puzzle : public ::testing::Test {
 protected:
  void SetUp() override { v = NuevaPartida(1234); }
  void TearDown() override {
    v.reset();
    vx::FixRandomSeedForTesting(false);
  }

  // Cuts a picture of w × h into n × n pieces of the family.
  void Corta(int w, int h, int n, int tipo) {
    PonPrueba(*v, w, h, n, tipo);
    CortaPuzzle(*v);
  }

  // The stacking depth that holds piece k.
  Integer Profundidad(int k) const {
    for (int i = 1; i <= G.Ajustes.NroPiezas; ++i)
      if (G.Tablero.Orden[i] == k) return static_cast<Integer>(i);
    return 0;
  }

  // Draws the piece at depth n into Pic_Imagen the way the shuffle does.
  void Dibuja(Integer n) {
    if (G.Ajustes.TipoPieza == kRectangulos) {
      MuestraPieza(*v, v->Pic_Imagen, n);
      return;
    }
    EnmascaraPieza(*v, n);
    MuestraPieza(*v, v->Pic_Imagen, n);
  }

  // Pic_Imagen and the screen redrawn from the table, as a restored session is drawn.
  void Redibuja() {
    G.Tablero.RecuperandoSesion = true;
    Barajar(*v);
    G.Tablero.RecuperandoSesion = false;
  }

  void TodasEnCasa() {
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
      G.Tablero.Pieza[k].X = G.Tablero.Pieza[k].XOrigen;
      G.Tablero.Pieza[k].Y = G.Tablero.Pieza[k].YOrigen;
    }
  }

  vx::Color Fondo() const { return static_cast<vx::Color>(G.Tablas.Colores[G.Ajustes.ColorFondo]); }

  std::unique_ptr<Volderix> v;
};
