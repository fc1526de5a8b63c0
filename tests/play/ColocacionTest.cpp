// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dropping pieces: attraction to the home place, the pull-back into the view, and completion with
// its message and history record.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "history/Historico.h"
#include "platform/media/Sound.h"
#include "play/Crono.h"
#include "tests/play/Tablero.h"
#include "tests/services/TempFolder.h"

using namespace vx;

namespace {

struct CasoAtraccion {
  const char* nombre;
  int factor, celda;
  Long dx, dy;
  bool atraida;
};

void PrintTo(const CasoAtraccion& c, std::ostream* os) { *os << c.nombre; }

class Atraccion : public Tablero, public ::testing::WithParamInterface<CasoAtraccion> {};

// A piece dropped (dx, dy) away from its home: pulled in and sound 6, or left there and sound 10.
TEST_P(Atraccion, ADropNearEnoughIsPulledHome) {
  const CasoAtraccion& c = GetParam();
  G.Ajustes.FactorPegado = static_cast<Integer>(c.factor);
  G.Ajustes.Sonido = 1;
  Corta(8 * c.celda, 8 * c.celda, 8, 0);
  ASSERT_EQ(G.Tablero.AnchoPieza, c.celda);
  ASSERT_EQ(G.Tablero.AltoPieza, c.celda);
  // A cell in the middle of the puzzle, far from the view's edges, lifted from the free room.
  const int numero = 64 - (8 * 3 + 3);
  const DatosPieza& p = P(numero);
  Coloca(numero, 700, 600);
  Redibuja();
  Arrastra(numero, p.XOrigen + c.dx - 700, p.YOrigen + c.dy - 600);
  if (c.atraida) {
    EXPECT_EQ(p.X, p.XOrigen);
    EXPECT_EQ(p.Y, p.YOrigen);
  } else {
    EXPECT_EQ(p.X, p.XOrigen + c.dx);
    EXPECT_EQ(p.Y, p.YOrigen + c.dy);
  }
  EXPECT_EQ(UltimoSonido(), c.atraida || (c.dx == 0 && c.dy == 0) ? 6 : 10);
  EXPECT_EQ(G.Tablero.Orden[1], numero);
  EXPECT_EQ(Distintos(v->Pic_Imagen, Composicion()), 0);
  EXPECT_EQ(Distintos(v->Pic_Trabajo->canvas(), v->Pic_Imagen), 0);
}

INSTANTIATE_TEST_SUITE_P(FactorYCelda, Atraccion,
                         ::testing::Values(CasoAtraccion{"F50_64_31right_31up", 50, 64, 31, -31, true},
                                           CasoAtraccion{"F50_64_32right", 50, 64, 32, 0, false},
                                           CasoAtraccion{"F50_64_32down", 50, 64, 0, 32, false},
                                           CasoAtraccion{"F100_64_63off", 100, 64, 63, 63, true},
                                           CasoAtraccion{"F100_64_63offUpLeft", 100, 64, -63, -63, true},
                                           CasoAtraccion{"F100_64_64right", 100, 64, 64, 0, false},
                                           CasoAtraccion{"F0_64_1right", 0, 64, 1, 0, false},
                                           CasoAtraccion{"F0_64_exact", 0, 64, 0, 0, false},
                                           CasoAtraccion{"F0_63_1down", 0, 63, 0, 1, false},
                                           CasoAtraccion{"F0_63_exact", 0, 63, 0, 0, false},
                                           CasoAtraccion{"F50_63_32right", 50, 63, 32, 0, true},
                                           CasoAtraccion{"F50_63_33right", 50, 63, 33, 0, false}),
                         [](const ::testing::TestParamInfo<CasoAtraccion>& i) {
                           return std::string(i.param.nombre);
                         });

struct CasoVista {
  const char* nombre;
  Long x, y;        // where the piece is dropped, scroll (100, 100), pieces of 64 × 64
  Long finX, finY;  // where it ends
};

void PrintTo(const CasoVista& c, std::ostream* os) { *os << c.nombre; }

class Recupera : public Tablero, public ::testing::WithParamInterface<CasoVista> {};

// A drop more than half a cell out of view is pulled back in; one under the always-visible bar is
// pushed left of it. Nothing of the piece is left at the drop place.
TEST_P(Recupera, ADropOutOfViewIsPulledBackHalfACellIn) {
  const CasoVista& c = GetParam();
  G.Ajustes.Sonido = 1;
  Corta(1024, 1024, 16, 0);  // cells of 64; a work area of 1224 × 1224
  v->BarraHor->setValue(100);
  v->BarraVer->setValue(100);
  v->Pic_BotonesSiempre->moveTo(800, 0);
  v->Pic_BotonesSiempre->setSize(200, 300);
  const int numero = 256;  // its home, the top-left cell, is far from every drop place
  ApartaTodas(600, 600);
  Coloca(numero, 500, 500);
  Redibuja();
  Arrastra(numero, c.x - 500, c.y - 500);
  EXPECT_EQ(P(numero).X, c.finX);
  EXPECT_EQ(P(numero).Y, c.finY);
  EXPECT_EQ(UltimoSonido(), 10);
  EXPECT_EQ(Distintos(v->Pic_Trabajo->canvas(), v->Pic_Imagen), 0);
}

INSTANTIATE_TEST_SUITE_P(Bordes, Recupera,
                         ::testing::Values(CasoVista{"InView", 400, 400, 400, 400},
                                           CasoVista{"HalfAbove", 400, 68, 400, 68},
                                           CasoVista{"MoreThanHalfAbove", 400, 67, 400, 68},
                                           CasoVista{"FarAbove", 400, 10, 400, 68},
                                           CasoVista{"BelowTheView", 400, 900, 400, 100 + 752 - 32},
                                           CasoVista{"LeftOfTheView", 20, 400, 68, 400},
                                           CasoVista{"RightOfTheView", 1100, 600, 100 + 1008 - 32, 600},
                                           CasoVista{"UnderTheBar", 950, 150, 100 + 800 - 32, 150},
                                           CasoVista{"BelowTheBarsBand", 950, 400, 950, 400}),
                         [](const ::testing::TestParamInfo<CasoVista>& i) {
                           return std::string(i.param.nombre);
                         });

// The last piece home: the chronometer stops before the message, the whole picture shows without cut
// lines, and a game that counts is recorded once.
class Completar : public Tablero {
 protected:
  void SetUp() override {
    Tablero::SetUp();
    G.Entorno.DirTrabajo = carpeta.path() + "/";
    G.Ajustes.NombreJugador = "Ana      ";
    G.Ajustes.NombreImagen = "PRUEBA.BMP";
    Corta(480, 360, 4, 1);
    TodasEnCasa();
    ultima = G.Tablero.Orden[1];
    Coloca(ultima, 700, 500);
    Redibuja();
    AlMostrarMensaje = [this](const std::string& titulo, const std::string& texto, Form& dialogo) {
      ++mensajes;
      visto = titulo + "|" + texto;
      enMarchaAlAvisar = G.Crono.CronoEnMarcha;
      restauradaAlAvisar = G.Tablero.ImagenRestaurada;
      dialogo.closeForm();
    };
  }

  int LineasHistorico() {
    std::ifstream f(carpeta / "VOLDRIX.HIS", std::ios::binary);
    std::string s{std::istreambuf_iterator<char>(f), {}};
    int n = 0;
    for (char ch : s) n += ch == '\n';
    return n;
  }

  // Drags the last piece from where it lies onto its home.
  void PonUltima() {
    const DatosPieza& p = P(ultima);
    Arrastra(ultima, p.XOrigen - p.X, p.YOrigen - p.Y);
  }

  TempFolder carpeta;
  int ultima = 0;
  int mensajes = 0;
  std::string visto;
  bool enMarchaAlAvisar = true;
  Integer restauradaAlAvisar = kFalse;
};

TEST_F(Completar, TheLastPieceHomeStopsTheClockShowsThePictureAndRecordsTheGameOnce) {
  G.Tablero.PartidaValida = kTrue;
  G.Crono.TiempoJuego = 321;
  ArrancaCrono(*v);
  PonUltima();
  EXPECT_EQ(mensajes, 1);
  EXPECT_EQ(visto, "VOLDERIX|Ha conseguido resolver el puzzle");
  EXPECT_FALSE(enMarchaAlAvisar);
  EXPECT_EQ(restauradaAlAvisar, kTrue);
  EXPECT_FALSE(G.Crono.CronoEnMarcha);
  EXPECT_EQ(G.Crono.TiempoJuego, 321);
  EXPECT_EQ(G.Tablero.PiezasColocadas, G.Ajustes.NroPiezas);
  // The picture as loaded, without the cut lines, over the whole puzzle area.
  Surface limpia = v->Pic_Imagen;
  limpia.bitBlt(0, 0, G.Tablero.AnchoPuzzle, G.Tablero.AltoPuzzle, v->Pic_Origin, 0, 0);
  EXPECT_EQ(Distintos(v->Pic_Imagen, limpia), 0);
  EXPECT_EQ(Distintos(v->Pic_Trabajo->canvas(), limpia), 0);

  EXPECT_EQ(LineasHistorico(), 1);
  ASSERT_EQ(G.Historia.NroHistoricos, 1);
  const DatosHistorico& h = G.Historia.Historico[1];
  EXPECT_EQ(h.Tiempo, 321);
  EXPECT_EQ(h.NroPiezas, 16);
  EXPECT_EQ(h.PiezasLado, 4);
  EXPECT_EQ(h.TipoPieza, 1);
  EXPECT_EQ(h.Nombre, "Ana      ");
  EXPECT_EQ(h.ArchivoImagen, "PRUEBA.BMP  ");
  EXPECT_EQ(G.Tablero.PartidaValida, kFalse);

  // The next press brings the pieces back and picks one; out and home again completes the game a
  // second time, without a second record.
  const auto [x, y] = PuntoDe(ultima);
  Pulsa(x, y);
  EXPECT_EQ(G.Tablero.ImagenRestaurada, kFalse);
  ASSERT_TRUE(G.Arrastre.Arrastrando);
  EXPECT_EQ(G.Tablero.Orden[1], ultima);
  Mueve(x + 300, y + 200);
  Suelta(x + 300, y + 200);
  EXPECT_EQ(G.Tablero.PiezasColocadas, G.Ajustes.NroPiezas - 1);
  PonUltima();
  EXPECT_EQ(mensajes, 2);
  EXPECT_EQ(LineasHistorico(), 1);
  EXPECT_EQ(G.Historia.NroHistoricos, 1);
}

TEST_F(Completar, AGameThatDoesNotCountLeavesTheHistoryAlone) {
  G.Tablero.PartidaValida = kFalse;
  PonUltima();
  EXPECT_EQ(mensajes, 1);
  EXPECT_EQ(G.Historia.NroHistoricos, 0);
  EXPECT_FALSE(std::ifstream(carpeta / "VOLDRIX.HIS").good());
}

TEST_F(Completar, ADropThatLeavesAPieceOutCompletesNothing) {
  G.Tablero.PartidaValida = kTrue;
  ArrancaCrono(*v);
  AutoguardadoJuego().escritoAparte();
  Arrastra(ultima, -50, 0);
  EXPECT_TRUE(AutoguardadoJuego().pendiente()) << "a drop changes the session";
  EXPECT_EQ(mensajes, 0);
  EXPECT_TRUE(G.Crono.CronoEnMarcha);
  EXPECT_EQ(G.Tablero.PiezasColocadas, G.Ajustes.NroPiezas - 1);
  EXPECT_EQ(G.Tablero.ImagenRestaurada, kFalse);
}

}  // namespace
