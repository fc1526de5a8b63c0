// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Espera and RetardoVelocidad: pauses scaled by the game speed, timed on the monotonic clock.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "platform/controls/Controls.h"
#include "platform/services/Clock.h"
#include "support/Preferencias.h"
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
  const double d = (h / 100.0) * ((100.0 - PreferenciasActuales().Velocidad) / 100.0);
  PausaHasta(vx::MonotonicSeconds() + d);
}

double SegundosPorUnidad() {
  constexpr double kPiezasSinPrisa = 64;
  return kSegundosPorUnidad *
         std::min(1.0, kPiezasSinPrisa / std::max<double>(PreferenciasActuales().NroPiezas, 1));
}

double DuracionVelocidad(double segundos) {
  return segundos * ((100.0 - PreferenciasActuales().Velocidad) / 50.0);
}

// A timed pause rather than a counted loop: the same feel on every machine, with the loop's
// proportions (linear in u and in 100 - Velocidad, nothing at speed 100).
void RetardoVelocidad(double u) {
  vx::FlushDrawing();
  const double unidades = std::floor(u);
  if (unidades < 1) return;
  PausaHasta(vx::MonotonicSeconds() + DuracionVelocidad(unidades * SegundosPorUnidad()));
}

void EsperaHasta(double instante) {
  vx::FlushDrawing();
  PausaHasta(instante);
}
