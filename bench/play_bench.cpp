// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dragging: one drag step with its flush to the window, for the largest piece box (3 × 3 Irregulares
// of 1024 × 768) and for a piece of a 20 × 20 cut, and the press hit test over a point covered by 50
// piece boxes; each next to a memcpy of the bytes it touches, in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWindow>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/Memcpy.h"
#include "bench/Ventana.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "pieces/Cortado.h"
#include "pieces/Dibujo.h"
#include "platform/services/Random.h"
#include "play/Arrastre.h"
#include "tests/pieces/Partida.h"

namespace {

std::unique_ptr<Volderix> Juego(int n) { return JuegoEnPantalla(7, n); }

std::size_t BytesCaja() {
  return static_cast<std::size_t>(G.Tablero.AnchoPiezaTotal) * G.Tablero.AltoPiezaTotal * 4;
}

// The top piece lifted in the middle of the view, then moved back and forth by 9 pixels a step, each
// step put on the screen. Argument: pieces per side.
void BM_PasoDeArrastre(benchmark::State& state) {
  auto v = Juego(static_cast<int>(state.range(0)));
  DatosPieza& p = G.Tablero.Pieza[G.Tablero.Orden[1]];
  p.X = 300;
  p.Y = 200;
  const int x = 300 + G.Tablero.AnchoPieza / 2, y = 200 + G.Tablero.AltoPieza / 2;
  LevantaPieza(*v, x, y);
  vx::FlushDrawing();
  int paso = 0;
  for (auto _ : state) {
    const int d = (paso++ % 8 < 4) ? 9 : -9;
    MuevePieza(*v, static_cast<Single>(G.Arrastre.RatonX + d), static_cast<Single>(G.Arrastre.RatonY + d));
    vx::FlushDrawing();
  }
  // Painting the new box costs four box copies, the old box's uncovered part at most one more, and
  // the flush puts both boxes on the screen.
  state.counters["box_px"] = static_cast<double>(G.Tablero.AnchoPiezaTotal * G.Tablero.AltoPiezaTotal);
  state.counters["memcpy_box_us"] = MemcpyMicros(BytesCaja());
  state.counters["memcpy_box_x5_us"] = MemcpyMicros(5 * BytesCaja());
  vx::FixRandomSeedForTesting(false);
}
BENCHMARK(BM_PasoDeArrastre)->Arg(3)->Arg(20)->ArgName("n")->Unit(benchmark::kMicrosecond);

// 50 boxes on one place and the press at their common top-left corner, which no knob reaches: every
// box passes the box test, so every mask is built, and no piece is found.
void BM_PiezaBajoPuntero50Cajas(benchmark::State& state) {
  auto v = Juego(20);
  for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
    G.Tablero.Pieza[G.Tablero.Orden[k]].X = k <= 50 ? 400 : 900;
    G.Tablero.Pieza[G.Tablero.Orden[k]].Y = k <= 50 ? 300 : 650;
  }
  const Long x = 400 - G.Tablero.MargenX, y = 300 - G.Tablero.MargenY;
  Integer hallada = 0;
  for (auto _ : state) {
    hallada = PiezaBajoPuntero(*v, x, y);
    benchmark::DoNotOptimize(hallada);
  }
  if (hallada != 0) state.SkipWithError("the corner of the boxes is inside a piece");
  // Each mask is three box-sized copies.
  state.counters["memcpy_50_masks_us"] = MemcpyMicros(50 * 3 * BytesCaja());
  vx::FixRandomSeedForTesting(false);
}
BENCHMARK(BM_PiezaBajoPuntero50Cajas)->Unit(benchmark::kMicrosecond);

}  // namespace
