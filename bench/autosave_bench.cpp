// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The autosave's write of a 20 × 20 "Irregulares" game (800 piece lines). The game's thread only
// takes the file's bytes and hands them over; the temporary file, fsync, rename and folder fsync
// run on the background writer. Timed: the game's part (it must not be felt in play, next to a
// memcpy of the same bytes), the whole way until the file is on the disk, and the write done
// entirely on the game's thread as the exit does it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/Memcpy.h"
#include "core/FicheroIni.h"
#include "core/PuzzGbl.h"
#include "pieces/Cortado.h"
#include "play/CortaPuzzle.h"
#include "tests/pieces/Partida.h"

namespace {

// A cut 20 × 20 family-5 game whose working folder is a fresh temporary one, removed at the end.
class Sesion20x20 {
 public:
  Sesion20x20() : v_(NuevaPartida(7)) {
    PonPrueba(*v_, 1024, 768, 20, 5);
    CortaPuzzle(*v_);
    char plantilla[] = "/tmp/vxautosaveXXXXXX";
    if (mkdtemp(plantilla)) carpeta_ = plantilla;
    G.Entorno.DirTrabajo = carpeta_;
  }
  ~Sesion20x20() {
    EsperaFicheroIni();
    QCoreApplication::processEvents();  // the answers of the writes, to nobody
    std::error_code e;
    std::filesystem::remove_all(carpeta_, e);
  }
  bool valida() const { return !carpeta_.empty(); }
  void contadores(benchmark::State& state) const {
    std::string texto;
    TextoFicheroIni(texto);
    const std::size_t bytes = texto.size();
    state.counters["piezas"] = G.Ajustes.NroPiezas;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["memcpy_file_us"] = MemcpyMicros(bytes);
    std::error_code e;
    if (std::filesystem::file_size(carpeta_ + "/VOLDRIX.INI", e) != bytes)
      state.SkipWithError("the session file on the disk is not the whole file");
  }

 private:
  std::unique_ptr<Volderix> v_;
  std::string carpeta_;
};

int gErrores = 0;
void Anota(int e) { gErrores += e != 0; }

// One autosave: `hastaElDisco` false times the game's thread alone, the bytes taken from the game
// and handed to the writer (the disk work of one save finishes between two timings, as a save comes
// at most every 30 s); true times from the hand-off until the file and its folder are synced.
void BM_Autoguardado20x20Familia5(benchmark::State& state, bool hastaElDisco) {
  Sesion20x20 s;
  if (!s.valida()) return state.SkipWithError("no temporary folder");
  gErrores = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    EscribeFicheroIniAparte(Anota);
    if (hastaElDisco) EsperaFicheroIni();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    EsperaFicheroIni();
    QCoreApplication::processEvents();
  }
  if (gErrores) state.SkipWithError("a background write failed");
  s.contadores(state);
}
BENCHMARK_CAPTURE(BM_Autoguardado20x20Familia5, hilo_juego, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_Autoguardado20x20Familia5, hasta_disco, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The exit's write: everything on the game's thread.
void BM_EscribeFicheroIni20x20Familia5(benchmark::State& state) {
  Sesion20x20 s;
  if (!s.valida()) return state.SkipWithError("no temporary folder");
  for (auto _ : state) {
    if (EscribeFicheroIni() != 0) {
      state.SkipWithError("the session file could not be written");
      break;
    }
  }
  s.contadores(state);
}
BENCHMARK(BM_EscribeFicheroIni20x20Familia5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
