// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cutting and shuffling a 1024 × 768 picture 20 × 20, and drawing one prepared piece, each next to a
// memcpy of the pieces' box bytes in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/Memcpy.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "pieces/Cortado.h"
#include "pieces/Dibujo.h"
#include "platform/services/Random.h"
#include "play/CortaPuzzle.h"
#include "tests/pieces/Partida.h"

namespace {

std::unique_ptr<Volderix> Juego(int tipo) {
  auto v = NuevaPartida(7);
  PonPrueba(*v, 1024, 768, 20, tipo);
  return v;
}

void BM_PreparaBitmap1024x768n20(benchmark::State& state) {
  auto v = Juego(static_cast<int>(state.range(0)));
  for (auto _ : state) CortaPuzzle(*v);
  const std::size_t bytes = static_cast<std::size_t>(G.Ajustes.NroPiezas) * G.Tablero.AnchoPiezaTotal *
                            G.Tablero.AltoPiezaTotal * 4;
  state.counters["pieces"] = G.Ajustes.NroPiezas;
  state.counters["memcpy_boxes_us"] = MemcpyMicros(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  vx::FixRandomSeedForTesting(false);
}
BENCHMARK(BM_PreparaBitmap1024x768n20)->Arg(1)->Arg(5)->ArgName("family")->Unit(benchmark::kMillisecond);

// One piece as a drag or the shuffle draws it: its mask and image, then AND and XOR at its box.
void BM_DibujaPiezaIrregular1024x768n20(benchmark::State& state) {
  auto v = Juego(1);
  CortaPuzzle(*v);
  Integer n = 1;
  for (auto _ : state) {
    EnmascaraPieza(*v, n);
    const DatosPieza& p = G.Tablero.Pieza[G.Tablero.Orden[n]];
    const int x = p.X - G.Tablero.MargenX, y = p.Y - G.Tablero.MargenY;
    v->Pic_Imagen.bitBlt(x, y, G.Tablero.AnchoPiezaTotal, G.Tablero.AltoPiezaTotal, v->Pic_PiezaMascara, 0, 0,
                         vx::Rop::And);
    v->Pic_Imagen.bitBlt(x, y, G.Tablero.AnchoPiezaTotal, G.Tablero.AltoPiezaTotal, v->Pic_PiezaImagen, 0, 0,
                         vx::Rop::Xor);
    n = static_cast<Integer>(n % G.Ajustes.NroPiezas + 1);
  }
  const std::size_t caja = static_cast<std::size_t>(G.Tablero.AnchoPiezaTotal) * G.Tablero.AltoPiezaTotal * 4;
  state.counters["memcpy_box_x4_us"] = MemcpyMicros(4 * caja);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * caja));
  vx::FixRandomSeedForTesting(false);
}
BENCHMARK(BM_DibujaPiezaIrregular1024x768n20)->Unit(benchmark::kMicrosecond);

// The same for a piece inside the puzzle, whose mask is one copy of its template.
void BM_DibujaPiezaInterior1024x768n20(benchmark::State& state) {
  auto v = Juego(1);
  CortaPuzzle(*v);
  Integer n = 1;
  while (G.Tablero.Pieza[G.Tablero.Orden[n]].XOrigen == 0 || G.Tablero.Pieza[G.Tablero.Orden[n]].YOrigen == 0)
    ++n;
  for (auto _ : state) {
    EnmascaraPieza(*v, n);
    MuestraPieza(*v, v->Pic_Imagen, n);
  }
  vx::FixRandomSeedForTesting(false);
}
BENCHMARK(BM_DibujaPiezaInterior1024x768n20)->Unit(benchmark::kMicrosecond);

}  // namespace
