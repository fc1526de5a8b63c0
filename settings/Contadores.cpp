// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three spinners (attraction factor, game speed, zoom): arrow buttons that repeat while held.
#include "core/AdmisionImagen.h"
#include "core/Volderix.h"
#include "dialogs/Mensajes.h"
#include "pieces/Cortado.h"
#include "pieces/Medidas.h"
#include "platform/services/Format.h"
#include "settings/Aspecto.h"
#include "settings/FormAbrirFic.h"
#include "settings/ReglasAjustes.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

// Builds and runs three spinners of one shape: each `Contador` ties a panel, a value box and a
// pointer to a live setting, so the same handlers serve all of them. A press enters a loop that
// steps the setting while a flag is set; `DoEvents` inside it lets the move and release handlers
// run and clear that flag. Each step repaints the arrow and the figure, and the zoom also checks
// the resulting picture size. Once the loop ends, the zoom has the source picture and what depends
// on it rebuilt.
bool EnRectangulo(int x, int y, int left, int top, int w, int h) {
  return x >= left && x < left + w && y >= top && y < top + h;
}

}  // namespace

// `Pic_ImagenPuzz` must exist before this runs, as the zoom panel is placed inside it. The value
// boxes and the demonstration controls are likewise created after their parents.
void AbrirFic::CreaContadores() {
  Pic_FactorPegado = NuevoPanel(this, "Pic_FactorPegado", 282, 284, 152, 190);
  Pic_Velocidad = NuevoPanel(this, "Pic_Velocidad", 462, 338, 152, 64);
  Pic_Zoom = NuevoPanel(Pic_ImagenPuzz, "Pic_Zoom", 8, 395, 152, 64);
  auto caja = [](vx::PictureBox* panel, const char* nombre) {
    vx::PictureBox* b = NuevoPanel(panel, nombre, 68, 28, 38, 23);
    b->setBorder(vx::PictureBox::Border::Single);
    b->canvas().foreColor = kAzul;
    return b;
  };
  Pic_PorcFactorPegado = caja(Pic_FactorPegado, "Pic_PorcFactorPegado");
  Pic_PorcVelocidad = caja(Pic_Velocidad, "Pic_PorcVelocidad");
  Pic_PorcZoom = caja(Pic_Zoom, "Pic_PorcZoom");

  ContadorFactor.panel = Pic_FactorPegado;
  ContadorFactor.valor = Pic_PorcFactorPegado;
  // The pointers go straight to the settings in use, so a step takes effect at once; rejecting the
  // dialog undoes it from the copy made at opening.
  ContadorFactor.ajuste = &G.Ajustes.FactorPegado;
  ContadorVelocidad.panel = Pic_Velocidad;
  ContadorVelocidad.valor = Pic_PorcVelocidad;
  ContadorVelocidad.ajuste = &G.Ajustes.Velocidad;
  ContadorZoom.panel = Pic_Zoom;
  ContadorZoom.valor = Pic_PorcZoom;
  ContadorZoom.ajuste = &G.Ajustes.Zoom;
  // The other two spinners keep the 0 to 100 range that `Contador` starts with.
  ContadorZoom.minimo = 5;
  ContadorZoom.maximo = 995;
  ContadorZoom.esZoom = true;
  for (Contador* c : {&ContadorFactor, &ContadorVelocidad, &ContadorZoom}) {
    // `c` is captured as a pointer to a member of the form, so it stays good after the loop has
    // ended.
    c->panel->MouseDown = [this, c](int, int, int x, int y) { Contador_MouseDown(*c, x, y); };
    c->panel->MouseMove = [this, c](int, int, int x, int y) { Contador_MouseMove(*c, x, y); };
    c->panel->MouseUp = [this, c](int, int, int, int) { Contador_MouseUp(*c); };
  }

  Pic_Prueba = NuevoPanel(Pic_FactorPegado, "Pic_Prueba", 6, 60, 137, 121, vx::kWhite);
  Pic_PruebaPeq = NuevoPanel(Pic_Prueba, "Pic_PruebaPeq", 97, 4, 32, 27, kAmarillo);
  Bot_Prueba = new vx::PushButton(Pic_Prueba);
  Bot_Prueba->setObjectName("Bot_Prueba");
  Bot_Prueba->moveTo(22, 88);
  Bot_Prueba->setSize(90, 23);
  Bot_Prueba->setCaption("Prueba");
  Bot_Prueba->setFontPixels(11);
  Bot_Prueba->Click = [this] { Bot_Prueba_Click(); };
  Bot_Prueba->MouseMove = [this](int, int, int, int) { PonManitaSi(*Bot_Prueba, true); };
}

// Paints the fixed texts, then the current value and both arrows released. It reads the setting,
// so it has to run after the settings and the picture have been settled.
void AbrirFic::ConstruyeContador(Contador& c, const std::string& titulo) {
  ImprimeTexto3D(*c.panel, 28, 5, titulo);
  vx::Canvas& p = c.panel->canvas();
  p.font = &FuenteDialogo(false);
  p.foreColor = vx::kBlack;
  p.currentX = 8;
  p.currentY = 34;
  p.print("Porcentaje:");
  ImprimeValor(c);
  CopiaFlecha(c, true, false);
  CopiaFlecha(c, false, false);
}

// Keeps the painted figure and what a screen reader is told in step, so every change of the
// setting should be followed by a call to it.
void AbrirFic::ImprimeValor(const Contador& c) {
  vx::Canvas& b = c.valor->canvas();
  b.cls();
  const std::string s = vx::FormatNumber(*c.ajuste, "#0") + "%";
  // Centres the text in the 36 pixels inside the box's border: a text 20 pixels wide starts at 8.
  b.currentX = (36 - b.textWidth(s)) / 2;
  b.currentY = 3;
  b.print(s);
  c.valor->refresh();
  vx::SetAccessValue(*c.panel, *c.ajuste, c.minimo, c.maximo);
  vx::SetAccessText(*c.valor, s);
}

void AbrirFic::ImprimeZoom() { ImprimeValor(ContadorZoom); }

// The direction and the pressed state pick one of four images in the strip; the direction alone
// picks where it lands on the panel.
void AbrirFic::CopiaFlecha(Contador& c, bool arriba, bool pulsada) {
  const int x = arriba ? (pulsada ? kFlechaArribaPulsadaX : kFlechaArribaX)
                       : (pulsada ? kFlechaAbajoPulsadaX : kFlechaAbajoX);
  c.panel->canvas().bitBlt(arriba ? c.arribaX : c.abajoX, arriba ? c.arribaY : c.abajoY, kAnchoFlecha,
                           kAltoFlecha, Pic_BmpVario, x, 1);
  c.panel->refresh();
}

// The new value is stored and shown before the zoom's size is checked, so a refused zoom is seen
// briefly and then put back.
bool AbrirFic::PasoContador(Contador& c, bool arriba) {
  const int valor = *c.ajuste;
  // At the limit the answer is still true: the press goes on without sound or repaint until it is
  // released.
  if (arriba ? valor >= c.maximo : valor <= c.minimo) return true;
  // Without an admitted picture there is no size to keep in bounds: the zoom does not move.
  const int W = Pic_Comprobar.width(), H = Pic_Comprobar.height();
  if (c.esZoom && !(G.Tablero.ImagenValida && W > 0 && H > 0)) return true;
  CopiaFlecha(c, arriba, true);
  TocaSonido(kSonidoFlecha);
  Espera(22);
  *c.ajuste = static_cast<Integer>(arriba ? PasoArriba(valor) : PasoAbajo(valor));
  ImprimeValor(c);
  CopiaFlecha(c, arriba, false);
  Espera(22);
  if (!c.esZoom) return true;
  const int ancho = LadoConZoom(W, *c.ajuste), alto = LadoConZoom(H, *c.ajuste);
  // Only the limit in the direction of the step is tested, so a picture that is too large can
  // still be reduced. A step down that gives 380 × 237 is refused because 237 is below 240.
  if (arriba ? (ancho <= 1024 && alto <= 768) : (ancho >= 320 && alto >= 240)) return true;
  TocaSonido(kSonidoAviso);
  MuestraMensaje("Imagen fuera de límites", TextoZoomFueraDeLimites(), 6, 1);
  *c.ajuste = static_cast<Integer>(valor);  // the zoom keeps the value it had
  ImprimeValor(c);
  return false;
}

// Runs once per press, not per step, because it rebuilds the picture. The order matters: the
// measures are taken from the source picture just loaded.
void AbrirFic::FinContador(const Contador& c) {
  if (!c.esZoom) return;
  CargaEnPicOrigin();
  CalculaMedidasPiezas(v.Pic_Origin);
  CargaLisNroPiezas();
}

// Does not return until the press is over; the other two mouse handlers run nested inside its
// loop.
void AbrirFic::Contador_MouseDown(Contador& c, int x, int y) {
  const vx::Canvas& panel = c.panel->canvas();
  // The grey corners of the arrow images do not count.
  auto pulsa = [&](int left, int top) {
    return EnRectangulo(x, y, left, top, kAnchoFlecha, kAltoFlecha) && panel.pixel(x, y) != vx::kFaceGrey;
  };
  // Holds one button: steps while the flag stays set; release and leaving the button clear it.
  auto repite = [&](Integer& bandera, bool arriba) {
    bandera = kTrue;
    // The flag is set just before the loop, so even a very short click makes one step.
    while (bandera) {
      if (!PasoContador(c, arriba)) bandera = kFalse;
      // Without this call the release would not be handled and the loop would not end.
      vx::DoEvents();
    }
  };
  if (pulsa(c.arribaX, c.arribaY)) repite(c.repiteArriba, true);
  if (pulsa(c.abajoX, c.abajoY)) repite(c.repiteAbajo, false);
  FinContador(c);
}

void AbrirFic::Contador_MouseMove(Contador& c, int x, int y) {
  if (c.repiteArriba && !EnRectangulo(x, y, c.arribaX, c.arribaY, kAnchoFlecha, kAltoFlecha))
    c.repiteArriba = kFalse;
  if (c.repiteAbajo && !EnRectangulo(x, y, c.abajoX, c.abajoY, kAnchoFlecha, kAltoFlecha))
    c.repiteAbajo = kFalse;
  // One rectangle spans both arrows, from the top of the upper to the bottom of the lower: with
  // tops at 25 and 40 its height is 15 plus one arrow. Unlike a press, the hand ignores the grey
  // corners.
  if (EnRectangulo(x, y, c.arribaX, c.arribaY, kAnchoFlecha, c.abajoY + kAltoFlecha - c.arribaY))
    PonManitaSi(*c.panel, true);
  else
    c.panel->setPointer(vx::kPointerDefault);
}

// Clearing the flag is what ends the loop in `Contador_MouseDown`. A flag already cleared, by
// leaving the arrow or by a refused zoom, needs nothing here.
void AbrirFic::Contador_MouseUp(Contador& c) {
  if (c.repiteArriba) {
    CopiaFlecha(c, true, false);
    c.repiteArriba = kFalse;
  }
  if (c.repiteAbajo) {
    CopiaFlecha(c, false, false);
    c.repiteAbajo = kFalse;
  }
}
