// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chronometer: running and stopped states, the one-second tick, the segment presses and the drag
// of its window over the work area.
#include "play/Crono.h"

#include <cmath>
#include <limits>

#include "core/Volderix.h"
#include "platform/media/Fonts.h"
#include "platform/media/Resources.h"
#include "platform/services/Clock.h"
#include "platform/services/Format.h"
#include "play/Marco.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

using namespace vx;

namespace {

constexpr int kAncho = 62, kAlto = 39;
constexpr Rect kCampoHora{4, 19, 58, 35};     // the sunken display field
constexpr int kXHora = 8, kYHora = 21;        // where the time is printed while it fits there
constexpr int kTamHora = 11, kTamMinimo = 8;  // the window's font, and its smallest size for the time

// The pressed segment shows dark top-left and light bottom-right edges; the other one the opposite.
void DibujaSegmentos(Volderix& v, bool enMarcha) {
  Canvas& c = v.Pic_Cronome->canvas();
  const Color arranque = enMarcha ? kBlack : kWhite;
  const Color parada = enMarcha ? kWhite : kBlack;
  c.box(4, 4, 31, 14, arranque);
  c.line(31, 4, 31, 14, parada);
  c.line(4, 14, 31, 14, parada);
  c.box(31, 4, 58, 14, parada);
  c.line(58, 4, 58, 14, arranque);
  c.line(31, 14, 58, 14, arranque);
}

bool SobreArranque(Single X, Single Y) { return 4 < Y && Y < 14 && 4 < X && X < 30; }
bool SobreParada(Single X, Single Y) { return 4 < Y && Y < 14 && 31 < X && X < 57; }

// The window's place in work-area pixels: it hides that part of its outline.
Rect Tapado(const Volderix& v) {
  const PictureBox& c = *v.Pic_Cronome;
  const int x = v.BarraHor->value() + c.left(), y = v.BarraVer->value() + c.top();
  return {x, y, x + c.width(), y + c.height()};
}

// The count goes on from TiempoJuego as it stands, from this moment.
void CuentaDesdeAhora(Volderix& v) {
  v.InicioSegundo = MonotonicSeconds();
  v.TiempoContado = G.Crono.TiempoJuego;
  // The ticks come on the count's own seconds (after this reading), so each shows the next number.
  if (v.Timer1->enabled()) v.Timer1->setEnabled(true);
}

// While it runs, TiempoJuego is the whole seconds elapsed on the clock, so that ticks a blocking
// pause delays are not lost; true when it grew.
bool SigueAlReloj(Volderix& v) {
  if (G.Crono.TiempoJuego != v.TiempoContado) {
    CuentaDesdeAhora(v);
    return false;
  }
  const double transcurrido = std::floor(MonotonicSeconds() - v.InicioSegundo);
  if (!(transcurrido >= 1)) return false;
  constexpr Long kMaximo = std::numeric_limits<Long>::max();
  const Long segundos = transcurrido < kMaximo - G.Crono.TiempoJuego ? static_cast<Long>(transcurrido)
                                                                     : kMaximo - G.Crono.TiempoJuego;
  G.Crono.TiempoJuego += segundos;
  v.InicioSegundo += transcurrido;
  v.TiempoContado = G.Crono.TiempoJuego;
  return segundos > 0;
}

}  // namespace

std::string TextoCrono(Long segundos) {
  constexpr Long kDia = 86400;
  if (segundos < kDia) return FormatClock(segundos);
  return std::to_string(segundos / kDia) + "d " + FormatClock(segundos % kDia);
}

void PreparaCrono(Volderix& v) {
  PictureBox& crono = *v.Pic_Cronome;
  crono.setSize(kAncho, kAlto);
  vx::SetAccess(crono, vx::AccessRole::Text, "Cronómetro");
  Canvas& c = crono.canvas();
  c.backColor = vx::kFaceGrey;
  c.font = &EmbeddedFont(kTamHora);
  c.foreColor = kBlack;
  Surface panel;
  if (LoadImageResource("Cronome", panel))
    c.setPicture(panel);
  else
    c.cls();
}

void ColocaCrono(Volderix& v) {
  PictureBox& crono = *v.Pic_Cronome;
  crono.moveTo(v.Pic_BotonesSiempre->left() - crono.width(), crono.top());
  crono.setVisible(G.Ajustes.Cronometro != 2);
  MuestraTiempo(v);  // the restored count shows from the start, not from the first tick
}

void ArrancaCrono(Volderix& v) {
  if (!G.Crono.CronoEnMarcha) CuentaDesdeAhora(v);
  G.Crono.CronoEnMarcha = true;
  DibujaSegmentos(v, true);
}

void ParaCrono(Volderix& v) {
  // The seconds since the last tick count too, and are shown.
  if (G.Crono.CronoEnMarcha && SigueAlReloj(v)) MuestraTiempo(v);
  G.Crono.CronoEnMarcha = false;
  DibujaSegmentos(v, false);
}

void ReiniciaCrono(Volderix& v) {
  G.Crono.TiempoJuego = 0;
  CuentaDesdeAhora(v);
}

void Timer1_Timer(Volderix& v) {
  if (!G.Crono.CronoEnMarcha) return;
  SigueAlReloj(v);
  MuestraTiempo(v);
}

void MuestraTiempo(Volderix& v) {
  Canvas& c = v.Pic_Cronome->canvas();
  c.fillRect(kCampoHora, vx::kFaceGrey);
  const std::string texto = TextoCrono(G.Crono.TiempoJuego);
  const Font* const propia = c.font;
  if (c.textWidth(texto) + kXHora > kCampoHora.right - 1) {
    // Past a day the text grows: centred, in the largest size of the font that leaves a pixel free
    // on either side. The smallest still holds the largest count ("24855d 3:14:07").
    const int ancho = kCampoHora.width() - 2;
    int tam = kTamHora;
    while (tam > kTamMinimo && EmbeddedFont(tam).textWidth(texto) > ancho) --tam;
    c.font = &EmbeddedFont(tam);
    c.currentX = kCampoHora.left + (kCampoHora.width() - c.textWidth(texto)) / 2;
    c.currentY = kCampoHora.top + (kCampoHora.height() - c.font->textHeight()) / 2;
  } else {
    c.currentX = kXHora;
    c.currentY = kYHora;
  }
  // Nothing may ever spill over the window's frame.
  const Region campo(kCampoHora);
  c.selectClip(&campo);
  c.print(texto);
  c.selectClip(nullptr);
  vx::SetAccessText(*v.Pic_Cronome, texto);
  c.font = propia;
}

void Pic_Cronome_MouseDown(Volderix& v, int /*button*/, int /*shift*/, Single X, Single Y) {
  if (SobreArranque(X, Y)) {
    if (v.ZonaCrono == kZonaActiva) TocaSonido(kSonidoClic);
    ArrancaCrono(v);
    return;
  }
  if (SobreParada(X, Y)) {
    if (v.ZonaCrono == kZonaActiva) TocaSonido(kSonidoClic);
    ParaCrono(v);
    return;
  }
  G.Arrastre.AuxiliarX = CLng(X);
  G.Arrastre.AuxiliarY = CLng(Y);
  G.Arrastre.MarcoX = CInt(v.BarraHor->value() + v.Pic_Cronome->left());
  G.Arrastre.MarcoY = CInt(v.BarraVer->value() + v.Pic_Cronome->top());
  v.Pic_Trabajo->canvas().drawMode = DrawMode::Invert;
  v.Pic_Cronome->setPointer(kPointerMove);
  G.Arrastre.MoviendoCrono = true;
}

void Pic_Cronome_MouseMove(Volderix& v, int button, int /*shift*/, Single X, Single Y) {
  PictureBox& crono = *v.Pic_Cronome;
  if (button == kLeftButton && G.Arrastre.MoviendoCrono) {
    const int ancho = crono.width(), alto = crono.height();
    const int hv = v.BarraHor->value(), vv = v.BarraVer->value();
    Integer nx = CInt(hv + crono.left() + X - G.Arrastre.AuxiliarX);
    Integer ny = CInt(vv + crono.top() + Y - G.Arrastre.AuxiliarY);
    // The outline stays inside the visible part of the work area.
    if (nx < hv || v.BarraVer->left() - ancho + hv < nx) nx = G.Arrastre.MarcoX;
    if (ny < vv || v.BarraHor->top() - alto + vv < ny) ny = G.Arrastre.MarcoY;
    const Rect tapado = Tapado(v);
    DibujaMarco(v, G.Arrastre.MarcoX, G.Arrastre.MarcoY, ancho, alto, tapado);
    DibujaMarco(v, nx, ny, ancho, alto, tapado);
    G.Arrastre.MarcoX = nx;
    G.Arrastre.MarcoY = ny;
    return;
  }
  v.ZonaCrono = kZonaArrastre;
  if (SobreArranque(X, Y)) v.ZonaCrono = G.Crono.CronoEnMarcha ? kZonaInactiva : kZonaActiva;
  if (SobreParada(X, Y)) v.ZonaCrono = G.Crono.CronoEnMarcha ? kZonaActiva : kZonaInactiva;
  if (v.ZonaCrono == v.CursorCrono) return;
  switch (v.ZonaCrono) {
    case kZonaInactiva:
      crono.setPointer(kPointerDefault);
      break;
    case kZonaArrastre:
      PonCursor(crono, kManoBlanca);
      break;
    default:
      PonCursor(crono, kManoIndice);
      break;
  }
  v.CursorCrono = v.ZonaCrono;
}

void Pic_Cronome_MouseUp(Volderix& v, int /*button*/, int /*shift*/, Single /*X*/, Single /*Y*/) {
  if (!G.Arrastre.MoviendoCrono) return;
  PictureBox& crono = *v.Pic_Cronome;
  const int ancho = crono.width(), alto = crono.height();
  DibujaMarco(v, G.Arrastre.MarcoX, G.Arrastre.MarcoY, ancho, alto, Tapado(v));
  v.Pic_Trabajo->canvas().drawMode = DrawMode::Copy;

  const int hv = v.BarraHor->value(), vv = v.BarraVer->value();
  const Integer limiteX = CalculaLimiteX(v, ancho, G.Arrastre.MarcoY);
  if (G.Arrastre.MarcoX > limiteX) G.Arrastre.MarcoX = limiteX;
  crono.moveTo(G.Arrastre.MarcoX - hv, G.Arrastre.MarcoY - vv);
  v.CursorCrono = kCursorNinguno;
  G.Arrastre.MoviendoCrono = false;
}
