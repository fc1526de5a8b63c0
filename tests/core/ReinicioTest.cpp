// One reset for the whole game state: whatever a test, a bench or a fuzz input leaves behind, in G
// or beside it, is gone after ReiniciaEstado.
#include <gtest/gtest.h>

#include <functional>

#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "core/Sesion.h"
#include "dialogs/Mensajes.h"
#include "support/PuzzBas.h"

namespace {

TEST(Reinicio, ClearsEveryPieceOfStateInGAndBesideIt) {
  const struct {
    const char* estado;
    std::function<void()> ensucia;
    std::function<bool()> limpio;
  } casos[] = {
      {"a setting", [] { G.PiezasLado = 12; }, [] { return G.PiezasLado == 0; }},
      {"the piece table",
       [] {
         G.NroPiezas = 2;
         G.Pieza.assign(3, DatosPieza{5, 6, 0, 0});
         G.Orden = {0, 2, 1};
       },
       [] { return G.NroPiezas == 0 && G.Pieza.empty() && G.Orden.empty(); }},
      {"a completed game not yet in the history", [] { G.PartidaPendiente = true; },
       [] { return !G.PartidaPendiente; }},
      {"a drag under way",
       [] {
         G.Arrastrando = true;
         G.RatonX = 40;
         G.PiezaAux = DatosPieza{1, 2, 3, 4};
         G.CajaEnLienzo = vx::Rect{0, 0, 10, 10};
         G.MoviendoCrono = true;
       },
       [] {
         return !G.Arrastrando && G.RatonX == 0 && G.PiezaAux.X == 0 && !G.CajaEnLienzo && !G.MoviendoCrono;
       }},
      {"the home attraction rectangle",
       [] {
         G.Region4.set({10, 10, 20, 20});
       },
       [] { return G.Region4.empty(); }},
      {"the border masks of the last cut", [] { G.MascarasBorde[5] = vx::Surface(8, 8, vx::kBlack); },
       [] {
         for (const vx::Surface& m : G.MascarasBorde)
           if (m.width() != 0 || m.height() != 0) return false;
         return true;
       }},
      {"the chronometer", [] { G.TiempoJuego = 99; }, [] { return G.TiempoJuego == 0; }},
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
    ReiniciaEstado();
    c.ensucia();
    ASSERT_FALSE(c.limpio()) << "the case does not dirty what it checks";
    ReiniciaEstado();
    EXPECT_TRUE(c.limpio());
  }
  // All at once, as a test leaves them.
  for (const auto& c : casos) c.ensucia();
  ReiniciaEstado();
  for (const auto& c : casos) EXPECT_TRUE(c.limpio()) << c.estado;
}

}  // namespace
