// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own autosave on a large board: a drop followed by quiet writes the session file once,
// and a piece held in the hand is never saved half-way.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <chrono>
#include <string>

#include "core/FicheroIni.h"
#include "platform/services/Clock.h"
#include "tests/core/Apoyo.h"
#include "tests/play/Tablero.h"

namespace {

class AutoguardadoPartida : public Tablero {
 protected:
  void SetUp() override {
    Tablero::SetUp();
    G.Entorno.DirTrabajo = carpeta.ruta + "/";
    Corta(1024, 768, 20, 5);
    AutoguardadoJuego().escritoAparte();
    // The clock of the autosave runs on, moved past its 30-second spacing when a test says so.
    vx::SetClockForTesting({}, [this] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count() +
             salto;
    });
    salto = Autoguardado::kEntreEscriturasS + 1;
  }
  void TearDown() override {
    EsperaFicheroIni();
    QCoreApplication::processEvents();
    vx::SetClockForTesting({}, {});
    Tablero::TearDown();
  }

  // The quiet period ends, and whatever was handed to the writer is on the disk with its answer given.
  void Vence() {
    AutoguardadoJuego().vence();
    EsperaFicheroIni();
    QCoreApplication::processEvents();
  }
  // Every write puts a new file in the old one's place: its identity tells a write (0: no file yet).
  ino_t Fichero() const {
    struct stat st {};
    return ::stat((carpeta / "VOLDRIX.INI").c_str(), &st) == 0 ? st.st_ino : 0;
  }
  std::string LineaPieza(int k) const { return Lineas(LeeFichero(carpeta / "VOLDRIX.INI")).at(12 + k); }

  CarpetaTemporal carpeta;
  double salto = 0;
};

TEST_F(AutoguardadoPartida, ADropThenQuietWritesOnceAndAHeldPieceIsNeverWritten) {
  ASSERT_EQ(G.Ajustes.NroPiezas, 800);
  const int k = G.Tablero.Orden[1];
  Arrastra(k, 40, 30);
  ASSERT_TRUE(AutoguardadoJuego().pendiente()) << "a drop changes the session";

  // The quiet period of that drop ends while the piece is lifted again.
  PiezaPrioritaria(Profundidad(k));
  const auto [x, y] = PuntoDe(k);
  LevantaPieza(*v, x, y);
  MuevePieza(*v, static_cast<Single>(x + 25), static_cast<Single>(y + 15));
  ASSERT_TRUE(G.Arrastre.Arrastrando);
  Vence();
  EXPECT_EQ(Fichero(), 0u) << "nothing is written while a piece is held";
  EXPECT_EQ(AutoguardadoJuego().esperaMs(), Autoguardado::kQuietoMs) << "another quiet period is awaited";

  Suelta(x + 50, y + 30);
  ASSERT_FALSE(G.Arrastre.Arrastrando);
  Vence();
  const ino_t escrito = Fichero();
  ASSERT_NE(escrito, 0u) << "the quiet after the drop writes the session";
  const DatosPieza& p = P(k);
  EXPECT_EQ(LineaPieza(k).rfind(std::to_string(p.X) + "," + std::to_string(p.Y) + "," +
                                    std::to_string(p.XOrigen) + "," + std::to_string(p.YOrigen) + ",",
                                0),
            0u)
      << LineaPieza(k) << ": the piece where it was dropped";
  EXPECT_FALSE(AutoguardadoJuego().pendiente());

  // Later ticks, even past the spacing, find nothing new to write.
  Vence();
  salto += 2 * Autoguardado::kEntreEscriturasS;
  Vence();
  EXPECT_EQ(Fichero(), escrito) << "one drop, one write";
}

}  // namespace
