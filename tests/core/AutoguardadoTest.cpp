// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Autosave decisions on a clock the test moves: quiet period, busy moments, the 30-second spacing,
// failed writes tried again, answers that come after the hand-off, and nothing written when nothing
// changed.
#include <gtest/gtest.h>

#include <utility>

#include "core/Autoguardado.h"

namespace {

class AutoguardadoTest : public ::testing::Test {
 protected:
  double ahora = 1000;
  int escrituras = 0;
  int resultado = 0;  // what the next write answers
  bool ocupado = false;
  bool tarda = false;  // the answer waits in `respuesta`, as a background write's does
  std::function<void(int)> respuesta;
  Autoguardado a{[this] { return ahora; },
                 [this](std::function<void(int)> hecho) {
                   ++escrituras;
                   if (tarda)
                     respuesta = std::move(hecho);
                   else
                     hecho(resultado);
                 },
                 [this] { return ocupado; }};
};

TEST_F(AutoguardadoTest, AChangeWaitsForQuietThenWritesOnce) {
  EXPECT_EQ(a.esperaMs(), -1);
  a.anotaCambio();
  EXPECT_TRUE(a.pendiente());
  EXPECT_EQ(a.esperaMs(), Autoguardado::kQuietoMs);
  ahora += 3;
  a.vence();
  EXPECT_EQ(escrituras, 1);
  EXPECT_FALSE(a.pendiente());
  a.vence();  // a late tick with nothing new
  EXPECT_EQ(escrituras, 1);
}

TEST_F(AutoguardadoTest, NeverWritesWhileBusyAndTriesAgainAfterAnotherQuietPeriod) {
  a.anotaCambio();
  ocupado = true;
  a.vence();
  EXPECT_EQ(escrituras, 0);
  EXPECT_EQ(a.esperaMs(), Autoguardado::kQuietoMs);
  ocupado = false;
  a.vence();
  EXPECT_EQ(escrituras, 1);
}

TEST_F(AutoguardadoTest, WritesAtMostOncePerThirtySeconds) {
  const struct {
    double tras;   // seconds after the first write when the next change's quiet period ends
    bool escribe;  // written at once
    int esperaMs;  // otherwise the timer is set for what is left of the 30 s
  } casos[] = {{5, false, 25000}, {29.5, false, 500}, {30, true, -1}, {45, true, -1}};
  for (const auto& c : casos) {
    Autoguardado b{[this] { return ahora; },
                   [this](std::function<void(int)> hecho) {
                     ++escrituras;
                     hecho(0);
                   },
                   [] { return false; }};
    escrituras = 0;
    ahora = 1000;
    b.anotaCambio();
    b.vence();
    ASSERT_EQ(escrituras, 1);
    ahora = 1000 + c.tras;
    b.anotaCambio();
    b.vence();
    EXPECT_EQ(escrituras, c.escribe ? 2 : 1) << "after " << c.tras << " s";
    EXPECT_EQ(b.pendiente(), !c.escribe) << "after " << c.tras << " s";
    if (!c.escribe) {
      EXPECT_EQ(b.esperaMs(), c.esperaMs) << "after " << c.tras << " s";
    }
  }
}

TEST_F(AutoguardadoTest, AFailedWriteStaysPendingAndIsTriedAgainLater) {
  resultado = 75;
  a.anotaCambio();
  a.vence();
  EXPECT_EQ(escrituras, 1);
  EXPECT_TRUE(a.pendiente());
  EXPECT_EQ(a.esperaMs(), 30000);
  resultado = 0;
  ahora += 30;
  a.vence();
  EXPECT_EQ(escrituras, 2);
  EXPECT_FALSE(a.pendiente());
}

TEST_F(AutoguardadoTest, TheExitsOwnWriteClearsThePendingChangeAndStartsTheSpacing) {
  a.anotaCambio();
  a.escritoAparte();
  EXPECT_FALSE(a.pendiente());
  EXPECT_EQ(a.esperaMs(), -1);
  a.vence();
  EXPECT_EQ(escrituras, 0);
  ahora += 10;
  a.anotaCambio();
  a.vence();
  EXPECT_EQ(escrituras, 0);
  EXPECT_EQ(a.esperaMs(), 20000);
}

// The write is handed over at once and answers later: what happened meanwhile decides what a
// failure leaves to do.
TEST_F(AutoguardadoTest, ALateAnswerRetriesOnlyWhatNoLaterWriteCovers) {
  const struct {
    const char* caso;
    void (*entretanto)(Autoguardado&);
    int error;
    bool pendiente;
    int esperaMs;
  } casos[] = {
      {"success, nothing meanwhile", [](Autoguardado&) {}, 0, false, -1},
      {"failure, nothing meanwhile", [](Autoguardado&) {}, 75, true, 30000},
      {"success, a change meanwhile", [](Autoguardado& b) { b.anotaCambio(); }, 0, true,
       Autoguardado::kQuietoMs},
      {"failure, a change meanwhile keeps its quiet period", [](Autoguardado& b) { b.anotaCambio(); }, 75,
       true, Autoguardado::kQuietoMs},
      {"failure, the exit's write meanwhile", [](Autoguardado& b) { b.escritoAparte(); }, 75, false, -1},
  };
  tarda = true;
  for (const auto& c : casos) {
    a.escritoAparte();
    ahora += 60;
    escrituras = 0;
    a.anotaCambio();
    a.vence();
    ASSERT_EQ(escrituras, 1) << c.caso;
    EXPECT_FALSE(a.pendiente()) << c.caso << ": handed over";
    EXPECT_EQ(a.esperaMs(), -1) << c.caso;
    c.entretanto(a);
    respuesta(c.error);
    EXPECT_EQ(a.pendiente(), c.pendiente) << c.caso;
    EXPECT_EQ(a.esperaMs(), c.esperaMs) << c.caso;
  }
}

}  // namespace
