// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The coloured look of the placed pieces, and the automatic solve.
#include "play/Resolver.h"

#include "core/FamiliasPieza.h"
#include "core/NumerosComando.h"
#include "core/PuzzGbl.h"
#include "core/Tablero.h"
#include "core/Volderix.h"
#include "pieces/Dibujo.h"
#include "platform/controls/Controls.h"
#include "play/Avisos.h"
#include "play/Colocacion.h"
#include "play/Trayecto.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

constexpr vx::Color kVerde = 0x00FF00;
constexpr vx::Color kRojo = 0x0000FF;

void PintaColor(vx::Canvas& color, vx::Color c) {
  color.backColor = c;
  color.cls();
}

// The box of the piece, from the composed image onto the screen.
void CopiaCaja(Volderix& v, const DatosPieza& p) {
  const vx::Rect caja = CajaPieza(p);
  v.Pic_Trabajo->canvas().bitBlt(caja.left, caja.top, caja.width(), caja.height(), v.Pic_Imagen, caja.left,
                                 caja.top);
}

}  // namespace

void MostrarPiezasBienoMal(Volderix& v) {
  vx::Canvas& color = v.Pic_PiezaColor;
  if (color.backColor != kVerde && color.backColor != kRojo) color.backColor = kVerde;
  if (color.width() != v.Pic_Bitmap.width() || color.height() != v.Pic_Bitmap.height()) {
    color.resize(v.Pic_Bitmap.width(), v.Pic_Bitmap.height(), color.backColor);
    color.cls();
  }
  for (Integer k = G.Ajustes.NroPiezas; k >= 1; --k) {
    const DatosPieza* pieza = PiezaEn(k);
    if (!pieza) continue;
    const DatosPieza& p = *pieza;
    if (!EnCasa(p) && color.backColor == kVerde) PintaColor(color, kRojo);
    if (EnCasa(p) && color.backColor == kRojo) PintaColor(color, kVerde);
    if (G.Ajustes.TipoPieza != kRectangulos) EnmascaraPieza(v, k);
    MuestraPieza(v, v.Pic_Imagen, k);
    CopiaCaja(v, p);
  }
}

void ResuelvePuzzle(Volderix& v) {
  v.Pic_Trabajo->setPointer(vx::kPointerHourglass);
  v.CursorTrabajo = kCursorNinguno;
  const bool hayPiezas = HayPiezas();
  int sueltas = 0;
  long long pasos = 0;
  for (Integer k = 1; hayPiezas && k <= G.Ajustes.NroPiezas; ++k)
    if (const DatosPieza* q = PiezaEn(k); q && !EnCasa(*q)) {
      ++sueltas;
      pasos += PasosTrayecto(q->X, q->Y, q->XOrigen, q->YOrigen);
    }
  const double segundosPorPaso = SegundosPorPaso(sueltas, pasos);
  // Each piece is on top once: the first top piece, then the rest from the bottom of the stack up.
  for (int vez = 0; hayPiezas && vez < G.Ajustes.NroPiezas; ++vez) {
    const DatosPieza* P = PiezaEn(1);
    if (P && !EnCasa(*P)) {
      LlevaPieza(v, P->XOrigen, P->YOrigen, segundosPorPaso);
      AsientaPieza(v);
      RecuentaColocadas(v);
      G.Tablero.PartidaValida = kFalse;
      // Last: a shuffle handled inside the sound starts a game that counts.
      TocaSonido(kSonidoEnCasa);
    }
    // A press of button 9 or of any other button is handled here.
    vx::DoEvents();
    if (!G.Tablero.ModoResolver) break;
    PiezaPrioritaria(G.Ajustes.NroPiezas);
  }
  // Each carry ended with its piece; a drag or a drop the player began between two pieces is the
  // player's.
  if (G.Tablero.ModoResolver) RestauraBitmap(v);
  G.Tablero.ModoResolver = false;
  G.Tablero.BotonPulsado[kComandoResolver] = false;
  DaAviso(v, {QueAviso::FinComando, kComandoResolver});
  v.Pic_Trabajo->setPointer(vx::kPointerDefault);
}
