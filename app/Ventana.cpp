// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's handlers: which procedure of the game answers each event of its controls.
#include "app/Ventana.h"

#include "app/ModoVentana.h"
#include "buttons/Atajos.h"
#include "buttons/Ayuda.h"
#include "buttons/Botones.h"
#include "buttons/Comandos.h"
#include "core/Volderix.h"
#include "play/Arrastre.h"
#include "play/Colocacion.h"
#include "play/Crono.h"
#include "play/Vista.h"

// Every handler set here captures the window by reference, so the window must stay at its address
// for as long as one can run; main builds it in place inside an optional and calls this before
// Form_Load.
void ConectaVentana(Volderix& v) {
  CreaBotones(v);
  ConectaBotones(v);
  PreparaAyudaContexto(v);

  v.BarraHor->Change = [&v] { BarraHor_Change(v); };
  v.BarraVer->Change = [&v] { BarraVer_Change(v); };
  v.Wheel = [&v](int dx, int dy) { DesplazaVistaPor(v, dx, dy); };
  v.KeyDown = [&v](int tecla, int shift) {
    // CierraBotonesDerecho is called for Escape alone; when it returns false, the key goes on to
    // Volderix_KeyDown like any other.
    if (tecla == vx::kKeyEscape && CierraBotonesDerecho(v)) return;
    // Taken whatever the shift state, and not passed on to Volderix_KeyDown.
    if (tecla == vx::kKeyF11) {
      CambiaModoVentana(v);
      return;
    }
    Volderix_KeyDown(v, tecla, shift);
  };
  // Sets the window's minimum size and its Resize and WindowMode handlers, which is why neither is
  // assigned here.
  PreparaModoVentana(v);
  v.Pic_Muestra->MouseDown = [&v](int b, int s, int x, int y) { Pic_Muestra_MouseDown(v, b, s, x, y); };
  v.Pic_Muestra->MouseMove = [&v](int b, int s, int x, int y) { Pic_Muestra_MouseMove(v, b, s, x, y); };
  v.Pic_Muestra->MouseUp = [&v](int b, int s, int x, int y) { Pic_Muestra_MouseUp(v, b, s, x, y); };

  v.Pic_Trabajo->MouseDown = [&v](int b, int s, int x, int y) { Pic_Trabajo_MouseDown(v, b, s, x, y); };
  v.Pic_Trabajo->MouseMove = [&v](int b, int s, int x, int y) { Pic_Trabajo_MouseMove(v, b, s, x, y); };
  v.Pic_Trabajo->MouseUp = [&v](int b, int s, int x, int y) { Pic_Trabajo_MouseUp(v, b, s, x, y); };

  PreparaCrono(v);
  v.Pic_Cronome->MouseDown = [&v](int b, int s, int x, int y) { Pic_Cronome_MouseDown(v, b, s, x, y); };
  v.Pic_Cronome->MouseMove = [&v](int b, int s, int x, int y) { Pic_Cronome_MouseMove(v, b, s, x, y); };
  v.Pic_Cronome->MouseUp = [&v](int b, int s, int x, int y) { Pic_Cronome_MouseUp(v, b, s, x, y); };
  // This only hooks the tick; Form_Load calls ArrancaCrono later, after MuestraVentanaJuego.
  v.Timer1->Tick = [&v] { Timer1_Timer(v); };
}
