// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window of a benchmark on the screen: a 1024 × 768 picture cut n × n in Irregulares,
// the window shown and exposed, the chronometer's tick off so it does not draw into the timings.
#pragma once
#include <QCoreApplication>
#include <QWindow>
#include <memory>

#include "core/Volderix.h"
#include "pieces/Cortado.h"
#include "play/CortaPuzzle.h"
#include "tests/pieces/Partida.h"

inline std::unique_ptr<Volderix> JuegoEnPantalla(std::uint64_t semilla, int n,
                                                 void (*antesDeMostrar)(Volderix&) = nullptr) {
  auto v = NuevaPartida(semilla);
  PonPrueba(*v, 1024, 768, n, 1);
  CortaPuzzle(*v);
  if (antesDeMostrar) antesDeMostrar(*v);
  v->Timer1->setEnabled(false);
  v->setGeometry(0, 0, 1024, 768);
  v->show();
  for (int i = 0; i < 100 && !(v->windowHandle() && v->windowHandle()->isExposed()); ++i)
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  return v;
}
