// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test fixture of the play folder: a cut puzzle on the game window, pieces put where a test wants them,
// and what the back buffer and the screen must then hold.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/Autoguardado.h"
#include "core/FamiliasPieza.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "dialogs/Mensajes.h"
#include "pieces/Dibujo.h"
#include "platform/media/Resources.h"
#include "play/Arrastre.h"
#include "play/Colocacion.h"
#include "support/PuzzBas.h"
#include "tests/pieces/Puzzle.h"

class Tablero : public Puzzle {
 protected:
  void SetUp() override {
    Puzzle::SetUp();
    // The tests tick the chronometer themselves.
    v->Timer1->setEnabled(false);
  }
  void TearDown() override {
    AlMostrarMensaje = nullptr;
    // A drop asks for an autosave; no test's session is to be written after it.
    AutoguardadoJuego().escritoAparte();
    Puzzle::TearDown();
  }

  DatosPieza& P(int numero) { return G.Tablero.Pieza[numero]; }

  void Coloca(int numero, Long x, Long y) {
    G.Tablero.Pieza[numero].X = x;
    G.Tablero.Pieza[numero].Y = y;
  }

  // The pieces lying at their home places, counted afresh from the table.
  static int PiezasEnCasa() {
    int n = 0;
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k)
      n += G.Tablero.Pieza[k].X == G.Tablero.Pieza[k].XOrigen &&
           G.Tablero.Pieza[k].Y == G.Tablero.Pieza[k].YOrigen;
    return n;
  }

  // Every piece into one heap at (x, y), out of a test's way.
  void ApartaTodas(Long x, Long y) {
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) Coloca(k, x + k, y);
  }

  // A point of the shape of piece `numero` where it lies now: the first, row by row, at least two
  // pixels inside its cell.
  std::pair<Long, Long> PuntoDe(int numero) {
    const DatosPieza& p = P(numero);
    if (G.Ajustes.TipoPieza == kIrregulares) EnmascaraPieza(*v, Profundidad(numero));
    const vx::Color esperado =
        numero <= G.Ajustes.PiezasLado * G.Ajustes.PiezasLado ? vx::kWhite : vx::kBlack;
    for (int y = 2; y < G.Tablero.AltoPieza - 2; ++y)
      for (int x = 2; x < G.Tablero.AnchoPieza - 2; ++x) {
        const bool dentro =
            G.Ajustes.TipoPieza == kIrregulares
                ? v->Pic_PiezaMascara.pixel(x + G.Tablero.MargenX, y + G.Tablero.MargenY) == vx::kBlack
                : v->Pic_Mascara.pixel(p.XOrigen + x, p.YOrigen + y) == esperado;
        if (dentro) return {p.X + x, p.Y + y};
      }
    ADD_FAILURE() << "piece " << numero << " has no inside";
    return {p.X, p.Y};
  }

  // Draws the piece at stacking depth n onto `s` at its place, as the shuffle composes it.
  void Compone(vx::Surface& s, Integer n) {
    const DatosPieza& p = G.Tablero.Pieza[G.Tablero.Orden[n]];
    const int x = p.X - G.Tablero.MargenX, y = p.Y - G.Tablero.MargenY;
    if (G.Ajustes.TipoPieza == kRectangulos) {
      s.bitBlt(x, y, G.Tablero.AnchoPieza, G.Tablero.AltoPieza, v->Pic_Bitmap, p.XOrigen, p.YOrigen);
      return;
    }
    EnmascaraPieza(*v, n);
    s.bitBlt(x, y, G.Tablero.AnchoPiezaTotal, G.Tablero.AltoPiezaTotal, v->Pic_PiezaMascara, 0, 0,
             vx::Rop::And);
    s.bitBlt(x, y, G.Tablero.AnchoPiezaTotal, G.Tablero.AltoPiezaTotal, v->Pic_PiezaImagen, 0, 0,
             vx::Rop::Xor);
  }

  // The work area composed afresh: background, border lines, the pieces from depth `desde` down,
  // drawn bottom first. The one-piece buffers are left holding the top piece again.
  vx::Surface Composicion(Integer desde = 1) {
    vx::Surface s(v->Pic_Imagen.width(), v->Pic_Imagen.height(), Fondo());
    s.box(-1, -1, G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle,
          static_cast<vx::Color>(G.Tablero.ColorContraste));
    for (Integer k = G.Ajustes.NroPiezas; k >= desde; --k) Compone(s, k);
    if (G.Ajustes.TipoPieza != kRectangulos) EnmascaraPieza(*v, 1);
    return s;
  }

  // Pixels in which two surfaces of one size differ.
  static int Distintos(const vx::Surface& a, const vx::Surface& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
      const std::uint32_t* fa = a.row(y);
      const std::uint32_t* fb = b.row(y);
      for (int x = 0; x < a.width(); ++x) n += fa[x] != fb[x];
    }
    return n;
  }

  // The id of the sound last started among 5, 6 and 10, 0 when none.
  static int UltimoSonido() {
    for (int id : {5, 6, 10})
      if (!DatosSonido.empty() && DatosSonido == vx::LoadSoundResource(id)) return id;
    return 0;
  }

  void Pulsa(Long x, Long y, int boton = vx::kLeftButton) {
    Pic_Trabajo_MouseDown(*v, boton, 0, static_cast<Single>(x), static_cast<Single>(y));
  }
  void Mueve(Long x, Long y, int boton = vx::kLeftButton) {
    Pic_Trabajo_MouseMove(*v, boton, 0, static_cast<Single>(x), static_cast<Single>(y));
  }
  void Suelta(Long x, Long y) {
    Pic_Trabajo_MouseUp(*v, vx::kLeftButton, 0, static_cast<Single>(x), static_cast<Single>(y));
  }

  // Lifts piece `numero` at a point of its shape and drops it moved by (dx, dy).
  void Arrastra(int numero, Long dx, Long dy) {
    PiezaPrioritaria(Profundidad(numero));
    const auto [x, y] = PuntoDe(numero);
    LevantaPieza(*v, x, y);
    MuevePieza(*v, static_cast<Single>(x + dx), static_cast<Single>(y + dy));
    Suelta(x + dx, y + dy);
  }
};
