// Test fixture: the game window with a varied picture cut into a puzzle, and helpers to read it back.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/Constantes.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "pieces/Cortado.h"
#include "pieces/Dibujo.h"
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

class Puzzle : public ::testing::Test {
 protected:
  void SetUp() override {
    G = EstadoJuego{};
    LlenaTablasConstantes();
    G.AnchoPantalla = 1024;
    G.AltoPantalla = 768;
    G.ColorFondo = 3;
    G.FactorPegado = 50;
    G.Velocidad = 100;
    G.Sonido = 2;
    vx::FixRandomSeedForTesting(true, 1234);
    v = std::make_unique<Volderix>();
  }
  void TearDown() override {
    v.reset();
    vx::FixRandomSeedForTesting(false);
  }

  // Cuts a picture of w × h into n × n pieces of the family.
  void Corta(int w, int h, int n, int tipo) {
    v->Pic_Origin = vx::Canvas(w, h);
    PintaPrueba(v->Pic_Origin);
    G.PiezasLado = static_cast<Integer>(n);
    G.TipoPieza = static_cast<Integer>(tipo);
    G.Dobles = tipo >= 2 ? 1 : 0;
    PreparaBitmap(*v);
  }

  // The stacking depth that holds piece k.
  Integer Profundidad(int k) const {
    for (int i = 1; i <= G.NroPiezas; ++i)
      if (G.Orden[i] == k) return static_cast<Integer>(i);
    return 0;
  }

  // Draws the piece at depth n into Pic_Imagen the way the shuffle does.
  void Dibuja(Integer n) {
    if (G.TipoPieza == 0) {
      MuestraPieza(*v, v->Pic_Imagen, n);
      return;
    }
    EnmascaraPieza(*v, n);
    MuestraPieza(*v, v->Pic_Imagen, n);
  }

  void TodasEnCasa() {
    for (int k = 1; k <= G.NroPiezas; ++k) {
      G.Pieza[k].X = G.Pieza[k].XOrigen;
      G.Pieza[k].Y = G.Pieza[k].YOrigen;
    }
  }

  vx::Color Fondo() const { return static_cast<vx::Color>(G.Colores[G.ColorFondo]); }

  std::unique_ptr<Volderix> v;
};
