// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pace of the animations on a clock that only the pauses move: how long a deal lasts for small
// and large games, a restored session drawn at once, and a press during a piece's travel answered
// without waiting for the rest of it.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "buttons/Botones.h"
#include "buttons/Comandos.h"
#include "core/NumerosComando.h"
#include "platform/services/Clock.h"
#include "tests/controls/Input.h"
#include "tests/play/Tablero.h"

namespace {

class Ritmo : public Tablero {
 protected:
  void SetUp() override {
    Tablero::SetUp();
    vx::SetClockForTesting({}, [this] { return reloj; });
    SetSleepForTesting([this](double s) {
      reloj += s;
      ++siestas;
      if (alDormir) alDormir();
    });
  }
  void TearDown() override {
    vx::SetClockForTesting({}, {});
    SetSleepForTesting({});
    Tablero::TearDown();
  }

  double Mide(Integer velocidad) {
    G.Ajustes.Velocidad = velocidad;
    const double antes = reloj;
    Barajar(*v);
    return reloj - antes;
  }

  double reloj = 100;
  int siestas = 0;
  std::function<void()> alDormir;
};

// A deal shows its pieces one by one in a small game and stays short in the largest one.
TEST_F(Ritmo, ADealLastsAtMostOneAndAHalfSecondsAtTheDefaultSpeed) {
  const struct {
    int lado, tipo;
    double velocidad50;
  } casos[] = {{3, 0, 9 * 10 * kSegundosPorUnidad}, {8, 1, 1.5}, {10, 2, 1.5}, {20, 3, 1.5}};
  for (const auto& c : casos) {
    Corta(1024, 768, c.lado, c.tipo);
    SCOPED_TRACE(std::to_string(G.Ajustes.NroPiezas) + " pieces");
    EXPECT_NEAR(Mide(50), c.velocidad50, 1e-6);
    EXPECT_NEAR(Mide(0), 2 * c.velocidad50, 1e-6);
    EXPECT_EQ(Mide(100), 0);
  }
}

// Arrange and solve, after a deal, at the three speeds: a small game's pieces each travel a quarter of
// a second at the default speed, and no command lasts more than three seconds however many pieces it
// moves; speed 0 takes twice as long and speed 100 no time at all.
TEST_F(Ritmo, AnArrangeOrASolveLastsAtMostThreeSecondsAtTheDefaultSpeed) {
  G.Ajustes.BotonSiempre.fill(true);
  const struct { int lado, tipo; } casos[] = {{3, 0}, {8, 1}, {20, 1}, {20, 3}};
  for (const auto& c : casos) {
    Corta(1024, 768, c.lado, c.tipo);
    DibujaBotonesSiempre(*v);
    SCOPED_TRACE(std::to_string(G.Ajustes.NroPiezas) + " pieces");
    for (Integer velocidad : {Integer{50}, Integer{0}, Integer{100}}) {
      SCOPED_TRACE("speed " + std::to_string(velocidad));
      Mide(100);
      const int sueltas = G.Ajustes.NroPiezas - PiezasEnCasa();
      ASSERT_GT(sueltas, 0);
      const double esperado = velocidad == 100 ? 0 : std::min(0.25 * sueltas, 3.0) * (100 - velocidad) / 50;
      for (Integer comando : {Integer{kComandoOrdenar}, Integer{kComandoResolver}}) {
        G.Ajustes.Velocidad = velocidad;
        const double antes = reloj;
        PulsaBoton(*v, comando);
        EXPECT_NEAR(reloj - antes, esperado, 1e-6) << "command " << comando;
      }
      EXPECT_EQ(PiezasEnCasa(), G.Ajustes.NroPiezas);
    }
  }
}

// In a small game each piece is seen on its way, not only where it ends.
TEST_F(Ritmo, ASmallGamesPiecesAreSeenTravelling) {
  G.Ajustes.BotonSiempre.fill(true);
  Corta(1024, 768, 3, 1);
  DibujaBotonesSiempre(*v);
  std::map<int, std::set<std::pair<Long, Long>>> vistos;
  alDormir = [&] {
    const DatosPieza& p = P(G.Tablero.Orden[1]);
    vistos[G.Tablero.Orden[1]].insert({p.X, p.Y});
  };
  for (Integer comando : {Integer{kComandoOrdenar}, Integer{kComandoResolver}}) {
    SCOPED_TRACE("command " + std::to_string(comando));
    vistos.clear();
    G.Ajustes.Velocidad = 50;
    PulsaBoton(*v, comando);
    ASSERT_EQ(static_cast<int>(vistos.size()), G.Ajustes.NroPiezas);
    for (const auto& [pieza, sitios] : vistos) EXPECT_GE(sitios.size(), 5u) << "piece " << pieza;
  }
  alDormir = nullptr;
}

TEST_F(Ritmo, ARestoredSessionIsDrawnAtOnce) {
  Corta(1024, 768, 20, 2);
  G.Ajustes.Velocidad = 0;
  siestas = 0;
  Redibuja();
  EXPECT_EQ(siestas, 0);
}

// The player presses "Resolver puzzle" again while a piece travels at speed 0: the piece finishes its
// way with no further pause and the solve stops after it.
TEST_F(Ritmo, APressDuringATravelIsAnsweredAfterThePieceWithoutItsRemainingPauses) {
  G.Ajustes.BotonSiempre.fill(true);
  Corta(480, 360, 3, 0);
  DibujaBotonesSiempre(*v);
  ASSERT_TRUE(vxtest::ShowExposed(*v));
  TodasEnCasa();
  Coloca(5, 850, 650);  // far from home: a long travel
  Coloca(6, 700, 600);
  PiezaPrioritaria(Profundidad(5));
  Redibuja();
  ActualizaBSInfo(*v);
  G.Ajustes.Velocidad = 0;
  const vx::PictureBox& boton = *v->Pic_BotonSiempre[kComandoResolver];
  const QPoint en = boton.mapTo(v.get(), boton.rect().center());
  double pulsado = -1;
  int frames = 0;
  alDormir = [&] {
    if (++frames != 3) return;
    pulsado = reloj;
    // The press reaches the window while the game is in its pause.
    QWindow* w = v->windowHandle();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QCoreApplication::postEvent(
          w, new QMouseEvent(t, QPointF(en), QPointF(en), QPointF(v->mapToGlobal(en)), Qt::LeftButton,
                             t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
  };
  PulsaBoton(*v, kComandoResolver);
  alDormir = nullptr;
  ASSERT_GE(pulsado, 0);
  EXPECT_LE(reloj - pulsado, 0.1) << "the press waited for the rest of the travel";
  EXPECT_FALSE(G.Tablero.ModoResolver);
  EXPECT_FALSE(G.Tablero.BotonPulsado[kComandoResolver]);
  EXPECT_EQ(P(5).X, P(5).XOrigen);
  EXPECT_EQ(P(5).Y, P(5).YOrigen);
  EXPECT_EQ(P(6).X, 700) << "the solve went on after the press";
  EXPECT_EQ(Distintos(v->Pic_Trabajo->canvas(), v->Pic_Imagen), 0);
}

}  // namespace
