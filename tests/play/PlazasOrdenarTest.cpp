// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The arrange's places against every board the game can lay out: each loose piece, however many there
// are, is set down with its whole box (tabs included) on the work area.
#include <gtest/gtest.h>

#include <string>

#include "buttons/Botones.h"
#include "pieces/Cortado.h"
#include "pieces/Medidas.h"
#include "play/PlazasOrdenar.h"
#include "play/Vista.h"
#include "tests/pieces/Puzzle.h"

namespace {

class PlazasOrdenarTest : public Puzzle {
 protected:
  // The work area, the bar and the pieces of a w × h picture cut n × n in the family, on a screen.
  MedidasOrdenar Mide(int anchoPantalla, int altoPantalla, int w, int h, int n, int tipo) {
    G.Entorno.AnchoPantalla = static_cast<Integer>(anchoPantalla);
    G.Entorno.AltoPantalla = static_cast<Integer>(altoPantalla);
    v->Pic_Origin = vx::Canvas(w, h);
    G.Ajustes.PiezasLado = static_cast<Integer>(n);
    G.Ajustes.TipoPieza = static_cast<Integer>(tipo);
    EXPECT_TRUE(MidePuzzle(v->Pic_Origin));
    CalculaMargenes();
    DisponeVista(*v);
    DibujaBotonesSiempre(*v);
    return {v->Pic_Trabajo->width(), v->Pic_Trabajo->height(), v->Pic_BotonesSiempre->width(),
            G.Tablero.AnchoPieza,    G.Tablero.AltoPieza,      G.Tablero.MargenX,
            G.Tablero.MargenY};
  }
};

TEST_F(PlazasOrdenarTest, EveryLoosePieceLandsWhollyInsideTheWorkArea) {
  G.Ajustes.BotonSiempre.fill(true);  // the widest bar, two columns on the lowest screens
  const struct { int ancho, alto; } pantallas[] = {{800, 600}, {1024, 768}, {2560, 1440}, {3840, 2160}};
  // The admitted pictures' extremes of size and of shape, and the one the fault was seen with.
  const struct {
    int ancho, alto;
  } imagenes[] = {{320, 240}, {800, 600}, {1024, 768}, {1024, 240}, {320, 768}};
  for (const auto& pantalla : pantallas)
    for (const auto& imagen : imagenes)
      for (int n = 3; n <= 20; ++n)
        for (int tipo = 0; tipo <= 5; ++tipo) {
          const MedidasOrdenar m = Mide(pantalla.ancho, pantalla.alto, imagen.ancho, imagen.alto, n, tipo);
          const int AT = m.anchoPieza + 2 * m.margenX, HT = m.altoPieza + 2 * m.margenY;
          for (int sueltas = 1; sueltas <= G.Ajustes.NroPiezas; ++sueltas) {
            const auto plazas = PlazasOrdenar(m, sueltas);
            ASSERT_EQ(static_cast<int>(plazas.size()), sueltas);
            for (int i = 0; i < sueltas; ++i) {
              const Long izq = plazas[i].first - m.margenX, arr = plazas[i].second - m.margenY;
              if (izq < 0 || arr < 0 || izq + AT > m.ancho || arr + HT > m.alto) {
                FAIL() << "screen " << pantalla.ancho << "x" << pantalla.alto << ", picture " << imagen.ancho
                       << "x" << imagen.alto << ", " << n << "x" << n << " family " << tipo << ": of "
                       << sueltas << " loose pieces, piece " << i << " goes to the box at (" << izq << ", "
                       << arr << ") of " << AT << "x" << HT << " on a work area of " << m.ancho << "x"
                       << m.alto;
              }
            }
          }
        }
}

}  // namespace
