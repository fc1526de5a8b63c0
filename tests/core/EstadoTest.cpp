// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The constant tables, the defaults of a start without a session and the repair of damaged settings.
#include <gtest/gtest.h>

#include "core/Constantes.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "platform/services/Files.h"

namespace {

// Every test works on the one global G, so the fixture resets it and then fills the constant
// tables before each of them. The tests fall into three groups: the table texts and colours, the
// defaults that AplicaValoresDefecto sets, and the repair done by CorrigeValoresFuera. The repair
// tests loop over many values, so they reset G again for each one; otherwise a value repaired in
// one case would still be there in the next.
class EstadoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    LlenaTablasConstantes();
  }
};

// Characters, not bytes: the tool tips carry accented letters.
int Caracteres(const std::string& s) {
  int n = 0;
  // A UTF-8 continuation byte has the form 10xxxxxx and is skipped, so each character counts once,
  // at its first byte: "ó" is C3 B3, where C3 counts and B3 does not.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

TEST_F(EstadoTest, PieceCountEntriesAreRightAlignedAndEighteenWide) {
  const struct {
    int indice;
    const char* texto;
  } casos[] = {
      {3, " 3 x  3 ->   9"},      {8, " 8 x  8 ->  64"},      {10, "10 x 10 -> 100"},
      {20, "20 x 20 -> 400"},     {23, " 3 x  3 x 2 ->  18"}, {28, " 8 x  8 x 2 -> 128"},
      {40, "20 x 20 x 2 -> 800"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.indice);
    // The expected text is padded and then cut to 18: " 3 x  3 ->   9" has 14 characters and gains
    // 4 blanks, while "20 x 20 x 2 -> 800" fills the width exactly.
    EXPECT_EQ(G.Tablas.TextoNroPiezas[c.indice], (std::string(c.texto) + std::string(18, ' ')).substr(0, 18));
  }
  // The index is the number of pieces on a side, plus 20 when there are two pieces to a cell:
  // entry 8 is 8 x 8, entry 28 is 8 x 8 x 2.
  for (int i = 3; i <= 20; ++i) {
    EXPECT_EQ(G.Tablas.TextoNroPiezas[i].size(), 18u) << i;
    EXPECT_EQ(G.Tablas.TextoNroPiezas[20 + i].size(), 18u) << 20 + i;
  }
  // Sides below 3 have no text in either half of the table, which leaves 21 and 22 empty as well
  // as 0 to 2.
  for (int i : {0, 1, 2, 21, 22}) EXPECT_TRUE(G.Tablas.TextoNroPiezas[i].empty()) << i;
}

TEST_F(EstadoTest, ButtonTextsAreTheToolTipsPaddedToThirtyCharacters) {
  EXPECT_EQ(G.Tablas.TextoBoton[1], "Ayuda de la aplicación        ");
  EXPECT_EQ(G.Tablas.TextoBoton[6], "Mostrar piezas colocadas      ");
  EXPECT_EQ(G.Tablas.TextoBoton[10], "Histórico de puzzles          ");
  EXPECT_EQ(G.Tablas.TextoBoton[11], "Salir de la aplicación        ");
  // size() would give 31 for "Ayuda de la aplicación" padded to 30, since its "ó" takes two bytes.
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(Caracteres(G.Tablas.TextoBoton[i]), 30) << i;
  EXPECT_TRUE(G.Tablas.TextoBoton[0].empty());
}

TEST_F(EstadoTest, BackgroundColoursAreBgrWithTheSeventhLeftBlack) {
  // Red is in the low byte: 0x00FFFF is yellow, 0x000080 dark red and 0xFF0000 blue.
  const std::array<Long, 7> esperado = {0xFFFFFF, 0x00FFFF, 0x008000, 0x000080, 0xFF0000, 0x000000, 0};
  EXPECT_EQ(G.Tablas.Colores, esperado);
  EXPECT_EQ(std::string(kSaltoLinea), "\r\n");
}

TEST_F(EstadoTest, DefaultsWithoutSessionLeaveEverythingElseAtZero) {
  // Must be set before the defaults are applied, because the image folder and its drive are
  // derived from it.
  G.Entorno.DirTrabajo = "/";
  AplicaValoresDefecto();
  EXPECT_EQ(G.Ajustes.FactorPegado, 50);
  EXPECT_EQ(G.Ajustes.ColorFondo, 3);
  EXPECT_EQ(G.Ajustes.Velocidad, 50);
  EXPECT_EQ(G.Ajustes.Cronometro, 2);
  EXPECT_EQ(G.Ajustes.Sonido, 1);
  EXPECT_EQ(G.Ajustes.Pistas, 1);
  EXPECT_EQ(G.Ajustes.NroPiezas, 64);
  EXPECT_EQ(G.Ajustes.PiezasLado, 8);
  EXPECT_EQ(G.Ajustes.TipoPieza, 1);
  EXPECT_EQ(G.Ajustes.Zoom, 100);
  EXPECT_EQ(G.Ajustes.DirectorioImagen, "/");
  EXPECT_EQ(G.Ajustes.UnidadImagen, "/");
  for (int i = 1; i <= 11; ++i) {
    EXPECT_TRUE(G.Ajustes.BotonSiempre[i]) << i;
    EXPECT_FALSE(G.Ajustes.BotonDerecho[i]) << i;
  }
  EXPECT_FALSE(G.Ajustes.MostrarModelo);
  EXPECT_TRUE(G.Ajustes.FicheroImagen.empty());
  EXPECT_TRUE(G.Ajustes.NombreImagen.empty());
}

// Each ranged setting just inside its range is kept and just outside falls back to its default.
struct Rango {
  const char* campo;
  // A pointer to member lets one loop set and check a different field for each row.
  Integer AjustesJuego::*miembro;
  // Both bounds are inclusive.
  int bajo, alto, defecto;
};

const Rango kRangos[] = {
    {"PiezasLado", &AjustesJuego::PiezasLado, 3, 20, 8},
    {"TipoPieza", &AjustesJuego::TipoPieza, 0, 5, 1},
    {"ColorFondo", &AjustesJuego::ColorFondo, 0, 5, 3},
    {"FactorPegado", &AjustesJuego::FactorPegado, 0, 100, 50},
    {"Velocidad", &AjustesJuego::Velocidad, 0, 100, 50},
    {"Cronometro", &AjustesJuego::Cronometro, 1, 2, 2},
    {"Sonido", &AjustesJuego::Sonido, 1, 2, 1},
    {"Pistas", &AjustesJuego::Pistas, 1, 2, 1},
};

TEST_F(EstadoTest, RangedSettingsAreKeptInsideAndRepairedOutside) {
  for (const Rango& r : kRangos) {
    const struct {
      // For PiezasLado this gives 2 -> 8, 3 -> 3, 20 -> 20 and 21 -> 8: a value outside goes to
      // the default, not to the nearest bound.
      int valor, esperado;
    } casos[] = {{r.bajo - 1, r.defecto}, {r.bajo, r.bajo}, {r.alto, r.alto}, {r.alto + 1, r.defecto}};
    for (const auto& c : casos) {
      ReiniciaEstado();
      G.Entorno.DirTrabajo = "/juego";
      G.Ajustes.*r.miembro = static_cast<Integer>(c.valor);
      CorrigeValoresFuera();
      EXPECT_EQ(G.Ajustes.*r.miembro, c.esperado) << r.campo << " = " << c.valor;
    }
  }
}

// The settings with one bound only, and the ones that are not numbers.
TEST_F(EstadoTest, OpenEndedAndTextSettingsAreRepaired) {
  const struct {
    int zoom, zoomEsperado;
    Long tiempo, tiempoEsperado;
  } casos[] = {{0, 100, -1, 0}, {1, 1, 0, 0}, {-3, 100, 77, 77}, {5000, 5000, 2147483647, 2147483647}};
  for (const auto& c : casos) {
    ReiniciaEstado();
    G.Entorno.DirTrabajo = "/juego";
    G.Ajustes.Zoom = static_cast<Integer>(c.zoom);
    G.Crono.TiempoJuego = c.tiempo;
    CorrigeValoresFuera();
    EXPECT_EQ(G.Ajustes.Zoom, c.zoomEsperado) << "Zoom = " << c.zoom;
    EXPECT_EQ(G.Crono.TiempoJuego, c.tiempoEsperado) << "TiempoJuego = " << c.tiempo;
  }

  ReiniciaEstado();
  G.Entorno.DirTrabajo = "/juego";
  // Any non-zero flag has to become kTrue itself, which is -1 in the session file, so 1 and 7 both
  // change.
  G.Tablero.ImagenRestaurada = 1;
  G.Tablero.PartidaValida = 7;
  G.Ajustes.NombreJugador = "Bartolomeo Pérez";
  CorrigeValoresFuera();
  EXPECT_EQ(G.Tablero.ImagenRestaurada, kTrue);
  EXPECT_EQ(G.Tablero.PartidaValida, kTrue);
  EXPECT_EQ(G.Ajustes.NombreJugador, "Bartolome");
  // A file without a folder for the image browser starts it in the working folder.
  EXPECT_EQ(G.Ajustes.DirectorioImagen, "/juego");
  EXPECT_EQ(G.Ajustes.UnidadImagen, vx::DriveOf("/juego"));

  // No reset here: this second repair runs on the already repaired state and must leave a folder
  // and drive that are filled in as they are.
  G.Ajustes.DirectorioImagen = "/media/fotos";
  G.Ajustes.UnidadImagen = "/media";
  G.Ajustes.NombreJugador.clear();
  G.Tablero.ImagenRestaurada = kFalse;
  CorrigeValoresFuera();
  EXPECT_EQ(G.Ajustes.DirectorioImagen, "/media/fotos");
  EXPECT_EQ(G.Ajustes.UnidadImagen, "/media");
  EXPECT_EQ(G.Tablero.ImagenRestaurada, kFalse);
  // An empty name becomes nine blanks, the same fixed width to which the longer name was cut
  // above.
  EXPECT_EQ(G.Ajustes.NombreJugador, "         ");
}

}  // namespace
