// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// LlevaPieza: the frames of an automatic move, each one drag step of the piece, paced by the clock.
#include "play/Trayecto.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Tablero.h"
#include "core/Volderix.h"
#include "pieces/Dibujo.h"
#include "platform/controls/Controls.h"
#include "platform/services/Clock.h"
#include "play/Arrastre.h"
#include "support/PuzzBas.h"

namespace {

constexpr long long kPaso = 14;
constexpr double kFotograma = 1.0 / 60;  // the shortest frame: no screen shows more
constexpr double kSegundosPorPieza = 0.25;
constexpr double kSegundosPorOrden = 3.0;

long long Pasos(long long d) { return (std::llabs(d) + kPaso - 1) / kPaso; }

// Where one axis stands after `paso` steps from `desde` towards `hasta`.
Long Tramo(Long desde, Long hasta, long long paso) {
  const long long d = static_cast<long long>(hasta) - desde;
  const long long recorrido = std::min(std::llabs(d), kPaso * paso);
  return static_cast<Long>(desde + (d < 0 ? -recorrido : recorrido));
}

// Waits until the clock reads `fin`, looking for input every frame: true when some came.
bool EsperaAtento(double fin) {
  for (;;) {
    const double ahora = vx::MonotonicSeconds();
    if (ahora >= fin) return false;
    EsperaHasta(std::min(fin, ahora + kFotograma));
    if (vx::InputWaiting()) return true;
  }
}

}  // namespace

Long PasosTrayecto(Long x, Long y, Long tx, Long ty) {
  return static_cast<Long>(
      std::max(Pasos(static_cast<long long>(x) - tx), Pasos(static_cast<long long>(y) - ty)));
}

double SegundosPorPaso(int piezas, long long pasos) {
  if (piezas < 1 || pasos < 1) return 0;
  return std::min(kSegundosPorPieza * piezas, kSegundosPorOrden) / static_cast<double>(pasos);
}

void LlevaPieza(Volderix& v, Long tx, Long ty, double segundosPorPaso) {
  DatosPieza* arriba = PiezaEn(1);
  if (!arriba) return;
  DatosPieza& P = *arriba;
  const Long x0 = P.X, y0 = P.Y;
  const long long pasos = PasosTrayecto(x0, y0, tx, ty);
  LevantaPieza(v, P.X, P.Y);
  if (pasos == 0) return;
  const double duracion = DuracionVelocidad(static_cast<double>(pasos) * segundosPorPaso);
  const long long fotogramas =
      duracion > 0 ? std::clamp<long long>(static_cast<long long>(std::ceil(duracion / kFotograma)), 1, pasos)
                   : 1;
  const double inicio = vx::MonotonicSeconds();
  // Once the player has pressed something, the piece finishes its way at once: the press is
  // answered after this piece, as ever, but without waiting for the rest of its travel.
  bool prisa = false;
  for (long long f = 1; f <= fotogramas; ++f) {
    const long long paso = prisa ? pasos : pasos * f / fotogramas;
    MuevePieza(v, static_cast<Single>(Tramo(x0, tx, paso)), static_cast<Single>(Tramo(y0, ty, paso)));
    if (prisa) break;
    // Each frame stays its share of the travel, the last one too.
    prisa = EsperaAtento(inicio + duracion * static_cast<double>(f) / static_cast<double>(fotogramas));
  }
}

void AsientaPieza(Volderix& v) {
  MuestraPieza(v, v.Pic_Imagen, 1);
  G.Arrastre.Arrastrando = false;
}
