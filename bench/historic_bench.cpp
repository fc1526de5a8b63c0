// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history window with the largest history the file admits (32767 records): opening it and
// showing the first double page of the difficulty section (its list sorted on first entry), and one
// page turn; each next to a memcpy of the window's pixels and of the records' bytes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>
#include <memory>
#include <vector>

#include "bench/Memcpy.h"
#include "core/Reinicio.h"
#include "history/FormHistoric.h"

namespace {

constexpr std::size_t kBytesVentana = 541u * 344u * 4u;

void LlenaHistorial(int n) {
  ReiniciaEstado();
  G.Ajustes.Sonido = 2;
  G.Ajustes.NombreImagen = "PALMERAS.JPG";
  G.Historia.Historico.assign(n + 21, DatosHistorico{});
  std::uint32_t semilla = 12345;
  for (int i = 1; i <= n; ++i) {
    semilla = semilla * 1103515245u + 12345u;
    DatosHistorico& h = G.Historia.Historico[i];
    h.Fecha = "18/12/2026";
    h.Hora = "11:42:07";
    h.ArchivoImagen = "IMAGEN" + std::to_string(semilla % 97) + ".JPG";
    h.Nombre = "Jugador" + std::to_string(semilla % 13);
    h.Dificultad = static_cast<Single>(0.1 + (semilla >> 8) % 998 / 10.0);
    h.Tiempo = static_cast<Long>((semilla >> 4) % 90000);
    h.TipoPieza = static_cast<Integer>(semilla % 6);
    h.PiezasLado = 8;
    h.NroPiezas = 64;
  }
  G.Historia.NroHistoricos = static_cast<Integer>(n);
}

void Pulsa(QWidget& ventana, QPoint p) {
  for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(tipo, QPointF(p), QPointF(p), QPointF(ventana.mapToGlobal(p)), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ventana.windowHandle(), &e);
  }
}

void Muestra(QWidget& ventana) {
  ventana.show();
  for (int i = 0; i < 100 && !ventana.windowHandle()->isExposed(); ++i) QCoreApplication::processEvents();
}

void Contadores(benchmark::State& state) {
  state.counters["records"] = G.Historia.NroHistoricos;
  state.counters["memcpy_window_us"] = MemcpyMicros(kBytesVentana);
  state.counters["memcpy_records_us"] =
      MemcpyMicros(static_cast<std::size_t>(G.Historia.NroHistoricos) * sizeof(DatosHistorico));
}

// From nothing to the first double page of section 4: the window built and shown, the notebook
// widened, the current-puzzle page, then the difficulty tab with its 32767 keys sorted.
void BM_AbreHistoricSeccion4(benchmark::State& state) {
  LlenaHistorial(32767);
  for (auto _ : state) {
    auto ventana = std::make_unique<Historic>();
    Muestra(*ventana);
    Pulsa(*ventana, {525, 280});
    if (ventana->ModoHistorico != 4) state.SkipWithError("the difficulty tab did not open section 4");
    vx::FlushDrawing();
    state.PauseTiming();  // closing is not part of opening
    ventana.reset();
    state.ResumeTiming();
  }
  Contadores(state);
}
BENCHMARK(BM_AbreHistoricSeccion4)->Unit(benchmark::kMillisecond)->Iterations(10);

// One forward turn in section 4 (two records printed), the list already sorted.
void BM_PaginaSiguienteSeccion4(benchmark::State& state) {
  LlenaHistorial(32767);
  Historic ventana;
  Muestra(ventana);
  Pulsa(ventana, {525, 280});
  for (auto _ : state) {
    if (ventana.ContadorHistorico >= G.Historia.NroHistoricos) {
      state.PauseTiming();
      Pulsa(ventana, {525, 280});
      state.ResumeTiming();
    }
    Pulsa(ventana, {498, 326});
    vx::FlushDrawing();
  }
  Contadores(state);
}
BENCHMARK(BM_PaginaSiguienteSeccion4)->Unit(benchmark::kMicrosecond);

}  // namespace
