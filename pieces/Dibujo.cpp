// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing pieces with transparency: mask and image of a piece, composition, stacking order.
#include "pieces/Dibujo.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/FamiliasPieza.h"
#include "core/Redondeo.h"
#include "core/Tablero.h"
#include "core/Volderix.h"
#include "pieces/Plantillas.h"

using vx::kBlack;
using vx::Rop;

namespace {

const vx::Surface& Fuente(Volderix& v) {
  return G.Tablero.MostrarColocadas ? v.Pic_PiezaColor : v.Pic_Bitmap;
}

// A template side on the border of the puzzle becomes straight: the line closes it, and the fills
// take in the hole or the hollow shoulders that the neighbouring piece would have filled.
void EnderezaBordes(vx::Surface& m, bool izq, bool der, bool arr, bool aba) {
  const double W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza, mx = G.Tablero.MargenX,
               my = G.Tablero.MargenY;
  if (izq) {
    m.line(mx, my, mx, H + my, kBlack);
    RellenaHueco(m, mx + 1, 0.22 * H + my);
    RellenaHueco(m, 0.09 * H + mx, 0.5 * H + my);
    RellenaHueco(m, mx + 1, 0.78 * H + my);
  }
  if (der) {
    m.line(W + mx - 1, my, W + mx - 1, H + my, kBlack);
    RellenaHueco(m, W + mx - 2, 0.22 * H + my);
    RellenaHueco(m, W + mx - 0.09 * H, 0.5 * H + my);
    RellenaHueco(m, W + mx - 2, 0.78 * H + my);
  }
  if (arr) {
    m.line(mx, my, W + mx, my, kBlack);
    RellenaHueco(m, 0.22 * W + mx, my + 1);
    RellenaHueco(m, 0.5 * W + mx, 0.09 * W + my);
    RellenaHueco(m, 0.78 * W + mx, my + 1);
  }
  if (aba) {
    m.line(mx, H + my - 1, W + mx, H + my - 1, kBlack);
    RellenaHueco(m, 0.22 * W + mx, H + my - 2);
    RellenaHueco(m, 0.5 * W + mx, H + my - 0.09 * W);
    RellenaHueco(m, 0.78 * W + mx, H + my - 2);
  }
}

// The straightening leaves small white pockets where cut-off arcs met the holes and shoulders of a
// border side; everything white that is neither outside the piece nor in one of its holes is inside.
void TapaBolsas(vx::Surface& m, bool plantillaB, bool izq, bool der, bool arr, bool aba) {
  constexpr vx::Color kMarca = 0x808080;
  const double W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza, mx = G.Tablero.MargenX,
               my = G.Tablero.MargenY;
  const int AT = G.Tablero.AnchoPiezaTotal, HT = G.Tablero.AltoPiezaTotal;
  for (auto [x, y] : {std::pair{0, 0}, {AT - 1, 0}, {0, HT - 1}, {AT - 1, HT - 1}})
    if (m.pixel(x, y) == vx::kWhite) m.floodFillSurface(x, y, vx::kWhite, kMarca);
  auto agujero = [&](bool borde, double x, double y) {
    const int px = Redondea(x), py = Redondea(y);
    if (!borde && m.pixel(px, py) == vx::kWhite) m.floodFillSurface(px, py, vx::kWhite, kMarca);
  };
  if (plantillaB) {
    agujero(arr, mx + 0.5 * W, my + 0.09 * W);
    agujero(aba, mx + 0.5 * W, my + H - 0.09 * W - G.Tablero.CorreccionY);
  } else {
    agujero(izq, mx + 0.09 * H, my + 0.5 * H);
    agujero(der, mx + W - 0.09 * H - G.Tablero.CorreccionX, my + 0.5 * H);
  }
  for (int y = 0; y < HT; ++y) {
    std::uint32_t* fila = m.row(y);
    for (int x = 0; x < AT; ++x) {
      const std::uint32_t c = fila[x] & 0xFFFFFF;
      if (c == vx::kWhite)
        fila[x] = vx::Surface::kOpaque | vx::kBlack;
      else if (c == kMarca)
        fila[x] = vx::Surface::kOpaque | vx::kWhite;
    }
  }
}

void EnmascaraIrregular(Volderix& v, const DatosPieza& p) {
  const Long W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza, AT = G.Tablero.AnchoPiezaTotal,
             HT = G.Tablero.AltoPiezaTotal;
  const Long pr = Redondea(static_cast<double>(p.YOrigen) / H) % 2;
  const Long pc = Redondea(static_cast<double>(p.XOrigen) / W) % 2;
  const Long t = pc != pr ? AT : 0;
  const Long a = p.XOrigen == 0 ? G.Tablero.MargenX : 0;
  const Long e = p.XOrigen + W == G.Tablero.AnchoPuzzle ? G.Tablero.MargenX : 0;
  const Long b = p.YOrigen == 0 ? G.Tablero.MargenY : 0;
  const Long d = p.YOrigen + H == G.Tablero.AltoPuzzle ? G.Tablero.MargenY : 0;

  vx::Surface& m = v.Pic_PiezaMascara;
  if (!(a || b || d || e)) {
    m.bitBlt(0, 0, AT, HT, v.Pic_Temporal, t, 0);
  } else {
    // A border piece's mask depends only on its template and its border sides: made once per cut.
    vx::Surface& guardada =
        G.Dibujo.MascarasBorde[(t != 0) * 16 + (a != 0) * 8 + (e != 0) * 4 + (b != 0) * 2 + (d != 0)];
    if (guardada.width() != AT || guardada.height() != HT) {
      guardada = vx::Surface(AT, HT, vx::kWhite);
      // Knobs that would stick out of the puzzle stay in the white margins and so are cut off.
      guardada.bitBlt(a, b, AT - a - e, HT - b - d, v.Pic_Temporal, t + a, b);
      EnderezaBordes(guardada, a != 0, e != 0, b != 0, d != 0);
      TapaBolsas(guardada, t != 0, a != 0, e != 0, b != 0, d != 0);
    }
    m.bitBlt(0, 0, AT, HT, guardada, 0, 0);
  }

  const vx::Rect origen = CajaOrigen(p);
  v.Pic_PiezaImagen.bitBlt(0, 0, AT, HT, Fuente(v), origen.left, origen.top);
  v.Pic_PiezaImagen.bitBlt(0, 0, AT, HT, m, 0, 0, Rop::AndNot);
}

}  // namespace

void EnmascaraPieza(Volderix& v, Integer n) {
  const DatosPieza* p = PiezaEn(n);
  if (!p || G.Tablero.AnchoPieza <= 0 || G.Tablero.AltoPieza <= 0) return;
  if (G.Ajustes.TipoPieza == kIrregulares) {
    EnmascaraIrregular(v, *p);
    return;
  }
  if (!DosPiezasPorCelda(G.Ajustes.TipoPieza)) return;
  const int W = G.Tablero.AnchoPieza, H = G.Tablero.AltoPieza;
  // Pic_Mascara is white with the inner shapes black: a frame's mask is its inverse.
  const bool interior = G.Tablero.Orden[n] > G.Ajustes.NroPiezas / 2;
  v.Pic_PiezaMascara.bitBlt(0, 0, W, H, v.Pic_Mascara, p->XOrigen, p->YOrigen,
                            interior ? Rop::Copy : Rop::NotCopy);
  v.Pic_PiezaImagen.bitBlt(0, 0, W, H, Fuente(v), p->XOrigen, p->YOrigen);
  v.Pic_PiezaImagen.bitBlt(0, 0, W, H, v.Pic_PiezaMascara, 0, 0, Rop::AndNot);
}

void MuestraPieza(Volderix& v, vx::Surface& destino, Integer n) {
  const DatosPieza* p = PiezaEn(n);
  if (!p) return;
  const vx::Rect caja = CajaPieza(*p);
  const int x = caja.left, y = caja.top;
  if (G.Ajustes.TipoPieza == kRectangulos) {
    destino.bitBlt(x, y, G.Tablero.AnchoPieza, G.Tablero.AltoPieza, Fuente(v), p->XOrigen, p->YOrigen);
    return;
  }
  const int AT = caja.width(), HT = caja.height();
  // The background always comes from the back buffer, whichever surface receives the piece. In one
  // pass where the whole box lies on both; the scratch buffer is only needed at the edges.
  if (destino.maskedBlt(x, y, AT, HT, v.Pic_Imagen, v.Pic_PiezaMascara, v.Pic_PiezaImagen)) return;
  v.Pic_PiezaFinal.bitBlt(0, 0, AT, HT, v.Pic_Imagen, x, y);
  v.Pic_PiezaFinal.bitBlt(0, 0, AT, HT, v.Pic_PiezaMascara, 0, 0, Rop::And);
  v.Pic_PiezaFinal.bitBlt(0, 0, AT, HT, v.Pic_PiezaImagen, 0, 0, Rop::Xor);
  destino.bitBlt(x, y, AT, HT, v.Pic_PiezaFinal, 0, 0);
}

void PiezaPrioritaria(Integer n) {
  if (!EsProfundidad(n)) return;
  const Integer t = G.Tablero.Orden[n];
  for (int i = n; i >= 2; --i) G.Tablero.Orden[i] = G.Tablero.Orden[i - 1];
  G.Tablero.Orden[1] = t;
}

void RestauraBitmap(Volderix& v) {
  G.Tablero.ImagenRestaurada = kTrue;
  v.Pic_Imagen.bitBlt(0, 0, G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle, v.Pic_Origin, 0, 0);
  vx::Canvas& trabajo = v.Pic_Trabajo->canvas();
  trabajo.bitBlt(0, 0, v.Pic_Imagen.width(), v.Pic_Imagen.height(), v.Pic_Imagen, 0, 0);
}
