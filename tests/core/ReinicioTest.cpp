// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One reset for the whole game state: whatever a test, a bench or a fuzz input leaves behind, in G
// or beside it, is gone after ReiniciaEstado.
#include <gtest/gtest.h>

#include <functional>

#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "core/SesionEnCurso.h"
#include "dialogs/Mensajes.h"
#include "support/PuzzBas.h"

namespace {

// Each row pairs a function that dirties one piece of global state with a predicate that tells
// whether it is back to its cleared value. The rows run twice: one by one, with a reset before and
// after each, and then all together with a single reset at the end. State added to the program is
// covered only once it has a row here.
TEST(Reinicio, ClearsEveryPieceOfStateInGAndBesideIt) {
  const struct {
    const char* estado;
    std::function<void()> ensucia;
    std::function<bool()> limpio;
  } casos[] = {
      {"a setting", [] { G.Ajustes.PiezasLado = 12; }, [] { return G.Ajustes.PiezasLado == 0; }},
      {"the piece table",
       [] {
         G.Ajustes.NroPiezas = 2;
         G.Tablero.Pieza.assign(3, DatosPieza{5, 6, 0, 0});
         G.Tablero.Orden = {0, 2, 1};
       },
       [] { return G.Ajustes.NroPiezas == 0 && G.Tablero.Pieza.empty() && G.Tablero.Orden.empty(); }},
      {"a completed game not yet in the history", [] { G.Tablero.PartidaPendiente = true; },
       [] { return !G.Tablero.PartidaPendiente; }},
      {"a drag under way",
       [] {
         G.Arrastre.Arrastrando = true;
         G.Arrastre.RatonX = 40;
         G.Arrastre.PiezaAux = DatosPieza{1, 2, 3, 4};
         G.Arrastre.CajaEnLienzo = vx::Rect{0, 0, 10, 10};
         G.Arrastre.MoviendoCrono = true;
       },
       [] {
         return !G.Arrastre.Arrastrando && G.Arrastre.RatonX == 0 && G.Arrastre.PiezaAux.X == 0 &&
                !G.Arrastre.CajaEnLienzo && !G.Arrastre.MoviendoCrono;
       }},
      {"the home attraction rectangle",
       [] {
         G.Arrastre.Region4.set({10, 10, 20, 20});
       },
       [] { return G.Arrastre.Region4.empty(); }},
      {"the border masks of the last cut", [] { G.Dibujo.MascarasBorde[5] = vx::Surface(8, 8, vx::kBlack); },
       [] {
         // Only mask 5 is dirtied, but the whole array is checked, and a cleared mask measures 0
         // by 0.
         for (const vx::Surface& m : G.Dibujo.MascarasBorde)
           if (m.width() != 0 || m.height() != 0) return false;
         return true;
       }},
      {"the chronometer", [] { G.Crono.TiempoJuego = 99; }, [] { return G.Crono.TiempoJuego == 0; }},
      {"the last sound",
       [] {
         DatosSonido = {1, 2, 3};
       },
       [] { return DatosSonido.empty(); }},
      {"the last answer", [] { RespuestaMensaje = true; }, [] { return !RespuestaMensaje; }},
      {"a session in progress", [] { SesionEnCurso = true; }, [] { return !SesionEnCurso; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.estado);
    // Resetting first keeps a row from depending on what earlier rows or tests left behind.
    ReiniciaEstado();
    c.ensucia();
    // Guards against a predicate that is always true, which would pass without proving anything.
    // With PiezasLado at 12 it must say false here, and true once the reset brings it back to 0.
    ASSERT_FALSE(c.limpio()) << "the case does not dirty what it checks";
    ReiniciaEstado();
    EXPECT_TRUE(c.limpio());
  }
  // All at once, as a test leaves them.
  for (const auto& c : casos) c.ensucia();
  ReiniciaEstado();
  // The rows write to different fields, so none hides another's dirt. The trace above ended with
  // its loop, so the name is streamed here.
  for (const auto& c : casos) EXPECT_TRUE(c.limpio()) << c.estado;
}

}  // namespace
