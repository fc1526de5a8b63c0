// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The inverted drag outline of a floating window on the work area.
#include "play/Marco.h"

#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "platform/raster/Region.h"
#include "platform/services/Format.h"

using namespace vx;

void DibujaMarco(Volderix& v, int x, int y, int ancho, int alto, const Rect& tapado) {
  Canvas& lienzo = v.Pic_Trabajo->canvas();
  // The window covers its own place; an outline drawn there would stay in the canvas unseen and
  // show up once the window has moved away.
  Region visible;
  visible.combine(Region(lienzo.bounds()), Region(tapado), Region::Op::Diff);
  lienzo.selectClip(&visible);
  lienzo.box(x, y, x + ancho - 1, y + alto - 1, static_cast<Color>(G.Tablero.ColorContraste));
  lienzo.selectClip(nullptr);
}

Integer CalculaLimiteX(const Volderix& v, int ancho, Integer marcoY) {
  const int hv = v.BarraHor->value(), vv = v.BarraVer->value();
  Integer limite = CInt(v.BarraVer->left() - ancho + hv);
  if (vv + v.Pic_BotonesSiempre->height() > marcoY) limite = CInt(limite - v.Pic_BotonesSiempre->width());
  return limite;
}
