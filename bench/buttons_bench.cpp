// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The button bars: one pressed button drawn (icon copy and shadow fills) and the information strip
// recounted over 400 pieces and printed, each next to a memcpy of the bytes it draws; the solve and
// the arrange of a shuffled 20 × 20 Irregulares game of 1024 × 768 at speed 100 without sound, whole
// and per animation frame, on a shown window (every frame is put on the screen), next to a memcpy
// of one piece box.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Ventana.h"
#include "buttons/Botones.h"
#include "buttons/Comandos.h"
#include "core/NumerosComando.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "pieces/Cortado.h"
#include "platform/services/Random.h"
#include "play/Arrastre.h"
#include "play/Barajar.h"
#include "play/CortaPuzzle.h"
#include "support/PuzzBas.h"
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
    G.Tablero.BotonPulsado[c] = true;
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
  CortaPuzzle(*v);
  for (auto _ : state) ActualizaBSInfo(*v);
  state.counters["pieces"] = G.Ajustes.NroPiezas;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kInfoBytes));
  vx::FixRandomSeedForTesting(false);
}
BENCHMARK(BM_ActualizaBSInfo400Piezas)->Unit(benchmark::kMicrosecond);

void BM_MemcpyTiraInfo52x19(benchmark::State& state) { Memcpy(state, kInfoBytes); }
BENCHMARK(BM_MemcpyTiraInfo52x19)->Unit(benchmark::kMicrosecond);

// Frames of a move of the top piece to (tx, ty) at speed 100: with no time to show its way, the
// piece goes there in one.
long Cuadros(const DatosPieza& p, Long tx, Long ty) { return p.X != tx || p.Y != ty ? 1 : 0; }

// The commands mark the game changed, and the autosave writes the session file into the working
// folder: a folder of its own, removed when the benchmark ends.
void CarpetaDeTrabajo() {
  struct Carpeta {
    std::string ruta;
    Carpeta() {
      char plantilla[] = "/tmp/vxbenchXXXXXX";
      if (mkdtemp(plantilla)) ruta = plantilla;
    }
    ~Carpeta() {
      std::error_code e;
      if (!ruta.empty()) std::filesystem::remove_all(ruta, e);
    }
  };
  static const Carpeta carpeta;
  G.Entorno.DirTrabajo = carpeta.ruta;
}

std::unique_ptr<Volderix> JuegoVisible() {
  CarpetaDeTrabajo();
  return JuegoEnPantalla(5, 20, [](Volderix& v) {
    G.Ajustes.BotonSiempre.fill(true);
    DibujaBotonesSiempre(v);
  });
}

// Runs command c (9 solve, 7 arrange) on a freshly shuffled game per iteration; `cuadros` counts
// the frames the command is about to draw.
template <typename CuentaCuadros>
void Animacion(benchmark::State& state, Integer c, CuentaCuadros cuadros) {
  auto v = JuegoVisible();
  long frames = 0;
  double segundos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    G.Tablero.ImagenRestaurada = kFalse;
    Barajar(*v);
    ActualizaBSInfo(*v);
    vx::FlushDrawing();
    frames += cuadros(*v);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    PulsaBoton(*v, c);
    segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  const std::size_t caja = static_cast<std::size_t>(G.Tablero.AnchoPiezaTotal) * G.Tablero.AltoPiezaTotal * 4;
  state.counters["frames"] = static_cast<double>(frames) / state.iterations();
  state.counters["us_per_frame"] = frames ? segundos * 1e6 / frames : 0;
  state.counters["box_px"] = static_cast<double>(G.Tablero.AnchoPiezaTotal * G.Tablero.AltoPiezaTotal);
  std::vector<char> from(caja, 1), to(caja);
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) {
    std::memcpy(to.data(), from.data(), caja);
    benchmark::DoNotOptimize(to.data());
  }
  state.counters["memcpy_box_us"] =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / 1000;
  vx::FixRandomSeedForTesting(false);
}

// One animation frame alone, as LlevaPieza draws it at a slower speed: a 14-pixel step of the lifted
// piece on both axes, put on the screen. Compare BM_PasoDeArrastre.
void BM_CuadroDeAnimacion20x20(benchmark::State& state) {
  auto v = JuegoVisible();
  DatosPieza& p = G.Tablero.Pieza[G.Tablero.Orden[1]];
  p.X = 300;
  p.Y = 200;
  LevantaPieza(*v, p.X, p.Y);
  vx::FlushDrawing();
  int paso = 0;
  for (auto _ : state) {
    const int d = (paso++ % 8 < 4) ? 14 : -14;
    MuevePieza(*v, static_cast<Single>(p.X + d), static_cast<Single>(p.Y + d));
    vx::FlushDrawing();
  }
  state.counters["box_px"] = static_cast<double>(G.Tablero.AnchoPiezaTotal * G.Tablero.AltoPiezaTotal);
  vx::FixRandomSeedForTesting(false);
}
BENCHMARK(BM_CuadroDeAnimacion20x20)->Unit(benchmark::kMicrosecond);

void BM_ResuelvePuzzle20x20Irregulares(benchmark::State& state) {
  Animacion(state, 9, [](Volderix&) {
    long n = 0;
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k)
      n += Cuadros(G.Tablero.Pieza[k], G.Tablero.Pieza[k].XOrigen, G.Tablero.Pieza[k].YOrigen);
    return n;
  });
}
BENCHMARK(BM_ResuelvePuzzle20x20Irregulares)->Iterations(3)->Unit(benchmark::kMillisecond);

// The arrange's places depend on the visiting order; its frames are counted by the same rule from
// the places it gives, in a dry run on a copy of the state.
void BM_OrdenarPiezas20x20Irregulares(benchmark::State& state) {
  Animacion(state, 7, [](Volderix& v) {
    const EstadoJuego antes = G;
    const vx::Canvas imagen = v.Pic_Imagen, trabajo = v.Pic_Trabajo->canvas();
    PulsaBoton(v, kComandoOrdenar);
    long n = 0;
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k)
      n += Cuadros(antes.Tablero.Pieza[k], G.Tablero.Pieza[k].X, G.Tablero.Pieza[k].Y);
    G = antes;
    v.Pic_Imagen = imagen;
    v.Pic_Trabajo->canvas() = trabajo;
    return n;
  });
}
BENCHMARK(BM_OrdenarPiezas20x20Irregulares)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
