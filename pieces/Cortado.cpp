// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// PreparaBitmap: cuts the admitted picture into a new puzzle.
#include "pieces/Cortado.h"

#include "core/FamiliasPieza.h"
#include "core/PuzzGbl.h"
#include "core/Redondeo.h"
#include "core/Volderix.h"
#include "pieces/Dibujo.h"
#include "pieces/Formas.h"
#include "pieces/Medidas.h"
#include "pieces/Plantillas.h"

namespace {

// Cuts a picture into a puzzle in stages that share the globals. MidePuzzle checks the settings
// and fills in the measures, PreparaBitmap sizes and draws the surfaces from them and allocates
// the piece table, and ColocaPiezasEnCasa then gives the pieces their places. The order matters,
// since each stage uses sizes left by the one before.
void LimpiaAlFondo(vx::Canvas& c, int w, int h) {
  const vx::Color fondo = static_cast<vx::Color>(G.Tablas.Colores[G.Ajustes.ColorFondo]) & 0xFFFFFF;
  c.resize(w, h, fondo);
  c.backColor = fondo;
  c.cls();
}

}  // namespace

bool MidePuzzle(const vx::Surface& origen) {
  // The colour index is checked here because LimpiaAlFondo uses it on Colores without a check of
  // its own.
  if (G.Ajustes.PiezasLado <= 0 || !EsFamilia(G.Ajustes.TipoPieza) || G.Ajustes.ColorFondo < 0 ||
      G.Ajustes.ColorFondo >= static_cast<int>(G.Tablas.Colores.size()))
    return false;
  // Kept in step with the family here, so that the piece table always has room for both halves.
  G.Tablero.Dobles = DoblesDe(G.Ajustes.TipoPieza);
  CalculaMedidasPiezas(origen);
  return true;
}

void PreparaBitmap(Volderix& v) {
  if (!MidePuzzle(v.Pic_Origin)) return;

  v.Pic_Bitmap.resize(G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle);
  // The lines are drawn on this copy, so Pic_Origin stays uncut.
  v.Pic_Bitmap.bitBlt(0, 0, G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle, v.Pic_Origin, 0, 0);
  // Cut lines are white for background indices from 3 up, black below.
  G.Tablero.ColorContraste = G.Ajustes.ColorFondo >= 3 ? 0xFFFFFF : 0;
  v.Pic_Bitmap.foreColor = static_cast<vx::Color>(G.Tablero.ColorContraste);

  v.Pic_Mascara.resize(G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle);
  // Inner shapes are later stamped in black on this white; one-piece families leave it all white.
  v.Pic_Mascara.fill(vx::kWhite);

  // The view laid out for this puzzle has given the work area its size; the back buffer takes the same.
  const int ancho = v.Pic_Trabajo->width(), alto = v.Pic_Trabajo->height();
  LimpiaAlFondo(v.Pic_Trabajo->canvas(), ancho, alto);
  v.Pic_Imagen.clearPicture();
  LimpiaAlFondo(v.Pic_Imagen, ancho, alto);

  CalculaMargenes();
  if (G.Ajustes.TipoPieza == kIrregulares) DibujaPlantillas(v.Pic_Temporal);

  for (vx::Canvas* c : {&v.Pic_PiezaImagen, &v.Pic_PiezaMascara, &v.Pic_PiezaFinal})
    c->resize(G.Tablero.AnchoPiezaTotal, G.Tablero.AltoPiezaTotal);

  DibujaContornos(v.Pic_Bitmap, v.Pic_Mascara, static_cast<vx::Color>(G.Tablero.ColorContraste));

  // Pieces are numbered from 1, so entry 0 is spare and index NroPiezas is valid.
  G.Tablero.Pieza.assign(G.Ajustes.NroPiezas + 1, DatosPieza{});
  G.Tablero.Orden.assign(G.Ajustes.NroPiezas + 1, 0);
}

void ColocaPiezasEnCasa() {
  if (static_cast<int>(G.Tablero.Pieza.size()) <= G.Ajustes.NroPiezas ||
      static_cast<int>(G.Tablero.Orden.size()) <= G.Ajustes.NroPiezas)
    return;
  const int n = G.Ajustes.PiezasLado;
  const int mitad = Redondea(G.Ajustes.NroPiezas / 2.0);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      // Numbers run backwards from the top left cell: with n = 3 it gets 9 and the bottom right
      // one gets 1.
      const int k = n * n - (n * r + c);
      for (int b = 0; b <= DoblesDe(G.Ajustes.TipoPieza); ++b) {
        // Both halves of a cell share one home, half the table apart: with 18 pieces, cell 9 holds
        // pieces 9 and 18.
        const int i = mitad * b + k;
        DatosPieza& p = G.Tablero.Pieza[i];
        p.XOrigen = G.Tablero.AnchoPieza * c;
        p.YOrigen = G.Tablero.AltoPieza * r;
        p.X = p.XOrigen;
        p.Y = p.YOrigen;
        G.Tablero.Orden[i] = static_cast<Integer>(i);
      }
    }
  }
}
