// Espera, RetardoVelocidad and the speed calibration: pauses scaled by the game speed.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "platform/controls/Controls.h"
#include "platform/services/Clock.h"
#include "support/PuzzBas.h"

namespace {

std::function<void(double)> gSleep;

void Duerme(double segundos) {
  if (gSleep) {
    gSleep(segundos);
    return;
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(segundos));
}

// Blocks without processing events until the monotonic clock reaches `fin`. Sleeping instead of
// spinning keeps the processor free; a sleep that wakes early just sleeps again.
void PausaHasta(double fin) {
  for (;;) {
    const double ahora = vx::MonotonicSeconds();
    if (ahora >= fin) return;
    Duerme(fin - ahora);
  }
}

}  // namespace

void SetSleepForTesting(std::function<void(double seconds)> sleep) { gSleep = std::move(sleep); }

void Espera(double h) {
  vx::FlushDrawing();
  const double d = (h / 100.0) * ((100.0 - G.Velocidad) / 100.0);
  PausaHasta(vx::MonotonicSeconds() + d);
}

double SegundosPorUnidad() {
  constexpr double kPiezasSinPrisa = 64;
  return kSegundosPorUnidad * std::min(1.0, kPiezasSinPrisa / std::max<double>(G.NroPiezas, 1));
}

// A timed pause rather than a counted loop: the same feel on every machine, with the loop's
// proportions (linear in u and in 100 - Velocidad, nothing at speed 100).
void RetardoVelocidad(double u) {
  vx::FlushDrawing();
  const double unidades = std::floor(u);
  if (unidades < 1) return;
  const double d = unidades * ((100.0 - G.Velocidad) / 50.0) * SegundosPorUnidad();
  PausaHasta(vx::MonotonicSeconds() + d);
}

// Counts the rounds of a clock-reading loop per second. Nothing is paced by the count any more (the
// pauses are timed on the clock), so a short sample scaled to a second is enough. Timed on the
// monotonic clock, so a start just before midnight still ends.
double CalibraVelocidad() {
  constexpr double kMuestra = 1.0 / 256;
  double rondas = 0;
  const double fin = vx::MonotonicSeconds() + kMuestra;
  while (vx::MonotonicSeconds() < fin) rondas += 1.0;
  return rondas / kMuestra;
}
