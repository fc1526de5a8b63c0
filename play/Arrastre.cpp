// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dragging pieces: the topmost piece under the pointer is lifted out of the back buffer and follows
// the pointer; each step paints it opaque at its new box and restores only what it uncovered.
#include "play/Arrastre.h"

#include <cmath>

#include "core/FamiliasPieza.h"
#include "core/NumerosComando.h"
#include "core/Tablero.h"
#include "core/Volderix.h"
#include "pieces/Dibujo.h"
#include "platform/services/Format.h"
#include "play/Avisos.h"
#include "play/Crono.h"
#include "play/Teclado.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

using namespace vx;

namespace {

// The border lines of the puzzle area as the shuffle draws them, wherever they pass under the box.
// Both lines are drawn up to and with the corner they share.
void RestauraBordes(Volderix& v, const Rect& caja) {
  const Rect vertical{G.Tablero.AnchoPuzzle, -1, G.Tablero.AnchoPuzzle + 1, G.Tablero.AltoPuzzle + 1};
  const Rect horizontal{-1, G.Tablero.AltoPuzzle, G.Tablero.AnchoPuzzle + 1, G.Tablero.AltoPuzzle + 1};
  const Color contraste = static_cast<Color>(G.Tablero.ColorContraste);
  for (const Rect& linea : {vertical, horizontal}) {
    const Rect tramo = linea.intersected(caja);
    if (!tramo.empty()) v.Pic_Imagen.fillRect(tramo, contraste);
  }
}

// One large change back or forward, not beyond the bar's ends; the bar's change handler scrolls.
void Retrocede(ScrollBar& barra) {
  int paso = barra.largeChange();
  if (barra.value() - paso < 0) paso = barra.value();
  barra.setValue(barra.value() - paso);
}

void Avanza(ScrollBar& barra) {
  int paso = barra.largeChange();
  if (barra.value() + paso > barra.max()) paso = barra.max() - barra.value();
  barra.setValue(barra.value() + paso);
}

// While dragging, a pointer on the first visible row or column, or past the last, scrolls the view.
void DesplazaVista(Volderix& v, Single X, Single Y) {
  ScrollBar& hor = *v.BarraHor;
  ScrollBar& ver = *v.BarraVer;
  const PictureBox& trabajo = *v.Pic_Trabajo;
  if (Y == ver.value() && Y > 0)
    Retrocede(ver);
  else if (G.Entorno.AltoPantalla - hor.height() + ver.value() < Y && Y < trabajo.height())
    Avanza(ver);
  else if (X == hor.value() && X > 0)
    Retrocede(hor);
  else if (G.Entorno.AnchoPantalla - ver.width() + hor.value() < X && X < trabajo.width())
    Avanza(hor);
}

void PonCursorTrabajo(Volderix& v) {
  if (v.CursorNuevo == v.CursorTrabajo) return;
  switch (v.CursorNuevo) {
    case kCursorEnCasa:
      PonCursor(*v.Pic_Trabajo, kManoVerde);
      break;
    case kCursorFuera:
      PonCursor(*v.Pic_Trabajo, kManoRoja);
      break;
    default:
      v.Pic_Trabajo->setPointer(kPointerDefault);
      break;
  }
  v.CursorTrabajo = v.CursorNuevo;
}

}  // namespace

Rect RectanguloAtraccion(Long p, Long q) {
  const double margen = (100 - G.Ajustes.FactorPegado) / 2.0;
  const Long m = static_cast<Long>(std::floor(margen * (G.Tablero.AnchoPieza / 100.0)));
  const Long n = static_cast<Long>(std::floor(margen * (G.Tablero.AltoPieza / 100.0)));
  G.Arrastre.RectIzquierda = p + m;
  G.Arrastre.RectSuperior = q + n;
  G.Arrastre.RectDerecha = p + G.Tablero.AnchoPieza - m;
  G.Arrastre.RectInferior = q + G.Tablero.AltoPieza - n;
  const Rect r{G.Arrastre.RectIzquierda, G.Arrastre.RectSuperior, G.Arrastre.RectDerecha,
               G.Arrastre.RectInferior};
  return r.empty() ? Rect{} : r;
}

Integer PiezaBajoPuntero(Volderix& v, Long X, Long Y) {
  if (!HayPiezas()) return 0;
  const Long interiores = static_cast<Long>(G.Ajustes.PiezasLado) * G.Ajustes.PiezasLado;
  for (Integer k = 1; k <= G.Ajustes.NroPiezas; ++k) {
    const DatosPieza* p = PiezaEn(k);
    if (!p) continue;
    G.Arrastre.PiezaAux = *p;
    const Rect caja = CajaPieza(*p);
    if (!caja.contains(X, Y)) continue;
    if (G.Ajustes.TipoPieza == kIrregulares) {
      // The knobs reach into the box's margins: only the piece's own mask tells.
      EnmascaraPieza(v, k);
      if (v.Pic_PiezaMascara.pixel(X - caja.left, Y - caja.top) == kBlack) return k;
    } else {
      // The point carried to the piece's home: frames are white in Pic_Mascara, inner shapes black.
      const Color esperado = interiores >= G.Tablero.Orden[k] ? kWhite : kBlack;
      if (v.Pic_Mascara.pixel(X - p->X + p->XOrigen, Y - p->Y + p->YOrigen) == esperado) return k;
    }
  }
  return 0;
}

void RecomponeCaja(Volderix& v, const Rect& caja, Integer desde) {
  Canvas& imagen = v.Pic_Imagen;
  const Region recortada(caja);
  imagen.selectClip(&recortada);
  imagen.fillRect(caja, imagen.backColor);
  RestauraBordes(v, caja);
  for (Integer k = G.Ajustes.NroPiezas; k >= desde; --k) {
    const DatosPieza* p = PiezaEn(k);
    if (!p) continue;
    const Rect otra = CajaPieza(*p);
    if (otra.intersected(caja).empty()) continue;
    if (G.Ajustes.TipoPieza == kRectangulos) {
      MuestraPieza(v, imagen, k);
      continue;
    }
    EnmascaraPieza(v, k);
    imagen.bitBlt(otra.left, otra.top, otra.width(), otra.height(), v.Pic_PiezaMascara, 0, 0, Rop::And);
    imagen.bitBlt(otra.left, otra.top, otra.width(), otra.height(), v.Pic_PiezaImagen, 0, 0, Rop::Xor);
  }
  imagen.selectClip(nullptr);
}

void LevantaPieza(Volderix& v, Long X, Long Y) {
  const DatosPieza* arriba = PiezaEn(1);
  if (!arriba) return;
  G.Arrastre.PiezaAux = *arriba;
  if (G.Ajustes.TipoPieza != kRectangulos) EnmascaraPieza(v, 1);
  MuestraPieza(v, v.Pic_Trabajo->canvas(), 1);

  // Inside the lifted box only, Pic_Imagen becomes what lies under the piece.
  RecomponeCaja(v, CajaPieza(G.Arrastre.PiezaAux), 2);
  // The pieces redrawn above used the one-piece buffers.
  if (G.Ajustes.TipoPieza != kRectangulos) EnmascaraPieza(v, 1);

  G.Arrastre.Region4.set(RectanguloAtraccion(G.Arrastre.PiezaAux.XOrigen, G.Arrastre.PiezaAux.YOrigen));
  G.Arrastre.RatonX = CInt(X);
  G.Arrastre.RatonY = CInt(Y);
  G.Arrastre.Arrastrando = true;
}

namespace {
// The canvas's part of a step: the piece opaque at its new box first, then the uncovered part of
// the old box restored, so that the piece never looks missing.
void DibujaPaso(Volderix& v, const Rect& viejo, const DatosPieza& p) {
  Canvas& trabajo = v.Pic_Trabajo->canvas();
  MuestraPieza(v, trabajo, 1);
  Region destapado;
  destapado.combine(Region(viejo), Region(CajaPieza(p)), Region::Op::Diff);
  if (!destapado.empty()) {
    trabajo.selectClip(&destapado);
    trabajo.bitBlt(viejo.left, viejo.top, viejo.width(), viejo.height(), v.Pic_Imagen, viejo.left, viejo.top);
    trabajo.selectClip(nullptr);
  }
}
}  // namespace

void MuevePieza(Volderix& v, Single X, Single Y) {
  DatosPieza* p = PiezaEn(1);
  if (!p) return;
  const Rect viejo = CajaPieza(*p);
  G.Arrastre.AuxiliarX = viejo.left;
  G.Arrastre.AuxiliarY = viejo.top;
  p->X = CLng(static_cast<double>(X - G.Arrastre.RatonX) + p->X);
  p->Y = CLng(static_cast<double>(Y - G.Arrastre.RatonY) + p->Y);
  // A piece the player drags in its own window is shown by that window: the canvas is drawn once,
  // when it comes down. The commands' moves draw every step.
  if (v.Pic_Trabajo->floating() && G.Arrastre.Arrastrando && !G.Tablero.ModoOrdenar &&
      !G.Tablero.ModoResolver) {
    if (!G.Arrastre.CajaEnLienzo) G.Arrastre.CajaEnLienzo = viejo;
  } else {
    DibujaPaso(v, viejo, *p);
  }
  G.Arrastre.RatonX = CInt(X);
  G.Arrastre.RatonY = CInt(Y);
}

void AlcanzaPieza(Volderix& v) {
  if (G.Arrastre.CajaEnLienzo) {
    const Rect viejo = *G.Arrastre.CajaEnLienzo;
    G.Arrastre.CajaEnLienzo.reset();
    if (const DatosPieza* p = PiezaEn(1)) DibujaPaso(v, viejo, *p);
  }
  v.Pic_Trabajo->endFloat();
}

namespace {
// The dragged piece in a window of its own, which the window system moves: a step then repaints
// only what the piece uncovers, and the canvas catches up when the piece comes down. Where the piece
// cannot be shown by a shape, the canvas shows it at every step as before.
void FlotaPieza(Volderix& v) {
  const DatosPieza* p = PiezaEn(1);
  if (!p) return;
  const Rect caja = CajaPieza(*p);
  const Canvas& trabajo = v.Pic_Trabajo->canvas();
  if (G.Ajustes.TipoPieza == kRectangulos)
    v.Pic_Trabajo->beginFloat(v.Pic_Imagen, caja, trabajo, caja.left, caja.top, nullptr);
  else
    v.Pic_Trabajo->beginFloat(v.Pic_Imagen, caja, v.Pic_PiezaImagen, 0, 0, &v.Pic_PiezaMascara);
}
}  // namespace

void PreparaPulsacion(Volderix& v) {
  // With the placed pieces shown, pressing button 6 again ends that display first.
  if (G.Tablero.MostrarColocadas) DaAviso(v, {QueAviso::FinColocadas});
  if (G.Tablero.ImagenRestaurada) {
    // The whole picture was on show after a completion: the pieces come back.
    G.Tablero.ImagenRestaurada = kFalse;
    v.Pic_Imagen.bitBlt(0, 0, G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle, v.Pic_Bitmap, 0, 0);
    Pic_Trabajo_Paint(v);
  }
}

void CogePieza(Volderix& v, Integer k, Long X, Long Y) {
  if (k > 0) {
    PiezaPrioritaria(k);
    LevantaPieza(v, X, Y);
    TocaSonido(kSonidoLevanta);
    v.Pic_Trabajo->setPointer(kPointerMove);
    v.CursorTrabajo = kCursorFlecha;
    ArrancaCrono(v);
  }
  if (!v.Pic_BotonesDerecho->isHidden()) {
    v.Pic_BotonesDerecho->hide();
    if (k > 0) v.Pic_Trabajo->refresh();
  }
}

void Pic_Trabajo_MouseDown(Volderix& v, int button, int /*shift*/, Single X, Single Y) {
  // A drop still under way (its sound lets events in) is not to be disturbed.
  if (G.Arrastre.Soltando) return;
  // The pointer takes over from the keys: a piece they hold is dropped first, and that press is
  // spent on it (the drop may have finished the puzzle, whose picture the press must not undo).
  if (TerminaTeclado(v)) return;
  if (button != kLeftButton || G.Tablero.ModoResolver || G.Tablero.ModoOrdenar) {
    if (button == kRightButton) DaAviso(v, {QueAviso::BarraDerecha, 0, CLng(X), CLng(Y)});
    return;
  }
  PreparaPulsacion(v);
  const Integer k = PiezaBajoPuntero(v, CLng(X), CLng(Y));
  CogePieza(v, k, CLng(X), CLng(Y));
  if (k > 0 && G.Arrastre.Arrastrando) FlotaPieza(v);
}

namespace {
// The window of a floating piece goes where the piece now is.
void MueveFlotante(Volderix& v) {
  if (const DatosPieza* p = PiezaEn(1)) v.Pic_Trabajo->moveFloat(CajaPieza(*p));
}
}  // namespace

void SiguePuntero(Volderix& v, Long dx, Long dy) {
  if (!G.Arrastre.Arrastrando || G.Arrastre.PorTeclado || G.Tablero.ModoResolver || G.Tablero.ModoOrdenar ||
      G.Arrastre.Soltando)
    return;
  MuevePieza(v, static_cast<Single>(G.Arrastre.RatonX + dx), static_cast<Single>(G.Arrastre.RatonY + dy));
  MueveFlotante(v);
}

void Pic_Trabajo_MouseMove(Volderix& v, int /*button*/, int /*shift*/, Single X, Single Y) {
  if (G.Arrastre.Arrastrando) {
    // A piece the keys hold does not follow the pointer.
    if (G.Tablero.ModoResolver || G.Tablero.ModoOrdenar || G.Arrastre.Soltando || G.Arrastre.PorTeclado)
      return;
    MuevePieza(v, X, Y);
    DesplazaVista(v, X, Y);
    MueveFlotante(v);
    return;
  }
  AlcanzaPieza(v);
  if (G.Tablero.ModoResolver || G.Tablero.ModoOrdenar || G.Tablero.MostrarColocadas || G.Arrastre.Soltando)
    return;
  v.CursorNuevo = kCursorFlecha;
  v.CursorCrono = kCursorNinguno;  // the chronometer puts its pointer back when the pointer returns to it
  if (const Integer k = PiezaBajoPuntero(v, CLng(X), CLng(Y)); k > 0) {
    v.CursorNuevo = EnCasa(*PiezaEn(k)) ? kCursorEnCasa : kCursorFuera;
  }
  PonCursorTrabajo(v);
}

void Pic_Trabajo_Paint(Volderix& v) {
  Canvas& trabajo = v.Pic_Trabajo->canvas();
  trabajo.bitBlt(0, 0, trabajo.width(), trabajo.height(), v.Pic_Imagen, 0, 0);
}
