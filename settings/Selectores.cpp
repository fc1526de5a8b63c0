// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three two-state selectors: chronometer, sound and button information.
#include <cmath>

#include "play/Avisos.h"
#include "settings/Aspecto.h"
#include "settings/FormAbrirFic.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

// Any position outside the table yields a blank label, which HaPulsado takes as the end of the
// options. The blank is static because a reference to it is returned.
const std::string& Etiqueta(const std::array<std::array<std::string, 4>, 4>& tabla, int orden, int valor) {
  static const std::string kBlanco(12, ' ');
  if (orden < 1 || orden > 3 || valor < 0 || valor > 3) return kBlanco;
  return tabla[orden][valor];
}

// An empty string counts as blank too.
bool EnBlanco(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

void ImprimeEtiqueta(vx::Canvas& c, const std::string& texto) {
  c.font = &FuenteDialogo(true);
  c.foreColor = vx::kBlack;
  c.currentX = 40;
  c.currentY = 21;
  c.print(texto);
}

}  // namespace

// Paints the whole selector, from the button and frame to the title and label; HaPulsado later
// repaints only the button and the label.
void AbrirFic::DibujaSelector(const std::string& texto, int orden, int valor, vx::PictureBox& objeto) {
  vx::Canvas& c = objeto.canvas();
  c.cls();
  c.bitBlt(4, 18, kAnchoSelector, kAltoSelector, Pic_BmpVario, kSelectorX, 1);
  c.box(0, 7, 175, 40, vx::kWhite);
  c.box(1, 8, 176, 41, kGris);
  c.font = &FuenteDialogo(false);
  const int w = c.textWidth(texto);
  // Centres the title over the 175-pixel frame; a half goes to the even neighbour, so a width of
  // 100 gives 37.5 and then 38.
  const int x = static_cast<int>(std::nearbyint((175 - w) / 2.0));
  // Opens a gap in the frame's top lines, so it must come after the boxes and before the title.
  c.boxFilled(x - 2, 7, x + w + 2, 9, vx::kFaceGrey);
  c.foreColor = vx::kWhite;
  c.currentX = x;
  c.currentY = 0;
  c.print(texto);
  c.foreColor = kAzul;
  c.currentX = x + 1;
  c.currentY = 1;
  c.print(texto);
  c.box(35, 18, 173, 38, vx::kWhite);
  c.box(36, 19, 172, 37, vx::kWhite);
  // Grey over the top and left edges of the white boxes makes the label's field look sunken.
  c.line(35, 18, 174, 18, kGris);
  c.line(36, 19, 173, 19, kGris);
  c.line(35, 18, 35, 39, kGris);
  c.line(36, 19, 36, 38, kGris);
  ImprimeEtiqueta(c, Etiqueta(EtiquetaSelector, orden, valor));
  objeto.refresh();
  MarcaSelector(objeto, valor, Etiqueta(EtiquetaSelector, orden, valor));
}

// valor is the setting itself, changed in place. It advances by one and returns to 1 at a blank
// label: with two labels, 2 becomes 3, whose label is blank, and so 1. With three, 4 falls outside
// the table and ends the same way.
void AbrirFic::HaPulsado(Integer& valor, int orden, vx::PictureBox& objeto) {
  valor = static_cast<Integer>(valor + 1);
  TocaSonido(kSonidoSelector);
  if (EnBlanco(Etiqueta(EtiquetaSelector, orden, valor))) valor = 1;
  vx::Canvas& c = objeto.canvas();
  c.bitBlt(4, 18, kAnchoSelector, kAltoSelector, Pic_BmpVario, kSelectorPulsadoX, 1);
  // Clears the old label, since ImprimeEtiqueta only prints over what is there.
  c.boxFilled(37, 20, 170, 35, vx::kFaceGrey);
  // Refreshed before the wait, so that the pressed button is seen.
  objeto.refresh();
  Espera(45);
  c.bitBlt(4, 18, kAnchoSelector, kAltoSelector, Pic_BmpVario, kSelectorX, 1);
  ImprimeEtiqueta(c, Etiqueta(EtiquetaSelector, orden, valor));
  objeto.refresh();
  MarcaSelector(objeto, valor, Etiqueta(EtiquetaSelector, orden, valor));
}

void AbrirFic::Selector_MouseDown(int orden, int x, int y) {
  if (x < 4 || x >= 33 || y < 18 || y >= 37) return;
  switch (orden) {
    case 1:
      HaPulsado(G.Ajustes.Cronometro, 1, *Pic_Cronometro);
      break;
    case 2:
      HaPulsado(G.Ajustes.Sonido, 2, *Pic_Sonido);
      break;
    case 3:
      HaPulsado(G.Ajustes.Pistas, 3, *Pic_Pistas);
      // Both calls come after HaPulsado, when G.Ajustes.Pistas already holds the new choice.
      DaAviso(v, {QueAviso::Pistas});
      CompruebaPistasAbrirfic();
      break;
  }
}
