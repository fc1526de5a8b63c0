// The constant tables, the defaults of a start without a session and the repair of damaged settings.
#include <gtest/gtest.h>

#include "core/Constantes.h"
#include "core/PuzzGbl.h"
#include "platform/services/Files.h"

namespace {

class EstadoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    G = EstadoJuego{};
    LlenaTablasConstantes();
  }
};

// Characters, not bytes: the tool tips carry accented letters.
int Caracteres(const std::string& s) {
  int n = 0;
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
    EXPECT_EQ(G.TextoNroPiezas[c.indice], (std::string(c.texto) + std::string(18, ' ')).substr(0, 18));
  }
  for (int i = 3; i <= 20; ++i) {
    EXPECT_EQ(G.TextoNroPiezas[i].size(), 18u) << i;
    EXPECT_EQ(G.TextoNroPiezas[20 + i].size(), 18u) << 20 + i;
  }
  for (int i : {0, 1, 2, 21, 22}) EXPECT_TRUE(G.TextoNroPiezas[i].empty()) << i;
}

TEST_F(EstadoTest, ButtonTextsAreTheToolTipsPaddedToThirtyCharacters) {
  EXPECT_EQ(G.TextoBoton[1], "Ayuda de la aplicación        ");
  EXPECT_EQ(G.TextoBoton[6], "Mostrar piezas colocadas      ");
  EXPECT_EQ(G.TextoBoton[10], "Histórico de puzzles          ");
  EXPECT_EQ(G.TextoBoton[11], "Salir de la aplicación        ");
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(Caracteres(G.TextoBoton[i]), 30) << i;
  EXPECT_TRUE(G.TextoBoton[0].empty());
}

TEST_F(EstadoTest, BackgroundColoursAreBgrWithTheSeventhLeftBlack) {
  const std::array<Long, 7> esperado = {0xFFFFFF, 0x00FFFF, 0x008000, 0x000080, 0xFF0000, 0x000000, 0};
  EXPECT_EQ(G.Colores, esperado);
  EXPECT_EQ(std::string(kSaltoLinea), "\r\n");
}

TEST_F(EstadoTest, DefaultsWithoutSessionLeaveEverythingElseAtZero) {
  G.DirTrabajo = "/";
  AplicaValoresDefecto();
  EXPECT_EQ(G.FactorPegado, 50);
  EXPECT_EQ(G.ColorFondo, 3);
  EXPECT_EQ(G.Velocidad, 50);
  EXPECT_EQ(G.Cronometro, 2);
  EXPECT_EQ(G.Sonido, 1);
  EXPECT_EQ(G.Pistas, 1);
  EXPECT_EQ(G.NroPiezas, 64);
  EXPECT_EQ(G.PiezasLado, 8);
  EXPECT_EQ(G.TipoPieza, 1);
  EXPECT_EQ(G.Zoom, 100);
  EXPECT_EQ(G.DirectorioImagen, "/");
  EXPECT_EQ(G.UnidadImagen, "/");
  for (int i = 1; i <= 11; ++i) {
    EXPECT_TRUE(G.BotonSiempre[i]) << i;
    EXPECT_FALSE(G.BotonDerecho[i]) << i;
  }
  EXPECT_FALSE(G.MostrarModelo);
  EXPECT_TRUE(G.FicheroImagen.empty());
  EXPECT_TRUE(G.NombreImagen.empty());
}

TEST_F(EstadoTest, DamagedSettingsFallBackToTheirDefaults) {
  G.DirTrabajo = "/juego";
  G.PiezasLado = 21;
  G.TipoPieza = -1;
  G.Zoom = 0;
  G.ColorFondo = 6;
  G.FactorPegado = 101;
  G.Velocidad = -5;
  G.Cronometro = 0;
  G.Sonido = 3;
  G.Pistas = 32767;
  G.TiempoJuego = -1;
  G.ImagenRestaurada = 1;
  G.NombreJugador = "Bartolomeo Pérez";
  CorrigeValoresFuera();
  EXPECT_EQ(G.PiezasLado, 8);
  EXPECT_EQ(G.TipoPieza, 1);
  EXPECT_EQ(G.Zoom, 100);
  EXPECT_EQ(G.ColorFondo, 3);
  EXPECT_EQ(G.FactorPegado, 50);
  EXPECT_EQ(G.Velocidad, 50);
  EXPECT_EQ(G.Cronometro, 2);
  EXPECT_EQ(G.Sonido, 1);
  EXPECT_EQ(G.Pistas, 1);
  EXPECT_EQ(G.TiempoJuego, 0);
  EXPECT_EQ(G.ImagenRestaurada, kTrue);
  EXPECT_EQ(G.NombreJugador, "Bartolome");
  EXPECT_EQ(G.DirectorioImagen, "/juego");
}

TEST_F(EstadoTest, SettingsAtTheEdgesOfTheirRangesAreKept) {
  G.PiezasLado = 20;
  G.TipoPieza = 5;
  G.Zoom = 5;
  G.ColorFondo = 0;
  G.FactorPegado = 0;
  G.Velocidad = 100;
  G.Cronometro = 1;
  G.Sonido = 2;
  G.Pistas = 2;
  G.DirectorioImagen = "/media/fotos";
  G.UnidadImagen = "/media";
  CorrigeValoresFuera();
  EXPECT_EQ(G.PiezasLado, 20);
  EXPECT_EQ(G.TipoPieza, 5);
  EXPECT_EQ(G.Zoom, 5);
  EXPECT_EQ(G.ColorFondo, 0);
  EXPECT_EQ(G.FactorPegado, 0);
  EXPECT_EQ(G.Velocidad, 100);
  EXPECT_EQ(G.Cronometro, 1);
  EXPECT_EQ(G.Sonido, 2);
  EXPECT_EQ(G.Pistas, 2);
  EXPECT_EQ(G.DirectorioImagen, "/media/fotos");
  EXPECT_EQ(G.UnidadImagen, "/media");
  EXPECT_EQ(G.NombreJugador, "         ");
}

}  // namespace
