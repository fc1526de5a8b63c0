// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The attraction demonstration: a small piece let go near its place and pulled in, as far as the
// attraction factor reaches.
#include "settings/Aspecto.h"
#include "settings/FormAbrirFic.h"
#include "settings/ReglasAjustes.h"
#include "support/PuzzBas.h"

void AbrirFic::DibujaCuadriculaPrueba() {
  vx::Canvas& c = Pic_Prueba->canvas();
  c.cls();
  c.box(4, 4, 128, 82, vx::kBlack);
  for (int x : {35, 66, 97}) c.line(x, 4, x, 83, vx::kBlack);
  for (int y : {30, 56}) c.line(4, y, 129, y, vx::kBlack);
  c.boxFilled(98, 5, 127, 29, vx::kFaceGrey);  // the piece's place
  Pic_Prueba->refresh();
  Pic_PruebaPeq->moveTo(97, 4);
}

void AbrirFic::Bot_Prueba_Click() {
  vx::PictureBox& pieza = *Pic_PruebaPeq;
  pieza.moveTo(56, 45);
  const int d = DistanciaAtraccion(G.Ajustes.FactorPegado);
  for (int i = 1; i <= d + 15; ++i) {
    Pic_Prueba->refresh();
    pieza.moveTo(56 + i, 45 - i);
    Espera(4);
  }
  for (int k = 0; k < 6; ++k) {
    pieza.hide();
    Pic_Prueba->refresh();
    Espera(15);
    pieza.show();
    Pic_Prueba->refresh();
    Espera(12);
  }
  for (int i = d + 1; i <= 26; ++i) pieza.moveTo(71 + i, 30 - i);
  vx::FlushDrawing();
}
