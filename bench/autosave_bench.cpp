// The autosave's write: the whole session file of a 20 × 20 "Irregulares" game (800 piece lines),
// written atomically (temporary file, fsync, rename, folder fsync). It must not be felt in play.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/FicheroIni.h"
#include "core/PuzzGbl.h"
#include "pieces/Cortado.h"
#include "tests/pieces/Partida.h"

namespace {

void BM_EscribeFicheroIni20x20Familia5(benchmark::State& state) {
  auto v = NuevaPartida(7);
  PonPrueba(*v, 1024, 768, 20, 5);
  PreparaBitmap(*v);
  char plantilla[] = "/tmp/vxautosaveXXXXXX";
  if (!mkdtemp(plantilla)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  G.DirTrabajo = plantilla;
  for (auto _ : state) {
    if (EscribeFicheroIni() != 0) {
      state.SkipWithError("the session file could not be written");
      break;
    }
  }
  state.counters["piezas"] = G.NroPiezas;
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(std::string(plantilla) + "/VOLDRIX.INI"));
  std::error_code e;
  std::filesystem::remove_all(plantilla, e);
}
BENCHMARK(BM_EscribeFicheroIni20x20Familia5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
