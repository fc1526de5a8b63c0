// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TocaSonido: what it plays, what it keeps in DatosSonido, and when it lets pending events run.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>

#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "platform/media/Resources.h"
#include "platform/media/Sound.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

class SonidoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    // A pending event: it runs only if TocaSonido lets the event loop turn.
    QTimer::singleShot(0, &contexto_, [this] { ++eventos_; });
  }

  QObject contexto_;  // cancels the pending event when the test ends
  int eventos_ = 0;
};

TEST_F(SonidoTest, SoundOnPlaysTheResourceAndRunsPendingEvents) {
  G.Ajustes.Sonido = 1;
  const int antes = vx::SoundsStartedForTesting();
  TocaSonido(kSonidoLevanta);
  EXPECT_EQ(vx::SoundsStartedForTesting(), antes + 1);
  EXPECT_EQ(DatosSonido, vx::LoadSoundResource(kSonidoLevanta));
  EXPECT_FALSE(DatosSonido.empty());
  EXPECT_EQ(eventos_, 1);
}

TEST_F(SonidoTest, SoundOffPlaysNothingAndRunsNoEvents) {
  for (Integer sonido : {2, 0, -1}) {
    G.Ajustes.Sonido = sonido;
    DatosSonido = {1, 2, 3};
    const int antes = vx::SoundsStartedForTesting();
    TocaSonido(kSonidoLevanta);
    EXPECT_EQ(vx::SoundsStartedForTesting(), antes) << "Sonido=" << sonido;
    EXPECT_EQ(DatosSonido, (std::vector<std::uint8_t>{1, 2, 3})) << "Sonido=" << sonido;
    EXPECT_EQ(eventos_, 0) << "Sonido=" << sonido;
  }
}

TEST_F(SonidoTest, EachSoundCutsOffThePreviousOne) {
  G.Ajustes.Sonido = 1;
  vx::StopSound();
  const int antes = vx::SoundsStartedForTesting(), cortados = vx::SoundsCutForTesting();
  TocaSonido(kSonidoFlecha);
  EXPECT_EQ(vx::SoundsCutForTesting(), cortados) << "nothing was playing before the first sound";
  TocaSonido(kSonidoAviso);
  EXPECT_EQ(vx::SoundsStartedForTesting(), antes + 2);
  EXPECT_EQ(vx::SoundsCutForTesting(), cortados + 1) << "the second sound did not cut off the first";
  EXPECT_EQ(DatosSonido, vx::LoadSoundResource(kSonidoAviso));
  vx::StopSound();
  EXPECT_EQ(vx::SoundsCutForTesting(), cortados + 2);
}

// A missing resource must not take away the bytes of the sound that may still be playing.
TEST_F(SonidoTest, UnknownIdKeepsTheLastSound) {
  G.Ajustes.Sonido = 1;
  TocaSonido(kSonidoEnCasa);
  const std::vector<std::uint8_t> ultimo = DatosSonido;
  const int antes = vx::SoundsStartedForTesting();
  for (int id : {0, kNroSonidos + 1, -3}) {
    TocaSonido(id);
    EXPECT_EQ(vx::SoundsStartedForTesting(), antes) << "id=" << id;
    EXPECT_EQ(DatosSonido, ultimo) << "id=" << id;
  }
}

}  // namespace
