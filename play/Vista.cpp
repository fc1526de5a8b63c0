// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The work-area view: its size, the scroll bars that move it, and the draggable model window.
#include "play/Vista.h"

#include <algorithm>
#include <cstdlib>

#include "core/PuzzGbl.h"
#include "core/Redondeo.h"
#include "core/Volderix.h"
#include "play/Arrastre.h"
#include "play/Marco.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

using namespace vx;

namespace {

constexpr int kHolgura = 200;  // free room right of and below the puzzle, where the pieces lie
constexpr int kRecorridoMinimo = 10;
// The keys step as desktop views do: an arrow three lines of 16 pixels (a wheel notch), a page the
// visible size less one arrow, so that what was at the edge stays in view.
constexpr int kPasoFlecha = 3 * 16;

int PasoPagina(int visible) { return std::max(kPasoFlecha, visible - kPasoFlecha); }

// Range of one bar: none when the work area fits, else the overshoot, at least 10, value back to 0.
void AjustaRecorrido(ScrollBar& barra, int necesario, int visible) {
  barra.setMin(0);
  barra.setSmallChange(1);
  barra.setMax(0);
  if (necesario > visible) {
    barra.setValue(0);
    // The floor of 10 keeps the large change at 1 or more. Needing 1000 pixels with 995 visible
    // overshoots by 5, so the range becomes 10 and a page moves 1; an overshoot of 196 gives pages
    // of 19.
    int maximo = std::abs(necesario - visible);
    if (maximo < kRecorridoMinimo) maximo = kRecorridoMinimo;
    barra.setMax(maximo);
    barra.setLargeChange(maximo / 10);
  }
}

Rect RectMuestra(const Volderix& v) {
  const PictureBox& m = *v.Pic_Muestra;
  return {m.left(), m.top(), m.left() + m.width(), m.top() + m.height()};
}

// The bars along the window's right and bottom edges, and the view between them.
void ColocaBarras(Volderix& v) {
  ScrollBar& hor = *v.BarraHor;
  ScrollBar& ver = *v.BarraVer;
  hor.moveTo(0, G.Entorno.AltoPantalla - hor.height());
  hor.setSize(G.Entorno.AnchoPantalla - ver.width(), hor.height());
  ver.moveTo(G.Entorno.AnchoPantalla - ver.width(), 0);
  ver.setSize(ver.width(), G.Entorno.AltoPantalla - hor.height());
  v.Pic_Cuadrito->moveTo(ver.left(), hor.top());
  v.Vista_Trabajo->moveTo(0, 0);
  v.Vista_Trabajo->setSize(ver.left(), hor.top());
}

}  // namespace

void DisponeVista(Volderix& v) {
  ScrollBar& hor = *v.BarraHor;
  ScrollBar& ver = *v.BarraVer;
  ColocaBarras(v);
  const int anchoVisible = ver.left();
  const int altoVisible = hor.top();
  const int necesarioX = G.Tablero.AnchoPuzzle + kHolgura;
  const int necesarioY = G.Tablero.AltoPuzzle + kHolgura;
  AjustaRecorrido(hor, necesarioX, anchoVisible);
  AjustaRecorrido(ver, necesarioY, altoVisible);

  // The model window shows the clean picture: the part of Pic_Origin that the cut takes, before any
  // outline is drawn on it.
  PictureBox& muestra = *v.Pic_Muestra;
  muestra.canvas().setPicture(v.Pic_Origin);
  const int anchoMuestra = Redondea(G.Tablero.AnchoPuzzle / 2.0);
  const int altoMuestra = Redondea(G.Tablero.AltoPuzzle / 2.0);
  muestra.setSize(anchoMuestra, altoMuestra);
  muestra.canvas().stretchBlt(0, 0, anchoMuestra, altoMuestra, v.Pic_Origin, 0, 0, G.Tablero.AnchoPuzzle,
                              G.Tablero.AltoPuzzle);
  muestra.moveTo(Redondea((G.Entorno.AnchoPantalla - anchoMuestra) / 2.0),
                 hor.top() - altoMuestra + ver.value());
  muestra.setVisible(G.Ajustes.MostrarModelo);

  v.Pic_Trabajo->setSize(std::max(necesarioX, anchoVisible), std::max(necesarioY, altoVisible));
  v.Pic_Trabajo->moveTo(0, 0);
}

void BarraHor_Change(Volderix& v) {
  // Declared before the move and destroyed on return, so its lifetime spans the change of
  // position.
  const Viewport::Shift desplazamiento(*v.Vista_Trabajo, *v.Pic_Trabajo);
  v.Pic_Trabajo->moveTo(-v.BarraHor->value(), v.Pic_Trabajo->top());
}

void BarraVer_Change(Volderix& v) {
  const Viewport::Shift desplazamiento(*v.Vista_Trabajo, *v.Pic_Trabajo);
  v.Pic_Trabajo->moveTo(v.Pic_Trabajo->left(), -v.BarraVer->value());
}

// SiguePuntero receives the distance really moved, not the one asked for. With the bar at 190 and
// its maximum at 196, a dx of 20 moves the view 6. At an end nothing moves and no call is made.
void DesplazaVistaPor(Volderix& v, int dx, int dy) {
  ScrollBar& hor = *v.BarraHor;
  ScrollBar& ver = *v.BarraVer;
  // Read before the bars change, because the distance moved is the difference from these values.
  const int hv = hor.value(), vv = ver.value();
  if (dx != 0) hor.setValue(std::clamp(hv + dx, hor.min(), hor.max()));
  if (dy != 0) ver.setValue(std::clamp(vv + dy, ver.min(), ver.max()));
  // The pointer stays where it is on the screen, so over the work area it has come as far as the view.
  const int movidoX = hor.value() - hv, movidoY = ver.value() - vv;
  if (movidoX != 0 || movidoY != 0) SiguePuntero(v, movidoX, movidoY);
}

void Vista_KeyDown(Volderix& v, int keyCode, int shift) {
  const ScrollBar& hor = *v.BarraHor;
  const ScrollBar& ver = *v.BarraVer;
  const bool deLado = (shift & kShift) != 0;
  const ScrollBar& paginas = deLado ? hor : ver;
  // The view's size as it is now, which the window may have changed since the layout.
  const int pagina = PasoPagina(deLado ? v.Vista_Trabajo->width() : v.Vista_Trabajo->height());
  int paso = 0;
  switch (keyCode) {
    case kKeyPageUp:
      paso = -pagina;
      break;
    case kKeyPageDown:
      paso = pagina;
      break;
    case kKeyHome:
      paso = paginas.min() - paginas.value();
      break;
    case kKeyEnd:
      paso = paginas.max() - paginas.value();
      break;
    case kKeyUp:
      DesplazaVistaPor(v, 0, -kPasoFlecha);
      return;
    case kKeyDown:
      DesplazaVistaPor(v, 0, kPasoFlecha);
      return;
    case kKeyLeft:
      DesplazaVistaPor(v, -kPasoFlecha, 0);
      return;
    case kKeyRight:
      DesplazaVistaPor(v, kPasoFlecha, 0);
      return;
    default:
      return;
  }
  if (deLado)
    DesplazaVistaPor(v, paso, 0);
  else
    DesplazaVistaPor(v, 0, paso);
}

void Pic_Muestra_MouseDown(Volderix& v, int button, int /*shift*/, int x, int y) {
  if (button != kLeftButton) return;
  // The grab point inside the window. The window itself stays put during the drag, so later
  // pointer positions are measured from the same origin.
  G.Arrastre.AuxiliarX = x;
  G.Arrastre.AuxiliarY = y;
  G.Arrastre.MarcoX = static_cast<Integer>(v.Pic_Muestra->left());
  G.Arrastre.MarcoY = static_cast<Integer>(v.Pic_Muestra->top());
  // Under Invert, drawing the same frame a second time erases it. The mode stays set until the
  // button is released.
  v.Pic_Trabajo->canvas().drawMode = DrawMode::Invert;
  v.Pic_Muestra->setPointer(kPointerMove);
  G.Arrastre.MoviendoMuestra = true;
}

void Pic_Muestra_MouseMove(Volderix& v, int button, int /*shift*/, int x, int y) {
  PictureBox& muestra = *v.Pic_Muestra;
  if (button == 0) {
    // The hand replaces only the default pointer, so another pointer already set is left alone.
    if (muestra.pointer() == kPointerDefault) PonCursor(muestra, kManoBlanca);
    return;
  }
  // A move with the button held but no press of ours (the press went elsewhere) draws nothing.
  if (button != kLeftButton || !G.Arrastre.MoviendoMuestra) return;

  const int ancho = muestra.width();
  const int alto = muestra.height();
  const int hv = v.BarraHor->value();
  const int vv = v.BarraVer->value();
  // Window position plus pointer travel since the press: left 300, grabbed at 10 and now at 50
  // gives 340.
  int nx = muestra.left() + x - static_cast<int>(G.Arrastre.AuxiliarX);
  int ny = muestra.top() + y - static_cast<int>(G.Arrastre.AuxiliarY);
  // A position that would leave the visible part is dropped in favour of the last accepted one,
  // separately for each axis. With 1008 visible, a 400 wide window and no scroll, 0 to 608 is
  // accepted; 650 keeps the previous x.
  if (v.BarraVer->left() - ancho + hv < nx || nx < hv) nx = G.Arrastre.MarcoX;
  if (v.BarraHor->top() - alto + vv < ny || ny < vv) ny = G.Arrastre.MarcoY;

  const Rect tapado = RectMuestra(v);
  // The first call erases the frame at its old place and the second draws the new one. MarcoX and
  // MarcoY must therefore keep naming the frame last drawn.
  DibujaMarco(v, G.Arrastre.MarcoX, G.Arrastre.MarcoY, ancho, alto, tapado);
  DibujaMarco(v, nx, ny, ancho, alto, tapado);
  G.Arrastre.MarcoX = static_cast<Integer>(nx);
  G.Arrastre.MarcoY = static_cast<Integer>(ny);
}

void Pic_Muestra_MouseUp(Volderix& v, int button, int /*shift*/, int /*x*/, int /*y*/) {
  if (button != kLeftButton || !G.Arrastre.MoviendoMuestra) return;
  G.Arrastre.MoviendoMuestra = false;
  PictureBox& muestra = *v.Pic_Muestra;
  const int ancho = muestra.width();
  const int alto = muestra.height();

  // The last frame is erased while the mode is still Invert; after the return to Copy a second
  // drawing would no longer cancel the first.
  DibujaMarco(v, G.Arrastre.MarcoX, G.Arrastre.MarcoY, ancho, alto, RectMuestra(v));
  v.Pic_Trabajo->canvas().drawMode = DrawMode::Copy;

  // The limit depends on the height at which the window is dropped, so it is worked out only now,
  // and it can pull the window left of where the frame was.
  const Integer limiteX = CalculaLimiteX(v, ancho, G.Arrastre.MarcoY);
  if (G.Arrastre.MarcoX > limiteX) G.Arrastre.MarcoX = limiteX;

  muestra.moveTo(G.Arrastre.MarcoX, G.Arrastre.MarcoY);
  muestra.setPointer(kPointerDefault);
}

void SigueTamanoVista(Volderix& v) {
  ScrollBar& hor = *v.BarraHor;
  ScrollBar& ver = *v.BarraVer;
  const int hv = hor.value(), vv = ver.value();
  ColocaBarras(v);
  // The work area grows where the view outgrew it; it never shrinks under pieces thrown on it.
  PictureBox& trabajo = *v.Pic_Trabajo;
  const int ancho = std::max(trabajo.width(), ver.left()), alto = std::max(trabajo.height(), hor.top());
  if (ancho != trabajo.width() || alto != trabajo.height()) {
    trabajo.setSize(ancho, alto);
    v.Pic_Imagen.resize(ancho, alto, v.Pic_Imagen.backColor);
    trabajo.refresh();
  }
  AjustaRecorrido(hor, ancho, ver.left());
  AjustaRecorrido(ver, alto, hor.top());
  // The view keeps its place where the new range allows it.
  hor.setValue(std::min(hv, hor.max()));
  ver.setValue(std::min(vv, ver.max()));
  BarraHor_Change(v);
  BarraVer_Change(v);
}
