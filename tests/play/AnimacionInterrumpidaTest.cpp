// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any command pressed at any moment an arrange or a solve lets events run, followed by pointer moves
// with no button held: the board stays whole. Every piece is drawn once, the strip counts the pieces
// at home, and no piece follows the pointer.
#include <gtest/gtest.h>

#include <QTimer>
#include <string>
#include <vector>

#include "buttons/Botones.h"
#include "buttons/Comandos.h"
#include "core/FamiliasPieza.h"
#include "core/NumerosComando.h"
#include "dialogs/FormMensajes.h"
#include "history/FormHistoric.h"
#include "settings/AbrirFic.h"
#include "tests/controls/Input.h"
#include "tests/play/Tablero.h"

namespace {

class AnimacionInterrumpida : public Tablero {
 protected:
  void SetUp() override {
    Tablero::SetUp();
    G.Ajustes.BotonSiempre.fill(true);
    G.Ajustes.Sonido = 1;  // the sounds let events run too
    SustitutoAbrirFic = [](Volderix&) {};
    AlMostrarHistoric = [](Historic& h) { h.closeForm(); };
    AlMostrarMensaje = [](const std::string&, const std::string&, vx::Form& f) {
      auto& m = dynamic_cast<Mensajes&>(f);
      vxtest::Click(m, m.Pic_No->geometry().center());
      if (m.isVisible()) m.closeForm();
    };
  }
  void TearDown() override {
    SustitutoAbrirFic = nullptr;
    AlMostrarHistoric = nullptr;
    Tablero::TearDown();
  }

  // A 3 × 3 game with pieces 1 to 3 loose in the band below the puzzle, the top one among them.
  void Prepara(int tipo) {
    Corta(480, 360, 3, tipo);
    DibujaBotonesSiempre(*v);
    TodasEnCasa();
    for (int k = 1; k <= 3; ++k) Coloca(k, 40 + 150 * k, G.Tablero.AltoPuzzle + 40);
    PiezaPrioritaria(Profundidad(2));
    Redibuja();
    ActualizaBSInfo(*v);
  }

  // Runs command `animacion`; at its event round `ronda` the player presses `comando` in the
  // always-visible bar and moves the pointer over the work area with no button held. Returns whether
  // that round came.
  bool Interrumpe(Integer animacion, int comando, int ronda) {
    int rondas = 0;
    bool pulsado = false;
    QTimer contador;
    contador.setInterval(0);
    QObject::connect(&contador, &QTimer::timeout, [&] {
      if (pulsado || ++rondas < ronda) return;
      pulsado = true;
      Pic_BotonSiempre_MouseDown(*v, comando);
      for (Long x : {100L, 300L, 500L}) Mueve(x, G.Tablero.AltoPuzzle + 60, 0);
    });
    contador.start();
    PulsaBoton(*v, animacion);
    contador.stop();
    return pulsado;
  }

  void CompruebaTablero(const std::string& caso) {
    SCOPED_TRACE(caso);
    EXPECT_FALSE(G.Arrastre.Arrastrando);
    EXPECT_EQ(G.Tablero.PiezasColocadas, PiezasEnCasa());
    // The coloured look is ended as the player would, to compare the pieces' pictures.
    if (G.Tablero.MostrarColocadas) PulsaBoton(*v, kComandoColocadas);
    const vx::Canvas& trabajo = v->Pic_Trabajo->canvas();
    EXPECT_EQ(Distintos(trabajo, v->Pic_Imagen), 0) << "the screen and the back buffer differ";
    if (!G.Tablero.ImagenRestaurada) {
      EXPECT_EQ(Distintos(v->Pic_Imagen, Composicion()), 0) << "a piece drawn twice";
    }
    const EstadoJuego antes = G;
    for (Long x : {60L, 260L, 460L}) Mueve(x, G.Tablero.AltoPuzzle + 90, 0);
    for (int k = 1; k <= G.Ajustes.NroPiezas; ++k) {
      EXPECT_EQ(G.Tablero.Pieza[k].X, antes.Tablero.Pieza[k].X) << "piece " << k << " follows the pointer";
      EXPECT_EQ(G.Tablero.Pieza[k].Y, antes.Tablero.Pieza[k].Y) << "piece " << k << " follows the pointer";
    }
  }
};

TEST_F(AnimacionInterrumpida, EveryCommandAtEveryRoundOfArrangeAndSolveLeavesTheBoardWhole) {
  struct Animacion {
    Integer comando;
    int tipo;
    const char* nombre;
  } animaciones[] = {{kComandoOrdenar, kRectangulos, "arrange"},
                     {kComandoResolver, kRectangulos, "solve"},
                     {kComandoResolver, kCirculos, "solve of circles"}};
  for (const Animacion& a : animaciones)
    for (int comando = 1; comando <= kNroComandos; ++comando)
      for (int ronda = 1;; ++ronda) {
        Prepara(a.tipo);
        const bool llego = Interrumpe(a.comando, comando, ronda);
        const std::string caso = std::string(a.nombre) + ", command " + std::to_string(comando) +
                                 " at round " + std::to_string(ronda);
        if (!llego) {
          EXPECT_GT(ronda, 3) << caso << ": the animation let events run too few times";
          break;
        }
        CompruebaTablero(caso);
        // A shuffle deals a new game, and the animation it stopped does not take that game away.
        if (comando == 4) {
          EXPECT_EQ(G.Tablero.PartidaValida, kTrue) << caso;
        }
        if (HasFailure()) return;
      }
}

}  // namespace
