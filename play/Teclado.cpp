// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board by keys. The held piece goes through the pointer's own procedures: the press's lift,
// the drag's steps and the release's drop, so that attraction, sounds, the count, completion and
// the autosave are the same whichever holds it.
#include "play/Teclado.h"

#include <algorithm>

#include "core/Tablero.h"
#include "core/Volderix.h"
#include "platform/controls/Controls.h"
#include "play/Arrastre.h"
#include "play/Avisos.h"
#include "play/Colocacion.h"

using namespace vx;

namespace {

FocusFrame* MarcoHecho(const Volderix& v) {
  return v.Pic_Trabajo->findChild<FocusFrame*>(QString(), Qt::FindDirectChildrenOnly);
}

// Once every piece is home the keys have no piece left: the frame goes before the finished picture
// and its message are shown.
void OyeAvisoTeclado(Volderix& v, const Aviso& aviso) {
  if (aviso.que != QueAviso::Colocadas || G.Tablero.PiezasColocadas != G.Ajustes.NroPiezas) return;
  G.Arrastre.PiezaFoco = 0;
  if (FocusFrame* marco = MarcoHecho(v)) marco->hide();
}

// The frame of the focused piece: on the work area, so that it scrolls with the pieces.
FocusFrame& Marco(Volderix& v) {
  FocusFrame* marco = MarcoHecho(v);
  if (!marco) {
    marco = new FocusFrame(*v.Pic_Trabajo, kWhite, 1);
    SuscribeAvisos(OyeAvisoTeclado);
  }
  return *marco;
}

Integer ProfundidadDe(int numero) {
  for (Integer k = 1; EsProfundidad(k); ++k)
    if (G.Tablero.Orden[k] == numero) return k;
  return 0;
}

// Frames the focused piece where it lies now, or hides the frame when no piece has the focus.
void ColocaMarco(Volderix& v) {
  FocusFrame& marco = Marco(v);
  if (!EsPieza(G.Arrastre.PiezaFoco) || G.Tablero.ImagenRestaurada) {
    marco.hide();
    return;
  }
  marco.surround(CajaPieza(G.Tablero.Pieza[G.Arrastre.PiezaFoco]),
                 static_cast<Color>(G.Tablero.ColorContraste));
}

void Anuncia(Volderix& v, const std::string& texto) { AnnounceFocus(*v.Pic_Trabajo, texto); }

// The view scrolls, the least it can, until the box lies in it.
void MuestraCaja(Volderix& v, const Rect& caja) {
  ScrollBar& hor = *v.BarraHor;
  ScrollBar& ver = *v.BarraVer;
  auto sigue = [](ScrollBar& barra, int desde, int hasta, int visible) {
    int valor = barra.value();
    if (hasta > valor + visible) valor = hasta - visible;
    if (desde < valor) valor = desde;
    barra.setValue(std::clamp(valor, barra.min(), barra.max()));
  };
  sigue(hor, caja.left, caja.right, v.Vista_Trabajo->width());
  sigue(ver, caja.top, caja.bottom, v.Vista_Trabajo->height());
}

// The next loose piece after the focused one in stacking order (before it with `atras`), round the
// stack; 0 when no piece is loose.
int SiguienteSuelta(bool atras) {
  const int n = G.Ajustes.NroPiezas;
  if (!HayPiezas()) return 0;
  const int desde = ProfundidadDe(G.Arrastre.PiezaFoco);
  for (int paso = 1; paso <= n; ++paso) {
    // From no focus, forwards starts at the top and backwards at the bottom.
    const int k =
        desde == 0 ? (atras ? n + 1 - paso : paso) : (desde - 1 + (atras ? n - paso : paso)) % n + 1;
    const DatosPieza* p = PiezaEn(k);
    if (p && !EnCasa(*p)) return G.Tablero.Orden[k];
  }
  return 0;
}

void Enfoca(Volderix& v, int numero) {
  G.Arrastre.PiezaFoco = static_cast<Integer>(numero);
  MuestraCaja(v, CajaPieza(G.Tablero.Pieza[numero]));
  ColocaMarco(v);
  Anuncia(v, NombrePieza(numero));
}

// The press's lift, with the grab point at the piece's corner.
void Levanta(Volderix& v) {
  const Integer numero = G.Arrastre.PiezaFoco;
  PreparaPulsacion(v);  // ending the placed pieces' display lets the keys go
  G.Arrastre.PiezaFoco = numero;
  const Integer k = ProfundidadDe(numero);
  if (k == 0) return;
  const DatosPieza p = G.Tablero.Pieza[numero];
  G.Arrastre.OrdenLevantada = G.Tablero.Orden;
  G.Arrastre.LevantadaX = p.X;
  G.Arrastre.LevantadaY = p.Y;
  // Set first: the lift's sound lets events run, and a key among them finds the piece held.
  G.Arrastre.PorTeclado = true;
  CogePieza(v, k, p.X, p.Y);
  if (!G.Arrastre.Arrastrando) {
    G.Arrastre.PorTeclado = false;
    return;
  }
  ColocaMarco(v);
  Anuncia(v, "Pieza " + std::to_string(numero) + ", levantada");
}

// A drag's step by (dx, dy), the piece kept on the work area, and the view after it.
void Mueve(Volderix& v, int dx, int dy) {
  const DatosPieza* p = PiezaEn(1);
  if (!p) return;
  const Rect caja = CajaPieza(*p);
  const int ancho = v.Pic_Trabajo->width(), alto = v.Pic_Trabajo->height();
  dx = std::clamp(dx, -caja.left, std::max(0, ancho - caja.right));
  dy = std::clamp(dy, -caja.top, std::max(0, alto - caja.bottom));
  MuevePieza(v, static_cast<Single>(G.Arrastre.RatonX + dx), static_cast<Single>(G.Arrastre.RatonY + dy));
  MuestraCaja(v, CajaPieza(*p));
  ColocaMarco(v);
}

// The pointer is elsewhere: its shape is worked out again at its next move.
void OlvidaPuntero(Volderix& v) {
  v.Pic_Trabajo->setPointer(kPointerDefault);
  v.CursorTrabajo = kCursorNinguno;
}

void Deja(Volderix& v) {
  const Integer numero = G.Arrastre.PiezaFoco;
  SueltaPieza(v);
  OlvidaPuntero(v);
  ColocaMarco(v);
  if (EsPieza(numero)) Anuncia(v, NombrePieza(numero));
}

// Escape: the piece goes back where it was lifted and to its place in the stack, with no drop.
void Devuelve(Volderix& v) {
  DatosPieza* p = PiezaEn(1);
  G.Arrastre.Arrastrando = false;
  G.Arrastre.PorTeclado = false;
  OlvidaPuntero(v);
  if (!p) return;
  const Rect ahora = CajaPieza(*p);
  p->X = G.Arrastre.LevantadaX;
  p->Y = G.Arrastre.LevantadaY;
  if (G.Arrastre.OrdenLevantada.size() == G.Tablero.Orden.size()) G.Tablero.Orden = G.Arrastre.OrdenLevantada;
  const Rect antes = CajaPieza(*p);
  Canvas& trabajo = v.Pic_Trabajo->canvas();
  for (const Rect& caja : {ahora, antes}) {
    RecomponeCaja(v, caja, 1);
    trabajo.bitBlt(caja.left, caja.top, caja.width(), caja.height(), v.Pic_Imagen, caja.left, caja.top);
  }
  MuestraCaja(v, antes);
  ColocaMarco(v);
  Anuncia(v, NombrePieza(G.Arrastre.PiezaFoco));
}

bool Flecha(int tecla, int& dx, int& dy) {
  dx = dy = 0;
  switch (tecla) {
    case kKeyLeft:
      dx = -1;
      return true;
    case kKeyRight:
      dx = 1;
      return true;
    case kKeyUp:
      dy = -1;
      return true;
    case kKeyDown:
      dy = 1;
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string NombrePieza(int numero) {
  const std::string nombre = "Pieza " + std::to_string(numero);
  if (!EsPieza(numero)) return nombre;
  const DatosPieza& p = G.Tablero.Pieza[numero];
  if (!EnCasa(p) || G.Tablero.AnchoPieza <= 0 || G.Tablero.AltoPieza <= 0) return nombre + ", suelta";
  return nombre + ", colocada: fila " + std::to_string(p.YOrigen / G.Tablero.AltoPieza + 1) + ", columna " +
         std::to_string(p.XOrigen / G.Tablero.AnchoPieza + 1);
}

bool Tablero_KeyDown(Volderix& v, int tecla, int shift) {
  // The pointer holds a piece, or Ctrl or Alt makes it another key: not the board's.
  if ((G.Arrastre.Arrastrando && !G.Arrastre.PorTeclado) || (shift & (kCtrl | kAlt)) != 0) return false;
  const bool ocupado = G.Tablero.ModoResolver || G.Tablero.ModoOrdenar || G.Arrastre.Soltando;
  int dx = 0, dy = 0;
  if (Flecha(tecla, dx, dy)) {
    if (!G.Arrastre.PorTeclado) return false;  // the view's
    if (!ocupado) {
      const int paso = (shift & kShift) != 0 ? kPasoTeclaLargo : kPasoTecla;
      Mueve(v, dx * paso, dy * paso);
    }
    return true;
  }
  switch (tecla) {
    case kKeyTab:
      if (ocupado || G.Arrastre.PorTeclado) return true;
      if (const int numero = SiguienteSuelta((shift & kShift) != 0); numero > 0)
        Enfoca(v, numero);
      else
        Anuncia(v, "Ninguna pieza suelta");  // so that a Tab is never met by silence
      return true;
    case kKeySpace:
    case kKeyReturn:
      if (ocupado) return true;
      if (G.Arrastre.PorTeclado)
        Deja(v);
      else if (EsPieza(G.Arrastre.PiezaFoco))
        Levanta(v);
      return true;
    case kKeyEscape:
      if (!G.Arrastre.PorTeclado || ocupado) return false;
      Devuelve(v);
      return true;
    default:
      return false;
  }
}

bool TerminaTeclado(Volderix& v) {
  bool solto = false;
  if (G.Arrastre.PorTeclado && G.Arrastre.Arrastrando && !G.Arrastre.Soltando) {
    SueltaPieza(v);
    OlvidaPuntero(v);
    solto = true;
  }
  G.Arrastre.PorTeclado = false;
  if (G.Arrastre.PiezaFoco == 0) return solto;
  G.Arrastre.PiezaFoco = 0;
  ColocaMarco(v);
  return solto;
}
