// The button bars: one pressed button drawn (icon copy and shadow fills) and the information strip
// recounted over 400 pieces and printed, each next to a memcpy of the bytes it draws.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "buttons/Botones.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "pieces/Cortado.h"
#include "platform/services/Random.h"
#include "tests/pieces/Partida.h"

namespace {

void Memcpy(benchmark::State& state, std::size_t bytes) {
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

constexpr std::size_t kBotonBytes = 56u * 56u * 4u;

void BM_DibuBotPulsado(benchmark::State& state) {
  auto v = NuevaPartida(3);
  int c = 1;
  for (auto _ : state) {
    G.BotonPulsado[c] = true;
    DibuBot(*v, c, *v->Pic_BotonSiempre[c]);
    c = c % 11 + 1;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBotonBytes));
  vx::FixRandomSeedForTesting(false);
}
BENCHMARK(BM_DibuBotPulsado)->Unit(benchmark::kMicrosecond);

void BM_MemcpyBoton56x56(benchmark::State& state) { Memcpy(state, kBotonBytes); }
BENCHMARK(BM_MemcpyBoton56x56)->Unit(benchmark::kMicrosecond);

constexpr std::size_t kInfoBytes = 52u * 19u * 4u;

void BM_ActualizaBSInfo400Piezas(benchmark::State& state) {
  auto v = NuevaPartida(3);
  PonPrueba(*v, 1024, 768, 20, 1);
  PreparaBitmap(*v);
  for (auto _ : state) ActualizaBSInfo(*v);
  state.counters["pieces"] = G.NroPiezas;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kInfoBytes));
  vx::FixRandomSeedForTesting(false);
}
BENCHMARK(BM_ActualizaBSInfo400Piezas)->Unit(benchmark::kMicrosecond);

void BM_MemcpyTiraInfo52x19(benchmark::State& state) { Memcpy(state, kInfoBytes); }
BENCHMARK(BM_MemcpyTiraInfo52x19)->Unit(benchmark::kMicrosecond);

}  // namespace
