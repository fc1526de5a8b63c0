// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The options panels: embossed titles, the piece-count list, the six shapes and the six colours.
#include <cstdlib>

#include "core/FamiliasPieza.h"
#include "core/Volderix.h"
#include "pieces/Cortado.h"
#include "pieces/Medidas.h"
#include "settings/Aspecto.h"
#include "settings/FormAbrirFic.h"
#include "settings/ReglasAjustes.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

// Left and top of the six cells of the shape and colour grids.
constexpr int kCeldaX[6] = {13, 58, 103, 13, 58, 103};
// Cells 0 to 2 form the upper row and 3 to 5 the lower one. The index runs on from one row to the
// next and is the very value stored as TipoPieza or ColorFondo.
constexpr int kCeldaY[6] = {30, 30, 30, 75, 75, 75};
// Indexed by G.Ajustes.ColorFondo: changing the order changes which swatch an already chosen index
// stands for.
constexpr vx::Color kColorMuestra[6] = {0xFFFFFF, 0x00FFFF, 0x008000, 0x000080, 0xFF0000, 0x000000};

}  // namespace

void AbrirFic::CreaOpciones() {
  Pic_NroPiezas = NuevoPanel(this, "Pic_NroPiezas", 449, 37, 177, 155);
  Lis_NroPiezas = new vx::ListBox(Pic_NroPiezas);
  Lis_NroPiezas->setObjectName("Lis_NroPiezas");
  Lis_NroPiezas->moveTo(9, 25);
  Lis_NroPiezas->setSize(156, 121);
  Lis_NroPiezas->setFontPixels(12);
  Lis_NroPiezas->Click = [this] { Lis_NroPiezas_Click(); };
  Lis_NroPiezas->MouseMove = [this](int, int, int, int) {
    // PonManitaSi can only put the hand on, never take it off, so the condition merely stops it
    // from appearing over an empty list.
    PonManitaSi(*Lis_NroPiezas, Lis_NroPiezas->listCount() > 0);
  };

  Pic_TiposPuz = NuevoPanel(this, "Pic_TiposPuz", 282, 6, 152, 124);
  Pic_Colorfon = NuevoPanel(this, "Pic_Colorfon", 282, 145, 152, 124);
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    Pic_TipPuz[i] =
        NuevoPanel(Pic_TiposPuz, ("Pic_TipPuz" + n).c_str(), kCeldaX[i], kCeldaY[i], 32, 32, kAmarillo);
    Pic_TipPuz[i]->setBorder(vx::PictureBox::Border::Sunken);
    Pic_ColFon[i] = NuevoPanel(Pic_Colorfon, ("Pic_ColFon" + n).c_str(), kCeldaX[i], kCeldaY[i], 32, 32,
                               kColorMuestra[i]);
    Pic_ColFon[i]->setBorder(vx::PictureBox::Border::Sunken);
    // Each handler copies its own i, so it goes on naming its cell after the loop has ended.
    Pic_TipPuz[i]->MouseDown = [this, i](int, int, int, int) { Pic_TipPuz_Click(i); };
    Pic_ColFon[i]->MouseDown = [this, i](int, int, int, int) { Pic_ColFon_Click(i); };
    Pic_TipPuz[i]->MouseMove = [this, i](int, int, int, int) {
      // The chosen cell gets no hand. As moving the mouse does not restore the arrow,
      // Pic_TipPuz_Click resets the pointer itself when a cell becomes the chosen one.
      PonManitaSi(*Pic_TipPuz[i], Pic_TipPuz[i]->isEnabled() && i != G.Ajustes.TipoPieza);
    };
    Pic_ColFon[i]->MouseMove = [this, i](int, int, int, int) {
      PonManitaSi(*Pic_ColFon[i], i != G.Ajustes.ColorFondo);
    };
  }

  Pic_Cronometro = NuevoPanel(this, "Pic_Cronometro", 449, 196, 178, 42);
  Pic_Sonido = NuevoPanel(this, "Pic_Sonido", 449, 241, 178, 42);
  Pic_Pistas = NuevoPanel(this, "Pic_Pistas", 449, 286, 178, 42);
  int orden = 1;
  // The position in this list, from 1, is the orden that Selector_MouseDown switches on and the
  // row of the label table, so the three must keep the same order.
  for (vx::PictureBox* s : {Pic_Cronometro, Pic_Sonido, Pic_Pistas}) {
    s->MouseDown = [this, orden](int, int, int x, int y) { Selector_MouseDown(orden, x, y); };
    s->MouseMove = [s](int, int, int x, int y) {
      // The button's area inside the panel, x 4 to 32 and y 18 to 36. Selector_MouseDown tests the
      // same limits: change both together, or the hand will show where a press does nothing.
      if (x >= 4 && x < 33 && y >= 18 && y < 37) {
        if (s->pointer() == vx::kPointerDefault) PonCursor(*s, kManoIndice);
      } else {
        s->setPointer(vx::kPointerDefault);
      }
    };
    ++orden;
  }
}

// Prints the text twice, white one pixel up and left and then blue on top, which gives the
// embossed look; the frame is doubled in the same way.
void AbrirFic::ImprimeTexto3D(vx::PictureBox& objeto, int x, int y, const std::string& texto) {
  vx::Canvas& c = objeto.canvas();
  // Set before measuring, because the frame is sized from the text's width in this font.
  c.font = &FuenteDialogo(false);
  const int w = c.textWidth(texto);
  c.foreColor = vx::kWhite;
  c.currentX = x - 1;
  c.currentY = y - 1;
  c.print(texto);
  c.foreColor = kAzul;
  c.currentX = x;
  c.currentY = y;
  c.print(texto);
  c.box(x - 5, y - 3, x - 5 + w + 7, y - 3 + 17, vx::kWhite);
  c.box(x - 4, y - 2, x - 4 + w + 7, y - 2 + 17, kAzul);
  objeto.refresh();
}

// Rebuilds the list for the current size of Pic_Origin and for Dobles, and moves PiezasLado to the
// nearest count on offer. Call it after either of them changes.
void AbrirFic::CargaLisNroPiezas() {
  Lis_NroPiezas->clear();
  const int d = G.Tablero.Dobles == 1 ? 1 : 0;
  // 99 lies far from the 3 to 20 that LadosPosibles returns, so with a setting in that range the
  // first count found replaces it.
  int mejor = 99, indice = -1;
  for (int n : LadosPosibles(v.Pic_Origin.width(), v.Pic_Origin.height())) {
    // The table holds both sets of texts: single pieces at 3 to 20, double ones at 23 to 40, whose
    // rows are also four characters longer.
    const int i = Lis_NroPiezas->addItem(G.Tablas.TextoNroPiezas[20 * d + n].substr(0, 14 + 4 * d));
    // A 300 × 300 source offers 3 to 12; with PiezasLado at 15 the distance shrinks down to 12,
    // which is the count kept.
    if (std::abs(n - G.Ajustes.PiezasLado) <= std::abs(mejor - G.Ajustes.PiezasLado)) {
      mejor = n;
      indice = i;
    }
  }
  // With no count on offer the setting stays as it was. The measures are worked out again only
  // when the count really changes.
  if (indice >= 0 && mejor != G.Ajustes.PiezasLado) {
    G.Ajustes.PiezasLado = static_cast<Integer>(mejor);
    CalculaMedidasPiezas(v.Pic_Origin);
  }
  if (G.Tablero.ImagenValida && indice >= 0) Lis_NroPiezas->setListIndex(indice);
}

void AbrirFic::Lis_NroPiezas_Click() {
  const std::string entrada = Lis_NroPiezas->text();
  if (entrada.empty()) return;
  // Silent while the dialog loads, and while UsaComprobar refills the list, since the player has
  // not clicked then.
  if (!Cargando && !CargandoLista) TocaSonido(kSonidoLista);
  // The count is read back from the row's first two characters, so the texts in TextoNroPiezas
  // must begin with it.
  G.Ajustes.PiezasLado = static_cast<Integer>(std::atoi(entrada.substr(0, 2).c_str()));
  CalculaMedidasPiezas(v.Pic_Origin);
}

// Moves the red frame, drawn on the panel around the cell, not inside it. marcado is the caller's
// own pointer: null until the first mark, afterwards the cell whose frame must be wiped.
void AbrirFic::MarcaEn(vx::PictureBox& panel, vx::PictureBox& elegido, vx::PictureBox*& marcado) {
  vx::Canvas& c = panel.canvas();
  // Wiped before the new frame is drawn, so that choosing the same cell again still leaves it
  // framed.
  if (marcado)
    c.box(marcado->left() - 2, marcado->top() - 2, marcado->left() + 34, marcado->top() + 33, vx::kFaceGrey);
  c.box(elegido.left() - 2, elegido.top() - 2, elegido.left() + 34, elegido.top() + 33, kRojo);
  marcado = &elegido;
  panel.refresh();
}

// Also called by MuestraEleccion with shape 0, when the new picture does not allow the current
// shape.
void AbrirFic::Pic_TipPuz_Click(int index) {
  if (index != G.Ajustes.TipoPieza && Pic_TipPuz[index]->isEnabled()) TocaSonido(kSonidoClic);
  G.Ajustes.TipoPieza = static_cast<Integer>(index);
  // Dobles has to be up to date before CargaLisNroPiezas below, which picks its texts by it.
  G.Tablero.Dobles = static_cast<Integer>(DoblesDe(index));
  MarcaEn(*Pic_TiposPuz, *Pic_TipPuz[index], marcadoTip_);
  MarcaElegidas();
  Pic_TipPuz[index]->setPointer(vx::kPointerDefault);
  CargaLisNroPiezas();
}

// Works like the shape click, but the colour has no bearing on the piece counts, so the list is
// left alone.
void AbrirFic::Pic_ColFon_Click(int index) {
  if (index != G.Ajustes.ColorFondo) TocaSonido(kSonidoClic);
  G.Ajustes.ColorFondo = static_cast<Integer>(index);
  MarcaEn(*Pic_Colorfon, *Pic_ColFon[index], marcadoCol_);
  MarcaElegidas();
  Pic_ColFon[index]->setPointer(vx::kPointerDefault);
}
