// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dropping a piece: near enough to its home it is pulled onto it; elsewhere it is kept half in view
// and clear of the button bar. The last piece home completes the game.
#include "play/Colocacion.h"

#include "core/Autoguardado.h"
#include "core/FamiliasPieza.h"
#include "core/Redondeo.h"
#include "core/Tablero.h"
#include "core/Volderix.h"
#include "dialogs/Mensajes.h"
#include "pieces/Dibujo.h"
#include "play/Arrastre.h"
#include "play/Avisos.h"
#include "play/Crono.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

using namespace vx;

namespace {

// At least half of the cell stays in view, and out from under the always-visible bar; each
// correction sees the ones before it.
void RecuperaEnVista(Volderix& v, DatosPieza& p) {
  const double hv = v.BarraHor->value(), vv = v.BarraVer->value();
  const double medioAncho = G.Tablero.AnchoPieza / 2.0, medioAlto = G.Tablero.AltoPieza / 2.0;
  const PictureBox& barra = *v.Pic_BotonesSiempre;
  if (barra.left() + hv - medioAncho < p.X && barra.height() + vv - G.Tablero.AltoPieza > p.Y)
    p.X = Redondea(barra.left() + hv - medioAncho);
  if (vv - medioAlto > p.Y) p.Y = Redondea(vv - medioAlto);
  if (v.BarraHor->top() + vv - medioAlto < p.Y) p.Y = Redondea(v.BarraHor->top() + vv - medioAlto);
  if (hv - medioAncho > p.X) p.X = Redondea(hv - medioAncho);
  if (v.BarraVer->left() + hv - medioAncho < p.X) p.X = Redondea(v.BarraVer->left() + hv - medioAncho);
}

void Completa(Volderix& v) {
  ParaCrono(v);
  RestauraBitmap(v);
  // One completed game is one record: moving a piece out and back does not record it again. The
  // flag is kept in the session file, and the next shuffle or cut sets it again. The record is due
  // from now on, so that an ending while the message is open still writes it.
  if (G.Tablero.PartidaValida != kFalse) {
    G.Tablero.PartidaPendiente = true;
    G.Tablero.PartidaValida = kFalse;
  }
  MuestraMensaje("VOLDERIX", "Ha conseguido resolver el puzzle", 1, 1);
  DaAviso(v, {QueAviso::Resuelto});
}

void Suelta(Volderix& v) {
  DatosPieza* suelta = PiezaEn(1);
  if (!suelta) return;
  DatosPieza& p = *suelta;
  Canvas& trabajo = v.Pic_Trabajo->canvas();

  Region comun;
  comun.combine(G.Arrastre.Region4, Region(RectanguloAtraccion(p.X, p.Y)), Region::Op::And);
  if (!comun.empty()) {
    const Rect caja = CajaPieza(p);
    trabajo.bitBlt(caja.left, caja.top, caja.width(), caja.height(), v.Pic_Imagen, caja.left, caja.top);
    p.X = p.XOrigen;
    p.Y = p.YOrigen;
  }
  if (EnCasa(p)) {
    TocaSonido(kSonidoEnCasa);
  } else {
    TocaSonido(kSonidoDeja);
    const Rect soltada = CajaPieza(p);
    RecuperaEnVista(v, p);
    // A piece pulled back would leave its picture at the drop place, to be seen after a scroll.
    if (!(CajaPieza(p) == soltada))
      trabajo.bitBlt(soltada.left, soltada.top, soltada.width(), soltada.height(), v.Pic_Imagen, soltada.left,
                     soltada.top);
  }

  // Events run inside the sounds may have drawn other pieces with the one-piece buffers.
  if (G.Ajustes.TipoPieza != kRectangulos) EnmascaraPieza(v, 1);
  MuestraPieza(v, trabajo, 1);
  MuestraPieza(v, v.Pic_Imagen, 1);
  RecuentaColocadas(v);
  if (G.Tablero.PiezasColocadas == G.Ajustes.NroPiezas) Completa(v);
}

}  // namespace

void SueltaPieza(Volderix& v) {
  AlcanzaPieza(v);
  if (G.Arrastre.Arrastrando && !G.Tablero.ModoResolver) {
    G.Arrastre.Soltando = true;
    Suelta(v);
    AnotaCambio();  // the session file no longer matches the board
  }
  G.Arrastre.Arrastrando = false;
  G.Arrastre.Soltando = false;
  G.Arrastre.PorTeclado = false;
}

void Pic_Trabajo_MouseUp(Volderix& v, int /*button*/, int /*shift*/, Single X, Single Y) {
  SueltaPieza(v);
  Pic_Trabajo_MouseMove(v, 0, 0, X, Y);
}

Integer CuentaColocadas() {
  Integer colocadas = 0;
  for (int k = 1; EsPieza(k); ++k)
    if (EnCasa(G.Tablero.Pieza[k])) ++colocadas;
  return colocadas;
}

void RecuentaColocadas(Volderix& v) {
  G.Tablero.PiezasColocadas = CuentaColocadas();
  DaAviso(v, {QueAviso::Colocadas});
}

bool TomaPartidaPendiente() {
  const bool pendiente = G.Tablero.PartidaPendiente;
  G.Tablero.PartidaPendiente = false;
  return pendiente;
}
