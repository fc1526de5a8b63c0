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
  const bool libreX = x - G.MargenX > G.AnchoPuzzle || x + G.AnchoPieza + G.MargenX < G.AnchoPuzzle;
  const bool libreY = y - G.MargenY > G.AltoPuzzle || y + G.AltoPieza + G.MargenY < G.AltoPuzzle;
  return !(libreX && libreY);
}

// The corner under the always-visible button bar, which a thrown piece keeps clear of.
bool BajoBotones(const Volderix& v, Long x, Long y) {
  const vx::PictureBox& botones = *v.Pic_BotonesSiempre;
  return v.Pic_Trabajo->canvas().width() - botones.width() - G.AnchoPieza / 2.0 < x &&
         botones.height() + v.BarraVer->value() - G.AltoPieza / 2.0 > y;
}

// Where the random throws keep failing, the first place of a half-piece grid that is clear of the
// border lines (and, where one is, of the bar's corner too).
bool SitioDeReserva(const Volderix& v, Long& x, Long& y) {
  const vx::Canvas& trabajo = v.Pic_Trabajo->canvas();
  const Long pasoX = std::max<Long>(1, G.AnchoPieza / 2), pasoY = std::max<Long>(1, G.AltoPieza / 2);
  for (bool evitaBotones : {true, false})
    for (Long cy = 1; cy + G.AltoPieza <= trabajo.height(); cy += pasoY)
      for (Long cx = 1; cx + G.AnchoPieza <= trabajo.width(); cx += pasoX)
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
  Long x = G.AnchoPuzzle, y = p.Y;
  for (int tirada = 0; CruzaBorde(x, y); ++tirada) {
    if (tirada == kTiradas) {
      SitioDeReserva(v, x, y);
      break;
    }
    x = static_cast<Long>(vx::Rnd() * (trabajo.width() - G.AnchoPieza) + 1);
    y = static_cast<Long>(vx::Rnd() * (trabajo.height() - G.AltoPieza) + 1);
    if (BajoBotones(v, x, y))
      x = Redondea(v.BarraHor->value() + v.Pic_BotonesSiempre->left() - G.AnchoPieza / 2.0);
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
  if (!G.RecuperandoSesion && (trabajo.width() < G.AnchoPuzzle || trabajo.height() < G.AltoPuzzle)) return;
  trabajo.cls();
  v.Pic_Imagen.clearPicture();
  v.Pic_Imagen.cls();
  const vx::Color contraste = static_cast<vx::Color>(G.ColorContraste);
  v.Pic_Imagen.box(-1, -1, G.AnchoPuzzle, G.AltoPuzzle, contraste);
  trabajo.box(-1, -1, G.AnchoPuzzle, G.AltoPuzzle, contraste);

  if (!G.RecuperandoSesion) {
    G.ImagenRestaurada = kFalse;
    vx::Randomize();
    for (int pasada = 0; pasada < 4; ++pasada)
      for (int i = 0; i < G.NroPiezas; ++i)
        PiezaPrioritaria(static_cast<Integer>(G.NroPiezas * vx::Rnd()) + 1);
  }

  // Bottom of the stack first, so that each piece lands over the ones below it.
  for (Integer k = G.NroPiezas; k >= 1; --k) {
    DatosPieza* pieza = PiezaEn(k);
    if (!pieza) continue;
    DatosPieza& p = *pieza;
    if (!G.RecuperandoSesion) EligeSitio(v, p);
    const vx::Rect caja = CajaPieza(p);
    const int x = caja.left, y = caja.top, AT = caja.width(), HT = caja.height();
    if (G.TipoPieza == kRectangulos) {
      MuestraPieza(v, v.Pic_Imagen, k);
    } else {
      EnmascaraPieza(v, k);
      v.Pic_Imagen.bitBlt(x, y, AT, HT, v.Pic_PiezaMascara, 0, 0, Rop::And);
      v.Pic_Imagen.bitBlt(x, y, AT, HT, v.Pic_PiezaImagen, 0, 0, Rop::Xor);
    }
    trabajo.bitBlt(x, y, AT, HT, v.Pic_Imagen, x, y);
    // A restored session is on the screen at once; only a new game is dealt piece by piece.
    if (!G.RecuperandoSesion) RetardoVelocidad(10);
  }

  if (!G.RecuperandoSesion) {
    G.PartidaValida = kTrue;
    ReiniciaCrono(v);
    v.Pic_Cronome->canvas().cls();  // the time and the segments go; ArrancaCrono draws the segments again
    ArrancaCrono(v);
  }
  RecuentaColocadas(v);
}
