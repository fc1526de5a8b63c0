// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Barajar: a new game throws every piece to a random place; a restored session redraws them in place.
#include "play/Barajar.h"

#include <algorithm>

#include "core/FamiliasPieza.h"
#include "core/Redondeo.h"
#include "core/Tablero.h"
#include "core/Volderix.h"
#include "pieces/Dibujo.h"
#include "platform/services/Random.h"
#include "play/Colocacion.h"
#include "play/Crono.h"
#include "support/PuzzBas.h"

using vx::Rop;

namespace {

// A box that crosses the right or the bottom border line of the puzzle area, over its whole length.
bool CruzaBorde(Long x, Long y) {
  const bool libreX = x - G.Tablero.MargenX > G.Tablero.AnchoPuzzle ||
                      x + G.Tablero.AnchoPieza + G.Tablero.MargenX < G.Tablero.AnchoPuzzle;
  const bool libreY = y - G.Tablero.MargenY > G.Tablero.AltoPuzzle ||
                      y + G.Tablero.AltoPieza + G.Tablero.MargenY < G.Tablero.AltoPuzzle;
  return !(libreX && libreY);
}

// The corner under the always-visible button bar, which a thrown piece keeps clear of.
bool BajoBotones(const Volderix& v, Long x, Long y) {
  const vx::PictureBox& botones = *v.Pic_BotonesSiempre;
  return v.Pic_Trabajo->canvas().width() - botones.width() - G.Tablero.AnchoPieza / 2.0 < x &&
         botones.height() + v.BarraVer->value() - G.Tablero.AltoPieza / 2.0 > y;
}

// Where the random throws keep failing, the first place of a half-piece grid that is clear of the
// border lines (and, where one is, of the bar's corner too).
bool SitioDeReserva(const Volderix& v, Long& x, Long& y) {
  const vx::Canvas& trabajo = v.Pic_Trabajo->canvas();
  const Long pasoX = std::max<Long>(1, G.Tablero.AnchoPieza / 2),
             pasoY = std::max<Long>(1, G.Tablero.AltoPieza / 2);
  for (bool evitaBotones : {true, false})
    for (Long cy = 1; cy + G.Tablero.AltoPieza <= trabajo.height(); cy += pasoY)
      for (Long cx = 1; cx + G.Tablero.AnchoPieza <= trabajo.width(); cx += pasoX)
        if (!CruzaBorde(cx, cy) && !(evitaBotones && BajoBotones(v, cx, cy))) {
          x = cx;
          y = cy;
          return true;
        }
  return false;
}

void EligeSitio(Volderix& v, DatosPieza& p) {
  // Far more throws than any real layout needs; past them the search would only spin.
  constexpr int kTiradas = 10000;
  const vx::Canvas& trabajo = v.Pic_Trabajo->canvas();
  Long x = G.Tablero.AnchoPuzzle, y = p.Y;
  for (int tirada = 0; CruzaBorde(x, y); ++tirada) {
    if (tirada == kTiradas) {
      SitioDeReserva(v, x, y);
      break;
    }
    x = static_cast<Long>(vx::Rnd() * (trabajo.width() - G.Tablero.AnchoPieza) + 1);
    y = static_cast<Long>(vx::Rnd() * (trabajo.height() - G.Tablero.AltoPieza) + 1);
    if (BajoBotones(v, x, y))
      x = Redondea(v.BarraHor->value() + v.Pic_BotonesSiempre->left() - G.Tablero.AnchoPieza / 2.0);
  }
  p.X = x;
  p.Y = y;
}

}  // namespace

void Barajar(Volderix& v) {
  if (!HayPiezas()) return;
  vx::Canvas& trabajo = v.Pic_Trabajo->canvas();
  // The random places are looked for on a work area laid out for this puzzle; on a smaller one the
  // search might never end.
  if (!G.Tablero.RecuperandoSesion &&
      (trabajo.width() < G.Tablero.AnchoPuzzle || trabajo.height() < G.Tablero.AltoPuzzle))
    return;
  trabajo.cls();
  v.Pic_Imagen.clearPicture();
  v.Pic_Imagen.cls();
  const vx::Color contraste = static_cast<vx::Color>(G.Tablero.ColorContraste);
  v.Pic_Imagen.box(-1, -1, G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle, contraste);
  trabajo.box(-1, -1, G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle, contraste);

  if (!G.Tablero.RecuperandoSesion) {
    G.Tablero.ImagenRestaurada = kFalse;
    vx::Randomize();
    for (int pasada = 0; pasada < 4; ++pasada)
      for (int i = 0; i < G.Ajustes.NroPiezas; ++i)
        PiezaPrioritaria(static_cast<Integer>(G.Ajustes.NroPiezas * vx::Rnd()) + 1);
  }

  // Bottom of the stack first, so that each piece lands over the ones below it.
  for (Integer k = G.Ajustes.NroPiezas; k >= 1; --k) {
    DatosPieza* pieza = PiezaEn(k);
    if (!pieza) continue;
    DatosPieza& p = *pieza;
    if (!G.Tablero.RecuperandoSesion) EligeSitio(v, p);
    const vx::Rect caja = CajaPieza(p);
    const int x = caja.left, y = caja.top, AT = caja.width(), HT = caja.height();
    if (G.Ajustes.TipoPieza == kRectangulos) {
      MuestraPieza(v, v.Pic_Imagen, k);
    } else {
      EnmascaraPieza(v, k);
      v.Pic_Imagen.bitBlt(x, y, AT, HT, v.Pic_PiezaMascara, 0, 0, Rop::And);
      v.Pic_Imagen.bitBlt(x, y, AT, HT, v.Pic_PiezaImagen, 0, 0, Rop::Xor);
    }
    trabajo.bitBlt(x, y, AT, HT, v.Pic_Imagen, x, y);
    // A restored session is on the screen at once; only a new game is dealt piece by piece.
    if (!G.Tablero.RecuperandoSesion) RetardoVelocidad(10);
  }

  if (!G.Tablero.RecuperandoSesion) {
    G.Tablero.PartidaValida = kTrue;
    ReiniciaCrono(v);
    v.Pic_Cronome->canvas().cls();  // the time and the segments go; ArrancaCrono draws the segments again
    ArrancaCrono(v);
    MuestraTiempo(v);  // the new game's 0:00:00 at once
  }
  RecuentaColocadas(v);
}
