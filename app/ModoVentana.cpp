// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Full screen or a window of its own, and the view and the bars following the window's size.
#include "app/ModoVentana.h"

#include <QTimer>
#include <algorithm>
#include <utility>

#include "buttons/Botones.h"
#include "core/Autoguardado.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "platform/controls/Controls.h"
#include "play/Vista.h"

namespace {

// Smallest window of its own: the always-visible bar of eleven buttons fits in two columns. The
// settings dialog, the largest of the game's other windows, has this size too.
constexpr int kAnchoMinimo = 640, kAltoMinimo = 480;
constexpr int kReintentoMs = 100;

// A step that cannot be taken now (a piece in the air, an animation, a window over the game) is tried
// again a little later: one retry waiting at a time, however many requests come meanwhile.
void ReintentaLuego(Volderix& v, bool& pendiente, void (*paso)(Volderix&)) {
  if (std::exchange(pendiente, true)) return;
  QTimer::singleShot(kReintentoMs, &v, [&v, &pendiente, paso] {
    pendiente = false;
    paso(v);
  });
}

}  // namespace

QSize VentanaMayor() { return {kAnchoMinimo, kAltoMinimo}; }

void PreparaModoVentana(Volderix& v) {
  v.setMinimumSize(kAnchoMinimo, kAltoMinimo);
  v.Resize = [&v] { SigueTamanoVentana(v); };
  v.WindowMode = [](bool completa) {
    if (completa == G.Ajustes.PantallaCompleta) return;
    G.Ajustes.PantallaCompleta = completa;
    AnotaCambio();
  };
}

void MuestraVentanaJuego(Volderix& v) {
  v.setFullScreenMode(G.Ajustes.PantallaCompleta);
  SigueTamanoVentana(v);
}

void CambiaModoVentana(Volderix& v) {
  // A piece in the air (the keys may hold one for long) lands first: the switch waits for it.
  if (JuegoEnMovimiento()) {
    static bool pendiente = false;
    return ReintentaLuego(v, pendiente, CambiaModoVentana);
  }
  G.Ajustes.PantallaCompleta = !v.fullScreenMode();
  AnotaCambio();
  v.setFullScreenMode(G.Ajustes.PantallaCompleta);
}

void SigueTamanoVentana(Volderix& v) {
  if (!v.isVisible()) return;
  const int ancho = v.width(), alto = v.height();
  if (ancho == G.Entorno.AnchoPantalla && alto == G.Entorno.AltoPantalla) return;
  // Laid out once the piece, the animation or the window over the game is gone.
  if (JuegoOcupado()) {
    static bool pendiente = false;
    return ReintentaLuego(v, pendiente, SigueTamanoVentana);
  }
  G.Entorno.AnchoPantalla = static_cast<Integer>(ancho);
  G.Entorno.AltoPantalla = static_cast<Integer>(alto);
  SigueTamanoVista(v);
  DibujaBotonesSiempre(v);  // it pushes the chronometer left of it where they would meet
  vx::PictureBox& crono = *v.Pic_Cronome;
  const int altoVisible = v.BarraHor->top();
  if (crono.top() + crono.height() > altoVisible)
    crono.moveTo(crono.left(), std::max(0, altoVisible - crono.height()));
  if (crono.left() < 0) crono.moveTo(0, crono.top());
  if (!v.Pic_BotonesDerecho->isHidden()) {
    Long x = v.Pic_BotonesDerecho->left(), y = v.Pic_BotonesDerecho->top();
    DibujaBotonesDerecho(v, x, y);  // pulled back inside the view where it no longer fits
  }
  vx::FlushDrawing();  // also when a timer, not the window's event, brought the new size
}
