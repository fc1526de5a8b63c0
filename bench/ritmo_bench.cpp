// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pace the player waits through, in real time with the real pauses: a deal, the restore of a
// session, the answer to a press of "Resolver puzzle" made while a piece travels (arguments: pieces
// per side of a two-piece game, circles, and the game speed), and a whole arrange or solve.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/Ventana.h"
#include "buttons/Botones.h"
#include "buttons/Comandos.h"
#include "core/FamiliasPieza.h"
#include "core/NumerosComando.h"
#include "core/PuzzGbl.h"
#include "core/Volderix.h"
#include "platform/services/Clock.h"
#include "play/Barajar.h"
#include "play/CortaPuzzle.h"
#include "support/PuzzBas.h"

namespace {

using Reloj = std::chrono::steady_clock;

std::unique_ptr<Volderix> Juego(benchmark::State& state) {
  auto v = JuegoEnPantalla(11, static_cast<int>(state.range(0)), [](Volderix& w) {
    G.Ajustes.TipoPieza = kCirculos;
    G.Tablero.Dobles = 1;
    CortaPuzzle(w);
  });
  G.Ajustes.Velocidad = static_cast<Integer>(state.range(1));
  state.counters["pieces"] = G.Ajustes.NroPiezas;
  return v;
}

void BM_Reparto(benchmark::State& state) {
  auto v = Juego(state);
  for (auto _ : state) Barajar(*v);
}

void BM_RestauraSesion(benchmark::State& state) {
  auto v = Juego(state);
  for (auto _ : state) {
    G.Tablero.RecuperandoSesion = true;
    Barajar(*v);
    G.Tablero.RecuperandoSesion = false;
  }
}

// The first piece visited is sent far from home; 50 ms into its travel button 9 is pressed (press
// and release posted to the window as the window system delivers them). Time from the press to the
// end of the solve.
void BM_RespuestaAlPulsar(benchmark::State& state) {
  auto v = Juego(state);
  G.Ajustes.BotonSiempre.fill(true);
  DibujaBotonesSiempre(*v);
  const vx::PictureBox& boton = *v->Pic_BotonSiempre[9];
  const QPoint en = boton.mapTo(v.get(), boton.rect().center());
  for (auto _ : state) {
    state.PauseTiming();
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
      G.Tablero.Pieza[k].X = G.Tablero.Pieza[k].XOrigen;
      G.Tablero.Pieza[k].Y = G.Tablero.Pieza[k].YOrigen;
    }
    DatosPieza& lejos = G.Tablero.Pieza[G.Tablero.Orden[1]];
    lejos.X = v->Pic_Trabajo->canvas().width() - G.Tablero.AnchoPieza - 1;
    lejos.Y = v->Pic_Trabajo->canvas().height() - G.Tablero.AltoPieza - 1;
    G.Tablero.RecuperandoSesion = true;
    Barajar(*v);
    G.Tablero.RecuperandoSesion = false;
    // What the whole travel would take without the press.
    const double frames = std::max(lejos.X - lejos.XOrigen, lejos.Y - lejos.YOrigen) / 14.0;
    state.counters["travel_ms"] =
        frames * 18 * ((100.0 - G.Ajustes.Velocidad) / 50.0) * SegundosPorUnidad() * 1000;
    Reloj::time_point pulsado{};
    QTimer::singleShot(50, v.get(), [&] {
      pulsado = Reloj::now();
      for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            v->windowHandle(),
            new QMouseEvent(t, QPointF(en), QPointF(en), QPointF(v->mapToGlobal(en)), Qt::LeftButton,
                            t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    });
    state.ResumeTiming();
    PulsaBoton(*v, kComandoResolver);
    const auto fin = Reloj::now();
    state.counters["answer_ms"] = pulsado == Reloj::time_point{}
                                      ? -1
                                      : std::chrono::duration<double, std::milli>(fin - pulsado).count();
  }
}

// Arrange and solve of a freshly dealt game, with the real pauses: the time the player watches. Then,
// untimed, the same command once more on a clock that only the pauses move: `paced_s` is the wait
// the command asks for, `work_s` the time it takes without any wait (the drawing and the events).
// Arguments: pieces (9, 64, 400: Irregulares 3, 8 and 20 a side; 800: circles 20 a side) and speed.
std::unique_ptr<Volderix> JuegoDe(benchmark::State& state) {
  const auto piezas = state.range(0);
  std::unique_ptr<Volderix> v;
  if (piezas == 800) {
    v = JuegoEnPantalla(11, 20, [](Volderix& w) {
      G.Ajustes.TipoPieza = kCirculos;
      G.Tablero.Dobles = 1;
      CortaPuzzle(w);
    });
  } else {
    v = JuegoEnPantalla(11, piezas == 9 ? 3 : piezas == 64 ? 8 : 20);
  }
  G.Ajustes.BotonSiempre.fill(true);
  DibujaBotonesSiempre(*v);
  state.counters["pieces"] = G.Ajustes.NroPiezas;
  return v;
}

void Reparte(Volderix& v, Integer velocidad) {
  G.Ajustes.Velocidad = 100;
  Barajar(v);
  G.Ajustes.Velocidad = velocidad;
}

void MideComando(benchmark::State& state, Integer comando) {
  auto v = JuegoDe(state);
  const auto velocidad = static_cast<Integer>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    Reparte(*v, velocidad);
    state.ResumeTiming();
    PulsaBoton(*v, comando);
  }
  double reloj = 0;
  vx::SetClockForTesting({}, [&reloj] { return reloj; });
  SetSleepForTesting([&reloj](double s) { reloj += s; });
  Reparte(*v, velocidad);
  const auto antes = Reloj::now();
  PulsaBoton(*v, comando);
  state.counters["work_s"] = std::chrono::duration<double>(Reloj::now() - antes).count();
  state.counters["paced_s"] = reloj;
  vx::SetClockForTesting({}, {});
  SetSleepForTesting({});
}

void BM_Ordena(benchmark::State& state) { MideComando(state, kComandoOrdenar); }
void BM_Resuelve(benchmark::State& state) { MideComando(state, kComandoResolver); }

void CasosComando(benchmark::internal::Benchmark* b) {
  b->ArgNames({"pieces", "speed"});
  for (int piezas : {9, 64, 400, 800})
    for (int speed : {0, 50, 100}) b->Args({piezas, speed});
  b->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Ordena)->Apply(CasosComando);
BENCHMARK(BM_Resuelve)->Apply(CasosComando);

void Casos(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "speed"});
  for (int n : {3, 10, 20})
    for (int speed : {0, 50, 100}) b->Args({n, speed});
  b->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Reparto)->Apply(Casos);
BENCHMARK(BM_RestauraSesion)->Apply(Casos);
BENCHMARK(BM_RespuestaAlPulsar)->Apply(Casos);

}  // namespace
