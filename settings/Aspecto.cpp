// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog's look: font, panels and the shape buttons.
#include "settings/Aspecto.h"

#include "platform/media/Fonts.h"

const vx::Font& FuenteDialogo(bool negrita) { return vx::EmbeddedFont(11, negrita); }

vx::PictureBox* NuevoPanel(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto,
                           vx::Color fondo) {
  auto* p = new vx::PictureBox(padre);
  p->setObjectName(nombre);
  p->moveTo(x, y);
  p->setSize(ancho, alto);
  vx::Canvas& c = p->canvas();
  c.backColor = fondo;
  c.font = &FuenteDialogo();
  c.cls();
  return p;
}

void DibujaForma(vx::PictureBox& boton, const vx::Surface& tira, int i) {
  vx::Canvas& c = boton.canvas();
  c.cls();
  c.bitBlt(2, 4, kAnchoForma, kAltoForma, tira, FormaX(i), 1);
  // A shape the picture does not allow is drawn through a grey screen.
  if (!boton.isEnabled())
    for (int y = 0; y < c.height(); ++y)
      for (int x = (y & 1); x < c.width(); x += 2) c.setPixel(x, y, vx::kFaceGrey);
  boton.refresh();
}
