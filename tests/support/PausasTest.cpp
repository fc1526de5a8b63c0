// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pacing against the game speed, on a fake clock that only the pauses' sleeps move forward.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "platform/services/Clock.h"
#include "support/PuzzBas.h"

namespace {

constexpr int kLecturasMaximas = 1000000;
constexpr double kTic = 1e-4;  // the shortest early-waking sleep the fake system grants

class PausasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    vx::SetClockForTesting([this] { return std::fmod(dia_ + Lee(), 86400.0); }, [this] { return Lee(); });
    SetSleepForTesting([this](double s) {
      ++siestas_;
      ahora_ += fraccionDormida_ < 1 ? std::max(s * fraccionDormida_, kTic) : s;
    });
  }
  void TearDown() override {
    vx::SetClockForTesting({}, {});
    SetSleepForTesting({});
  }

  // Only the sleeps move time; a runaway loop of reads is cut off and reported.
  double Lee() {
    if (++lecturas_ > kLecturasMaximas) {
      ADD_FAILURE() << "the clock was read without end";
      ahora_ += 1e6;
    }
    return ahora_;
  }

  // Fake seconds that `pausa` took.
  template <typename F>
  double Mide(F pausa) {
    const double antes = ahora_;
    pausa();
    return ahora_ - antes;
  }

  double dia_ = 40000;          // clock of the day at monotonic 0
  double ahora_ = 1000;         // monotonic clock
  double fraccionDormida_ = 1;  // part of a requested sleep that really passes
  int lecturas_ = 0;
  int siestas_ = 0;
};

TEST_F(PausasTest, EsperaScalesWithSpeed) {
  struct Caso {
    double h;
    Integer velocidad;
    double segundos;
  } casos[] = {
      {45, 0, 0.45}, {45, 50, 0.225}, {45, 100, 0}, {5, 50, 0.025}, {22, 0, 0.22}, {7, 50, 0.035},
  };
  for (const Caso& c : casos) {
    G.Ajustes.Velocidad = c.velocidad;
    lecturas_ = 0;
    EXPECT_NEAR(Mide([&] { Espera(c.h); }), c.segundos, 1e-9) << "h=" << c.h << " v=" << c.velocidad;
    EXPECT_GE(lecturas_, 1) << "the clock is read at least once";
  }
}

TEST_F(PausasTest, EsperaAtFullSpeedDoesNotSleep) {
  G.Ajustes.Velocidad = 100;
  Espera(45);
  EXPECT_EQ(siestas_, 0);
}

TEST_F(PausasTest, PausesLastTheirLengthWhenSleepWakesEarly) {
  fraccionDormida_ = 0.3;
  G.Ajustes.Velocidad = 0;
  const double d = Mide([] { Espera(45); });
  EXPECT_GE(d, 0.45);
  EXPECT_LT(d, 0.45 + kTic);
  EXPECT_GT(siestas_, 1);

  const double r = Mide([] { RetardoVelocidad(18); });
  EXPECT_GE(r, 18 * 2 * kSegundosPorUnidad);
  EXPECT_LT(r, 18 * 2 * kSegundosPorUnidad + kTic);
}

// What a delay lasts on the clock, in pacing units: two per unit at speed 0, one at the default 50,
// none at 100; whole units only.
TEST_F(PausasTest, RetardoVelocidadLastsByUnitsAndSpeed) {
  const struct {
    double u;
    Integer velocidad;
    double unidades;
  } casos[] = {
      {10, 0, 20}, {10, 50, 10}, {10, 100, 0}, {1, 0, 2},
      {1, 50, 1},  {3.7, 50, 3}, {20, 75, 10}, {7, 25, 10.5},
  };
  for (const auto& c : casos) {
    G.Ajustes.Velocidad = c.velocidad;
    EXPECT_NEAR(Mide([&] { RetardoVelocidad(c.u); }), c.unidades * kSegundosPorUnidad, 1e-9)
        << "u=" << c.u << " v=" << c.velocidad;
  }
}

TEST_F(PausasTest, RetardoVelocidadBelowOneUnitDoesNothing) {
  G.Ajustes.Velocidad = 0;
  for (double u : {0.0, 0.99, -5.0}) {
    EXPECT_EQ(Mide([&] { RetardoVelocidad(u); }), 0.0) << "u=" << u;
  }
  EXPECT_EQ(siestas_, 0);
}

TEST_F(PausasTest, DefaultShuffleOfSixtyFourPiecesTakesOneAndAHalfSeconds) {
  G.Ajustes.Velocidad = 50;
  const double d = Mide([] {
    for (int pieza = 0; pieza < 64; ++pieza) RetardoVelocidad(10);
  });
  EXPECT_NEAR(d, 1.5, 1e-9);
}

}  // namespace
