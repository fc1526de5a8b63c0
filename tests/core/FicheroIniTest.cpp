// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session file: what is written reads back unchanged, every opening error has its notice, and a
// damaged file gives a playable game without a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/Sesion.h"
#include "app/Ventana.h"
#include "core/Constantes.h"
#include "core/FamiliasPieza.h"
#include "core/FicheroIni.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "core/Volderix.h"
#include "platform/media/Picture.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "platform/services/RecordReader.h"
#include "tests/core/Apoyo.h"
#include "tests/core/Ayudante.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLado = 8;
constexpr int kPiezas = kLado * kLado;
constexpr int kAnchoPieza = 80, kAltoPieza = 60;  // a 640 × 480 picture cut 8 × 8

struct LineaPieza {
  long x, y, xOrigen, yOrigen, orden;
};

// The pieces of a game in progress: every piece at its own home cell, scattered over the work
// area, in a stacking order that is a permutation; piece 64 (the top-left cell) is at 412, 96.
std::vector<LineaPieza> PiezasEnJuego() {
  std::vector<LineaPieza> p;
  for (int i = 1; i <= kPiezas; ++i) {
    const int celda = kPiezas - i;
    p.push_back({(i * 37) % 700, (i * 53) % 600, kAnchoPieza * (celda % kLado), kAltoPieza * (celda / kLado),
                 (28 * i) % 65});
  }
  p.back().x = 412;
  p.back().y = 96;
  return p;
}

struct Sesion {
  std::string imagen;
  std::string linea1Resto = "50,3,1,#FALSE#,\"Ana      \",100,1,1";
  std::vector<std::string> botones = std::vector<std::string>(11, "#TRUE#,#FALSE#");
  // Line 13 of this 8 × 8 game, saved with the given PartidaValida.
  static std::string Linea13(Integer valida) {
    return "\"FOTO.BMP\",64,8,-1,1," + std::to_string(valida) + ",1234,100,\"/\",\"/tmp\"";
  }
  std::string linea13 = Linea13(kFalse);
  std::vector<LineaPieza> piezas = PiezasEnJuego();
  std::string piezasTexto;  // replaces the piece lines when not empty

  std::string Texto() const {
    std::string t = "\"" + imagen + "\"," + linea1Resto + "\r\n";
    for (const auto& b : botones) t += b + "\r\n";
    t += linea13 + "\r\n";
    return t + (piezasTexto.empty() ? TextoPiezas() : piezasTexto);
  }
  std::string TextoPiezas() const {
    std::string t;
    for (const auto& p : piezas)
      t += std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.xOrigen) + "," +
           std::to_string(p.yOrigen) + "," + std::to_string(p.orden) + "\r\n";
    return t;
  }
};

class FicheroIniTest : public ::testing::Test {
 protected:
  // The game state of a program just started, before the session file is read.
  void EstadoDeArranque() {
    ReiniciaEstado();
    G.Tablas.SaltoLinea = kSaltoLinea;
    LlenaTablasConstantes();
    G.Entorno.DirTrabajo = carpeta.ruta;
    G.Entorno.AnchoPantalla = static_cast<Integer>(vx::ScreenWidth());
    G.Entorno.AltoPantalla = static_cast<Integer>(vx::ScreenHeight());
  }
  void SetUp() override {
    ConectaVentana(v);
    EstadoDeArranque();
    vx::SetFoldersForTesting(carpeta.ruta, carpeta.ruta + "/windows/");
    vx::Surface foto(640, 480, 0x336699);
    ASSERT_EQ(vx::SavePicture(foto, carpeta / "FOTO.BMP"), 0);
    sesion.imagen = carpeta / "FOTO.BMP";
  }
  void TearDown() override { vx::SetFoldersForTesting("", ""); }

  void Carga(const std::string& texto) {
    EscribeFichero(carpeta / "VOLDRIX.INI", texto);
    ASSERT_EQ(RestauraSesion(v), 0);
  }

  // A fresh game of the puzzle: every piece has its own home, the order is a permutation, the clock
  // starts from zero and the game counts for the history (unless told it must not).
  void EsperaPartidaNueva(Integer valida = kTrue) {
    ASSERT_GE(static_cast<int>(G.Tablero.Pieza.size()), G.Ajustes.NroPiezas + 1);
    ASSERT_GE(static_cast<int>(G.Tablero.Orden.size()), G.Ajustes.NroPiezas + 1);
    const int n = G.Ajustes.PiezasLado;
    std::vector<int> orden(G.Tablero.Orden.begin() + 1, G.Tablero.Orden.begin() + 1 + G.Ajustes.NroPiezas);
    std::sort(orden.begin(), orden.end());
    for (int i = 1; i <= G.Ajustes.NroPiezas; ++i) {
      EXPECT_EQ(orden[i - 1], i);
      const int celda = n * n - ((i - 1) % (n * n) + 1);
      EXPECT_EQ(G.Tablero.Pieza[i].XOrigen, G.Tablero.AnchoPieza * (celda % n)) << i;
      EXPECT_EQ(G.Tablero.Pieza[i].YOrigen, G.Tablero.AltoPieza * (celda / n)) << i;
    }
    EXPECT_EQ(G.Crono.TiempoJuego, 0);
    EXPECT_EQ(G.Tablero.PartidaValida, valida);
    EXPECT_FALSE(G.Tablero.RecuperandoSesion);
  }

  CarpetaTemporal carpeta;
  Sesion sesion;
  Volderix v;
};

TEST_F(FicheroIniTest, SessionOfAnEightByEightGameRestoresAndWritesBackUnchanged) {
  sesion.linea1Resto = "50,3,1,#TRUE#,\"Ana      \",100,2,1";
  sesion.botones[1] = "#FALSE#,#TRUE#";
  sesion.botones[10] = "#TRUE#,#TRUE#";
  const std::string texto = sesion.Texto();
  ASSERT_EQ(Lineas(texto).size(), 77u);
  Avisos avisos;
  Carga(texto);
  EXPECT_TRUE(avisos.lista.empty());

  EXPECT_EQ(G.Ajustes.FicheroImagen, sesion.imagen);
  EXPECT_EQ(G.Ajustes.FactorPegado, 50);
  EXPECT_EQ(G.Ajustes.ColorFondo, 3);
  EXPECT_EQ(G.Ajustes.Cronometro, 1);
  EXPECT_TRUE(G.Ajustes.MostrarModelo);
  EXPECT_EQ(G.Ajustes.NombreJugador, "Ana      ");
  EXPECT_EQ(G.Ajustes.Velocidad, 100);
  EXPECT_EQ(G.Ajustes.Sonido, 2);
  EXPECT_EQ(G.Ajustes.Pistas, 1);
  EXPECT_FALSE(G.Ajustes.BotonSiempre[2]);
  EXPECT_TRUE(G.Ajustes.BotonDerecho[2]);
  EXPECT_TRUE(G.Ajustes.BotonSiempre[11] && G.Ajustes.BotonDerecho[11]);
  EXPECT_EQ(G.Ajustes.NombreImagen, "FOTO.BMP");
  EXPECT_EQ(G.Ajustes.NroPiezas, 64);
  EXPECT_EQ(G.Ajustes.PiezasLado, 8);
  EXPECT_EQ(G.Tablero.ImagenRestaurada, kTrue);
  EXPECT_EQ(G.Ajustes.TipoPieza, 1);
  EXPECT_EQ(G.Tablero.PartidaValida, kFalse);
  EXPECT_EQ(G.Crono.TiempoJuego, 1234);
  EXPECT_EQ(G.Ajustes.Zoom, 100);
  EXPECT_EQ(G.Ajustes.UnidadImagen, "/");
  EXPECT_EQ(G.Ajustes.DirectorioImagen, "/tmp");
  EXPECT_TRUE(G.Tablero.ImagenValida);
  EXPECT_FALSE(G.Tablero.RecuperandoSesion);
  ASSERT_EQ(static_cast<int>(G.Tablero.Pieza.size()), kPiezas + 1);
  for (int i = 1; i <= kPiezas; ++i) {
    const LineaPieza& p = sesion.piezas[i - 1];
    EXPECT_EQ(G.Tablero.Pieza[i].X, p.x) << i;
    EXPECT_EQ(G.Tablero.Pieza[i].Y, p.y) << i;
    EXPECT_EQ(G.Tablero.Pieza[i].XOrigen, p.xOrigen) << i;
    EXPECT_EQ(G.Tablero.Pieza[i].YOrigen, p.yOrigen) << i;
    EXPECT_EQ(G.Tablero.Orden[i], p.orden) << i;
  }

  EXPECT_TRUE(G.Ajustes.PantallaCompleta) << "a file of an older version plays full screen";

  // Its lines come back unchanged, for a reader of an older version too; the window mode follows them.
  fs::remove(carpeta / "VOLDRIX.INI");
  GrabaFicheroIni();
  EXPECT_EQ(LeeFichero(carpeta / "VOLDRIX.INI"), texto + "\"PantallaCompleta\",#TRUE#\r\n");
}

// The window mode after the piece lines: read where it is whole, full screen otherwise, and nothing
// else of the session changes with it; the window's mode written comes back at the next start.
TEST_F(FicheroIniTest, TheWindowModeAfterThePiecesRoundTripsAndOlderFilesPlayFullScreen) {
  Avisos avisos;
  const struct {
    const char* cola;
    bool completa;
  } casos[] = {
      {"", true},
      {"\"PantallaCompleta\",#FALSE#\r\n", false},
      {"\"PantallaCompleta\",#TRUE#\r\n", true},
      {"\"PantallaCompleta\",#FALSE#", false},  // no line end: written by hand
      {"\"OtraCosa\",#FALSE#\r\n", true},
      {"\"PantallaCompleta\",7\r\n", true},
      {"\"PantallaCompleta\"\r\n", true},
      {"#FALSE#\r\n", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cola);
    EstadoDeArranque();
    G.Ajustes.PantallaCompleta = !c.completa;
    Carga(sesion.Texto() + c.cola);
    EXPECT_EQ(G.Ajustes.PantallaCompleta, c.completa);
    EXPECT_EQ(G.Crono.TiempoJuego, 1234);
    EXPECT_EQ(G.Tablero.Pieza[kPiezas].X, 412) << "the pieces are read as before";
    fs::remove(carpeta / "VOLDRIX.INI");
    GrabaFicheroIni();
    const std::string escrito = LeeFichero(carpeta / "VOLDRIX.INI");
    EXPECT_EQ(escrito, sesion.Texto() + (c.completa ? "\"PantallaCompleta\",#TRUE#\r\n"
                                                    : "\"PantallaCompleta\",#FALSE#\r\n"));
  }
  // A piece line missing: the mode's line is not where it belongs, and is not looked for elsewhere.
  EstadoDeArranque();
  sesion.piezas.pop_back();
  Carga(sesion.Texto() + "\"PantallaCompleta\",#FALSE#\r\n");
  EXPECT_TRUE(G.Ajustes.PantallaCompleta);
}

// The reader only reads: what the file holds, its notices included, comes back in the value, and
// the game in progress stays as it was until the caller hands the value over.
TEST_F(FicheroIniTest, TheReaderHandsBackWhatItReadAndLeavesTheGameAlone) {
  Carga(sesion.Texto());
  const std::vector<DatosPieza> piezas = G.Tablero.Pieza;
  const std::vector<Integer> orden = G.Tablero.Orden;
  const auto sinCambios = [&] {
    EXPECT_EQ(G.Ajustes.FactorPegado, 50);
    EXPECT_EQ(G.Ajustes.Velocidad, 100);
    EXPECT_EQ(G.Crono.TiempoJuego, 1234);
    EXPECT_EQ(G.Tablero.ImagenRestaurada, kTrue);
    EXPECT_EQ(G.Ajustes.NroPiezas, kPiezas);
    ASSERT_EQ(G.Tablero.Pieza.size(), piezas.size());
    for (std::size_t i = 1; i < piezas.size(); ++i) {
      EXPECT_EQ(G.Tablero.Pieza[i].X, piezas[i].X) << i;
      EXPECT_EQ(G.Tablero.Pieza[i].Y, piezas[i].Y) << i;
    }
    EXPECT_EQ(G.Tablero.Orden, orden);
  };

  Sesion otra = sesion;
  otra.linea1Resto = "25,1,1,#TRUE#,\"Eva\",70,1,1";
  otra.linea13 = "\"FOTO.BMP\",32,4,0,2,-1,77,100,\"/\",\"/tmp\"";
  otra.piezas.clear();
  for (int i = 1; i <= 32; ++i) otra.piezas.push_back({i, 2 * i, 0, 0, 33 - i});
  EscribeFichero(carpeta / "VOLDRIX.INI", otra.Texto());
  {
    Avisos avisos;
    const SesionLeida leida = CargaFicheroIni();
    EXPECT_TRUE(avisos.lista.empty()) << "the caller shows the notices";
    EXPECT_EQ(leida.ErrorFichero, 0);
    EXPECT_TRUE(leida.Avisos.empty());
    EXPECT_FALSE(leida.SinPartida);
    EXPECT_EQ(leida.Datos.Ajustes.FactorPegado, 25);
    EXPECT_EQ(leida.Datos.Ajustes.NombreJugador, "Eva      ");
    EXPECT_EQ(leida.Datos.Ajustes.PiezasLado, 4);
    EXPECT_EQ(leida.Datos.Ajustes.TipoPieza, kCirculos);
    EXPECT_EQ(leida.Datos.TiempoJuego, 77);
    EXPECT_EQ(leida.Datos.ImagenRestaurada, kFalse);
    // Two pieces to a cell: the 4 × 4 circles have 32 lines.
    ASSERT_TRUE(leida.Piezas.Legibles);
    ASSERT_EQ(leida.Piezas.Pieza.size(), 33u);
    EXPECT_EQ(leida.Piezas.Pieza[32].X, 32);
    EXPECT_EQ(leida.Piezas.Pieza[32].Y, 64);
    EXPECT_EQ(leida.Piezas.Orden[1], 32);
    sinCambios();
  }

  fs::remove(carpeta / "VOLDRIX.INI");
  {
    Avisos avisos;
    const SesionLeida leida = CargaFicheroIni();
    EXPECT_TRUE(avisos.lista.empty()) << "the caller shows the notices";
    EXPECT_EQ(leida.ErrorFichero, 53);
    ASSERT_EQ(leida.Avisos.size(), 1u);
    EXPECT_EQ(leida.Avisos[0].Titulo, "Error leyendo fichero de datos iniciales");
    EXPECT_EQ(leida.Avisos[0].Texto, TextoErrorIni(53));
    EXPECT_EQ(leida.Avisos[0].Lineas, 3);
    EXPECT_EQ(leida.Datos.Ajustes.FactorPegado, 50);
    EXPECT_EQ(leida.Datos.Ajustes.Velocidad, 50) << "the defaults";
    EXPECT_FALSE(leida.Piezas.Legibles);
    sinCambios();
  }
  EXPECT_FALSE(fs::exists(carpeta / "VOLDRIX.INI")) << "reading writes nothing";
}

TEST_F(FicheroIniTest, WrittenLinesHoldQuotedTextsFlagsAndBareNumbers) {
  G.Ajustes.FicheroImagen = "/home/ana/foto.jpg";
  G.Ajustes.FactorPegado = 50;
  G.Ajustes.ColorFondo = 3;
  G.Ajustes.Cronometro = 1;
  G.Ajustes.MostrarModelo = false;
  G.Ajustes.NombreJugador = "Ana";
  G.Ajustes.Velocidad = 50;
  G.Ajustes.Sonido = 1;
  G.Ajustes.Pistas = 1;
  G.Ajustes.BotonSiempre[1] = true;
  G.Ajustes.NombreImagen = "foto.jpg";
  G.Ajustes.NroPiezas = 1;
  G.Ajustes.PiezasLado = 8;
  G.Tablero.ImagenRestaurada = kTrue;
  G.Ajustes.TipoPieza = kIrregulares;
  G.Tablero.PartidaValida = kTrue;
  G.Crono.TiempoJuego = -7;
  G.Ajustes.Zoom = 100;
  G.Ajustes.UnidadImagen = "/";
  G.Ajustes.DirectorioImagen = "/home/ana";
  G.Tablero.Pieza.assign(2, DatosPieza{});
  G.Tablero.Pieza[1] = {412, 96, 0, 0};
  G.Tablero.Orden.assign(2, 0);
  G.Tablero.Orden[1] = 37;
  GrabaFicheroIni();
  const auto lineas = Lineas(LeeFichero(carpeta / "VOLDRIX.INI"));
  ASSERT_EQ(lineas.size(), 15u);
  EXPECT_EQ(lineas[0], "\"/home/ana/foto.jpg\",50,3,1,#FALSE#,\"Ana      \",50,1,1");
  EXPECT_EQ(lineas[1], "#TRUE#,#FALSE#");
  EXPECT_EQ(lineas[2], "#FALSE#,#FALSE#");
  EXPECT_EQ(lineas[12], "\"foto.jpg\",1,8,-1,1,-1,-7,100,\"/\",\"/home/ana\"");
  EXPECT_EQ(lineas[13], "412,96,0,0,37");
  EXPECT_EQ(lineas[14], "\"PantallaCompleta\",#TRUE#");
}

// A save while the piece table or the stacking order is shorter than the game (a cut under way)
// writes every line the game has, zeros where a table holds nothing, and reads nothing past its end.
TEST_F(FicheroIniTest, PieceLinesOfTablesShorterThanTheGameAreZeros) {
  const struct {
    const char* caso;
    int pieza, orden;  // sizes of the tables, entry 0 included
  } casos[] = {{"both whole", 3, 3}, {"Pieza short", 2, 3}, {"Orden short", 3, 2}, {"both empty", 0, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    G.Ajustes.NroPiezas = 2;
    G.Tablero.Pieza.assign(c.pieza, DatosPieza{7, 8, 0, 0});
    G.Tablero.Orden.assign(c.orden, 2);
    GrabaFicheroIni();
    const auto lineas = Lineas(LeeFichero(carpeta / "VOLDRIX.INI"));
    ASSERT_EQ(lineas.size(), 16u);  // the window mode last
    EXPECT_EQ(lineas[13], c.pieza >= 2 && c.orden >= 2 ? "7,8,0,0,2" : "0,0,0,0,0");
    EXPECT_EQ(lineas[14], c.pieza >= 3 && c.orden >= 3 ? "7,8,0,0,2" : "0,0,0,0,0");
  }
}

// A text may hold anything a Linux file name or a player's name can: a quote stays a quote (written
// doubled), a comma stays inside its item; a picture's path, name and folder come back byte for
// byte, while in the player's name a line end becomes a blank; no text can move the items after it
// or break the file's lines.
TEST_F(FicheroIniTest, HostileTextsRoundTripWithoutShiftingAnItem) {
  const std::string largo(200, 'x');
  const std::string hostil = "/tmp/Ana \"la\" , sol\r\nfoto" + largo + "\xFF\xC3.jpg";
  const std::string leido = hostil;
  G.Ajustes.FicheroImagen = hostil;
  G.Ajustes.NombreJugador = "O\"Neil,\r\n";
  G.Ajustes.NombreImagen = "\"";
  G.Ajustes.UnidadImagen = "\r";
  G.Ajustes.DirectorioImagen = hostil;
  G.Ajustes.FactorPegado = 33;
  G.Ajustes.Velocidad = 70;
  G.Ajustes.PiezasLado = 4;
  G.Ajustes.TipoPieza = kCirculos;
  G.Ajustes.NroPiezas = 32;
  G.Tablero.PartidaValida = kFalse;
  G.Crono.TiempoJuego = 4321;
  G.Ajustes.Zoom = 90;
  G.Ajustes.BotonDerecho[11] = true;
  G.Tablero.Pieza.assign(33, DatosPieza{});
  G.Tablero.Orden.assign(33, 0);
  for (int i = 1; i <= 32; ++i)
    G.Tablero.Pieza[i] = {i, 2 * i, 0, 0}, G.Tablero.Orden[i] = static_cast<Integer>(33 - i);
  GrabaFicheroIni();
  EXPECT_EQ(Lineas(LeeFichero(carpeta / "VOLDRIX.INI")).size(), 13u + 32u + 1u);

  ReiniciaEstado();
  LlenaTablasConstantes();
  vx::RecordReader r;
  ASSERT_EQ(r.open(carpeta / "VOLDRIX.INI"), 0);
  DatosSesion leida = SesionDelJuego();
  LeeAjustesSesion(r, leida);
  PonSesionEnJuego(leida);
  EXPECT_EQ(G.Ajustes.FicheroImagen, leido);
  EXPECT_EQ(G.Ajustes.NombreJugador, "O\"Neil,  ");
  EXPECT_EQ(G.Ajustes.FactorPegado, 33);
  EXPECT_EQ(G.Ajustes.Velocidad, 70);
  EXPECT_TRUE(G.Ajustes.BotonDerecho[11]);
  EXPECT_EQ(G.Ajustes.NombreImagen, "\"");
  EXPECT_EQ(G.Ajustes.PiezasLado, 4);
  EXPECT_EQ(G.Ajustes.TipoPieza, 2);
  EXPECT_EQ(G.Tablero.PartidaValida, kFalse);
  EXPECT_EQ(G.Crono.TiempoJuego, 4321);
  EXPECT_EQ(G.Ajustes.Zoom, 90);
  EXPECT_EQ(G.Ajustes.UnidadImagen, "\r");
  EXPECT_EQ(G.Ajustes.DirectorioImagen, leido);
  std::int32_t x = 0, y = 0;
  EXPECT_EQ(r.readInt32(x), 0);
  EXPECT_EQ(r.readInt32(y), 0);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
}

// A picture the game admitted is found again at the next start whatever bytes its name holds: the
// saved pieces come back and no notice is shown. Names a text item can hold are written as they are.
TEST_F(FicheroIniTest, PictureNamesOfAnyBytesAreFoundAgainAtTheNextStart) {
  const struct {
    const char* caso;
    std::string subcarpeta, nombre;
    bool tal_cual;  // written between the quotes as it is
  } casos[] = {
      {"latin1 byte", "",
       "foto\xF1"
       "a latin1.bmp",
       false},
      {"line end", "", "dos\nlineas.bmp", false},
      {"tab and DEL", "", "a\tb\x7F.bmp", false},
      {"latin1 folder",
       "Espa\xF1"
       "a",
       "CASA.BMP", false},
      {"accents, percent, quote, comma", "", "Cádiz 100% \"sol\", 2.bmp", true},
      {"looks marked", "", "file:%41.bmp", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Carga(sesion.Texto());
    const std::string dir = c.subcarpeta.empty() ? carpeta.ruta : carpeta / c.subcarpeta;
    fs::create_directories(dir);
    const std::string ruta = dir + "/" + c.nombre;
    ASSERT_EQ(vx::SavePicture(vx::Surface(640, 480, 0x336699), ruta), 0);
    G.Ajustes.FicheroImagen = ruta;
    G.Ajustes.NombreImagen = c.nombre;
    G.Ajustes.DirectorioImagen = dir;
    GrabaFicheroIni();
    const std::string texto = LeeFichero(carpeta / "VOLDRIX.INI");
    const auto lineas = Lineas(texto);
    ASSERT_EQ(lineas.size(), 78u);  // with the window mode after the pieces
    if (c.tal_cual) {
      std::string entreComillas;
      for (char ch : c.nombre) entreComillas += ch == '"' ? std::string("\"\"") : std::string(1, ch);
      EXPECT_EQ(lineas[12].rfind("\"" + entreComillas + "\",", 0), 0u) << lineas[12];
    }

    EstadoDeArranque();
    Avisos avisos;
    ASSERT_EQ(RestauraSesion(v), 0);
    EXPECT_TRUE(avisos.lista.empty()) << avisos.lista.front().titulo;
    EXPECT_EQ(G.Ajustes.FicheroImagen, ruta);
    EXPECT_EQ(G.Ajustes.NombreImagen, c.nombre);
    EXPECT_EQ(G.Ajustes.DirectorioImagen, dir);
    EXPECT_TRUE(G.Tablero.ImagenValida);
    EXPECT_EQ(G.Crono.TiempoJuego, 1234) << "the game goes on";
    ASSERT_EQ(static_cast<int>(G.Tablero.Pieza.size()), kPiezas + 1);
    EXPECT_EQ(G.Tablero.Pieza[kPiezas].X, 412);
    EXPECT_EQ(G.Tablero.Pieza[kPiezas].Y, 96);
    fs::remove(ruta);
  }
}

TEST_F(FicheroIniTest, PlayerNameIsCutOrPaddedToNineCharacters) {
  const struct {
    const char* enFichero;
    const char* leido;
  } casos[] = {
      {"Ana", "Ana      "}, {"", "         "}, {"Maximiliano", "Maximilia"}, {"José Núñez", "José Núñe"}};
  for (const auto& c : casos) {
    sesion.linea1Resto = std::string("50,3,1,#FALSE#,\"") + c.enFichero + "\",100,1,1";
    Carga(sesion.Texto());
    EXPECT_EQ(G.Ajustes.NombreJugador, c.leido) << c.enFichero;
  }
}

TEST_F(FicheroIniTest, OpeningErrorsShowTheirNoticeAndStartWithDefaults) {
  // A folder or a named pipe where the session file should be is a file that cannot be opened; one
  // larger than any session is refused at once for its size.
  CarpetaTemporal otra, tubo, enorme;
  fs::create_directory(otra / "VOLDRIX.INI");
  ASSERT_EQ(::mkfifo((tubo / "VOLDRIX.INI").c_str(), 0600), 0);
  EscribeFichero(enorme / "VOLDRIX.INI", sesion.Texto());
  fs::resize_file(enorme / "VOLDRIX.INI", vx::kMaxRecordFileBytes + 1);  // sparse
  const struct {
    std::string dir;
    int error;
    std::string texto;
  } casos[] = {
      {carpeta.ruta, 53,
       "No se encuentra el fichero de inicializaci\xC3\xB3n con los datos de la \xC3\xBAltima sesi\xC3\xB3n. "
       "Cargue desde el disco una imagen que sirva de fondo para el puzzle."},
      {carpeta / "no/existe", 76, "INI ERROR 76: No existe el fichero de inicializaci\xC3\xB3n"},
      {otra.ruta, 75, "INI ERROR 75"},
      {tubo.ruta, 75, "INI ERROR 75"},
      {enorme.ruta, 14,
       "INI ERROR 14: El fichero de inicializaci\xC3\xB3n es m\xC3\xA1s grande que cualquiera que escriba "
       "el juego y no se ha le\xC3\xAD"
       "do"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.error);
    EstadoDeArranque();
    G.Entorno.DirTrabajo = c.dir;
    Avisos avisos;
    EXPECT_EQ(RestauraSesion(v), c.error);
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].titulo, "Error leyendo fichero de datos iniciales");
    EXPECT_EQ(avisos.lista[0].texto, c.texto);
    EXPECT_EQ(avisos.lista[0].lineas, 3);
    EXPECT_EQ(G.Ajustes.FactorPegado, 50);
    EXPECT_EQ(G.Ajustes.Cronometro, 2);
    EXPECT_EQ(G.Ajustes.DirectorioImagen, c.dir);
    EXPECT_TRUE(G.Ajustes.BotonSiempre[1] && G.Ajustes.BotonSiempre[11]);
    EXPECT_FALSE(G.Ajustes.BotonDerecho[1]);
    EXPECT_FALSE(G.Tablero.ImagenValida);
    EXPECT_EQ(v.Pic_Origin.width(), 320);
    EXPECT_EQ(v.Pic_Origin.height(), 240);
    EXPECT_EQ(G.Ajustes.NroPiezas, 64);
    EXPECT_EQ(G.Tablero.AnchoPieza, 40);
  }
}

TEST_F(FicheroIniTest, NoticeTextsOfErrorsThatCannotBeProvokedHere) {
  EXPECT_EQ(TextoErrorIni(7), "INI ERROR 7 : Insuficiente memoria");
  EXPECT_EQ(TextoErrorIni(68),
            "INI ERROR 68: Unidad " + vx::DriveOf(G.Entorno.DirTrabajo) + ": no preparada");
  EXPECT_EQ(TextoErrorIni(61), "INI ERROR 61");
}

TEST_F(FicheroIniTest, DamagedPieceLinesStartThePuzzleAfresh) {
  const struct {
    const char* caso;
    std::function<void(Sesion&)> dana;
  } casos[] = {
      {"fewer lines than pieces", [](Sesion& s) { s.piezas.resize(10); }},
      {"a stacking position twice", [](Sesion& s) { s.piezas[3].orden = s.piezas[4].orden; }},
      {"a stacking position of 0", [](Sesion& s) { s.piezas[0].orden = 0; }},
      {"a stacking position beyond the pieces", [](Sesion& s) { s.piezas[0].orden = 65; }},
      {"a piece with another cell's home", [](Sesion& s) { s.piezas[5].xOrigen += kAnchoPieza; }},
      {"text in a number",
       [](Sesion& s) {
         s.piezasTexto = s.TextoPiezas();
         s.piezasTexto.replace(s.piezasTexto.find(",560,420,"), 4, ",abc");
       }},
      {"a last line cut short",
       [](Sesion& s) {
         s.piezas.pop_back();
         s.piezasTexto = s.TextoPiezas() + "412,96";
       }},
  };
  // A game the solver finished was saved as not counting; starting it afresh must not make it count.
  for (const Integer valida : {kFalse, kTrue}) {
    for (const auto& c : casos) {
      SCOPED_TRACE(testing::Message() << c.caso << ", saved PartidaValida " << valida);
      Sesion s = sesion;
      s.linea13 = Sesion::Linea13(valida);
      c.dana(s);
      fs::remove(carpeta / "VOLDRIX.INI.bad");
      Avisos avisos;
      Carga(s.Texto());
      // The player is told once, and the damaged file is kept beside the one the game will write.
      ASSERT_EQ(avisos.lista.size(), 1u);
      EXPECT_EQ(avisos.lista[0].titulo, "Error leyendo fichero de datos iniciales");
      EXPECT_EQ(avisos.lista[0].texto,
                "La partida guardada estaba da\xC3\xB1"
                "ada y se ha repartido una nueva. El fichero "
                "da\xC3\xB1"
                "ado se conserva como VOLDRIX.INI.bad.");
      EXPECT_EQ(LeeFichero(carpeta / "VOLDRIX.INI.bad"), s.Texto());
      EXPECT_EQ(G.Ajustes.NroPiezas, kPiezas);
      EXPECT_TRUE(G.Tablero.ImagenValida);
      EsperaPartidaNueva(valida);
    }
  }
}

// The session shipped with the game holds the settings and no pieces: its deal is a new game, which
// counts for the history whatever the file says.
TEST_F(FicheroIniTest, ASessionWithoutPiecesDealsAGameThatCounts) {
  for (const Integer valida : {kFalse, kTrue}) {
    SCOPED_TRACE(testing::Message() << "saved PartidaValida " << valida);
    Sesion s = sesion;
    s.linea13 = Sesion::Linea13(valida);
    s.piezas.clear();
    Avisos avisos;
    Carga(s.Texto());
    EXPECT_TRUE(avisos.lista.empty());
    EXPECT_FALSE(fs::exists(carpeta / "VOLDRIX.INI.bad")) << "a session without a game is not damaged";
    EXPECT_EQ(G.Tablero.ImagenRestaurada, kFalse);
    EsperaPartidaNueva(kTrue);
  }
  // The file the game is shipped with, beside its picture, as a new player's first start reads it.
  SCOPED_TRACE("the shipped session");
  const std::string programa = VX_SOURCE_DIR "/assets/app";  // the built folder's may be a player's
  fs::copy_file(programa + "/PALMERAS.JPG", carpeta / "PALMERAS.JPG");
  std::string enviada;
  ASSERT_EQ(vx::ReadWholeFile(programa + "/VOLDRIX.INI", enviada, 1 << 16), 0);
  Avisos avisos;
  Carga(enviada);
  EXPECT_TRUE(avisos.lista.empty());
  EXPECT_TRUE(G.Tablero.ImagenValida);
  EXPECT_EQ(G.Ajustes.NroPiezas, kPiezas);
  EsperaPartidaNueva(kTrue);
}

// A sound session: a piece where a drop can leave it (half its cell beyond the view) comes back
// where it was; pieces beyond that (saved on a larger screen) come back inside the work area, each
// to the nearest place clear of the border lines, and the game goes on where it was.
TEST_F(FicheroIniTest, PiecesComeBackWhereADropLeftThemAndFromALargerScreenInside) {
  Carga(sesion.Texto());
  const int ancho = v.Pic_Imagen.width(), alto = v.Pic_Imagen.height();
  ASSERT_GT(ancho, 640);
  ASSERT_GT(alto, 480);
  const struct {
    const char* caso;
    long x, y;
    long xEsperada, yEsperada;  // the piece's core rectangle is 80 × 60
  } casos[] = {
      {"right of the work area", ancho + 780, 100, ancho - 80, 100},
      {"below it", 700, alto + 300, 700, alto - 60},
      {"beyond the corner", 1800, 1400, ancho - 80, alto - 60},
      {"partly over the right edge", ancho - 20, 200, ancho - 80, 200},
      {"left of it", -100000, 100, 0, 100},
      {"more than half a cell above it", 700, -31, 700, 0},
      {"more than half a cell left of it", -41, 300, 0, 300},
      // Where a drop leaves them: half a cell out of the view at its farthest scroll.
      {"half a cell above it", 700, -30, 700, -30},
      {"half a cell left of it", -40, 100, -40, 100},
      {"half a cell right of it", ancho - 40, 300, ancho - 40, 300},
      {"half a cell below it", 700, alto - 30, 700, alto - 30},
      {"half out, across the bottom line", -40, 460, -40, 460},
      {"half out, across the right line", 620, -30, 620, -30},
      {"at the largest position", 500, 2147483647, 500, alto - 60},
      // Brought to the left edge this piece's box (its margin 16 above and below) would lie across
      // the puzzle's bottom border line; just below the line is nearer than just above it.
      {"left of it across the bottom line", -300, 460, 0, 480 + 16 + 1},
  };
  for (const Integer valida : {kFalse, kTrue}) {
    Sesion s = sesion;
    s.linea13 = Sesion::Linea13(valida);
    for (std::size_t k = 0; k < std::size(casos); ++k) {
      s.piezas[k].x = casos[k].x;
      s.piezas[k].y = casos[k].y;
    }
    Avisos avisos;
    Carga(s.Texto());
    EXPECT_TRUE(avisos.lista.empty());
    EXPECT_EQ(G.Crono.TiempoJuego, 1234);
    EXPECT_EQ(G.Tablero.PartidaValida, valida);
    EXPECT_EQ(G.Tablero.ImagenRestaurada, kTrue);
    for (int i = 1; i <= kPiezas; ++i) {
      const LineaPieza& p = s.piezas[i - 1];
      if (i <= static_cast<int>(std::size(casos))) {
        SCOPED_TRACE(casos[i - 1].caso);
        EXPECT_EQ(G.Tablero.Pieza[i].X, casos[i - 1].xEsperada);
        EXPECT_EQ(G.Tablero.Pieza[i].Y, casos[i - 1].yEsperada);
      } else {
        EXPECT_EQ(G.Tablero.Pieza[i].X, p.x) << i;
        EXPECT_EQ(G.Tablero.Pieza[i].Y, p.y) << i;
      }
      EXPECT_EQ(G.Tablero.Orden[i], p.orden) << i;
    }
  }
}

// Pieces an older arrange set past the left edge, all in the top row: they come back down the left
// edge a box apart (the boxes of this knobbed game are 92 high), not in one heap at the corner; the
// one within half a cell of the edge keeps its place.
TEST_F(FicheroIniTest, PiecesSavedOutOfReachComeBackApartNotInOneHeap) {
  const struct {
    long x, y;
    long xEsperada, yEsperada;
  } casos[] = {{-640, 0, 0, 0},
               {-483, 0, 0, 92},
               {-326, 0, 0, 184},
               {-169, 0, 0, 276},
               {-12, 0, -12, 0},
               // Two below the work area, brought back to its bottom edge: side by side.
               {300, 5000, 300, -1},
               {300, 6000, 300 + 104, -1}};
  Sesion s = sesion;
  for (std::size_t k = 0; k < std::size(casos); ++k) {
    s.piezas[k].x = casos[k].x;
    s.piezas[k].y = casos[k].y;
  }
  Carga(s.Texto());
  const long fondo = v.Pic_Imagen.height() - kAltoPieza;
  for (std::size_t k = 0; k < std::size(casos); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(G.Tablero.Pieza[k + 1].X, casos[k].xEsperada);
    EXPECT_EQ(G.Tablero.Pieza[k + 1].Y, casos[k].yEsperada < 0 ? fondo : casos[k].yEsperada);
  }
}

TEST_F(FicheroIniTest, TruncatedFileKeepsWhatItHoldsAndDefaultsTheRest) {
  sesion.linea1Resto = "25,1,1,#TRUE#,\"Eva\",100,1,1";
  const std::string completo = sesion.Texto();
  // Line 1 and four button lines, the fourth cut in the middle.
  const std::string cortado = completo.substr(0, completo.find("#TRUE#,#FALSE#\r\n#TRUE#,#F") + 22);
  Avisos avisos;
  Carga(cortado);
  ASSERT_EQ(avisos.lista.size(), 1u) << "the saved game was damaged";
  EXPECT_EQ(avisos.lista[0].texto.rfind("La partida guardada estaba da", 0), 0u);
  EXPECT_EQ(G.Ajustes.FactorPegado, 25);
  EXPECT_EQ(G.Ajustes.ColorFondo, 1);
  EXPECT_EQ(G.Ajustes.NombreJugador, "Eva      ");
  for (int i = 1; i <= 11; ++i) {
    EXPECT_TRUE(G.Ajustes.BotonSiempre[i]) << i;
    EXPECT_FALSE(G.Ajustes.BotonDerecho[i]) << i;
  }
  EXPECT_EQ(G.Ajustes.PiezasLado, 8);
  EXPECT_EQ(G.Ajustes.TipoPieza, 1);
  EXPECT_EQ(G.Ajustes.Zoom, 100);
  EXPECT_EQ(G.Ajustes.DirectorioImagen, carpeta.ruta);
  EXPECT_TRUE(G.Tablero.ImagenValida);
  EsperaPartidaNueva();
}

TEST_F(FicheroIniTest, GarbageSettingsFallBackToDefaultsWithoutACrash) {
  sesion.linea1Resto = "abc,99999,-3,#TRUE#,\"Ana\",-40,7,0";
  sesion.botones[0] = "17,\"x\"";
  sesion.linea13 = "\"FOTO.BMP\",-5,0,3,77,9,-60,-100,\"/\",\"/tmp\"";
  Avisos avisos;
  Carga(sesion.Texto());
  EXPECT_TRUE(avisos.lista.empty());
  EXPECT_EQ(G.Ajustes.FactorPegado, 50);
  EXPECT_EQ(G.Ajustes.ColorFondo, 3);
  EXPECT_EQ(G.Ajustes.Cronometro, 2);
  EXPECT_EQ(G.Ajustes.Velocidad, 50);
  EXPECT_EQ(G.Ajustes.Sonido, 1);
  EXPECT_EQ(G.Ajustes.Pistas, 1);
  EXPECT_EQ(G.Ajustes.PiezasLado, 8);
  EXPECT_EQ(G.Ajustes.TipoPieza, 1);
  EXPECT_EQ(G.Ajustes.Zoom, 100);
  EXPECT_EQ(G.Ajustes.NroPiezas, 64);
  EXPECT_EQ(v.Pic_Origin.width(), 640);
  EXPECT_TRUE(G.Tablero.ImagenValida);
  EsperaPartidaNueva();
}

TEST_F(FicheroIniTest, ReadOnlyMediumPointsTheImageBrowserAtTheWorkingFolder) {
  vx::SetFoldersForTesting("/opt/voldrix", carpeta.ruta + "/windows/");
  Carga(sesion.Texto());
  EXPECT_EQ(G.Ajustes.DirectorioImagen, carpeta.ruta);
  EXPECT_EQ(G.Ajustes.UnidadImagen, vx::DriveOf(carpeta.ruta));
  EXPECT_EQ(G.Crono.TiempoJuego, 1234) << "the session itself is restored";
}

TEST_F(FicheroIniTest, MissingImageDropsThePiecesAndCutsTheBlankPicture) {
  sesion.imagen = carpeta / "BORRADA.JPG";
  Avisos avisos;
  Carga(sesion.Texto());
  ASSERT_EQ(avisos.lista.size(), 1u);
  EXPECT_EQ(avisos.lista[0].titulo, "Cargar Imagen");
  EXPECT_EQ(Lineas(avisos.lista[0].texto).at(2), sesion.imagen);
  EXPECT_EQ(v.Pic_Origin.width(), 320);
  EXPECT_EQ(G.Tablero.AnchoPieza, 40);
  EXPECT_FALSE(G.Tablero.ImagenValida);
  EsperaPartidaNueva();
}

// A picture that cannot be read does not hold up the start: a named pipe in its place is refused
// without waiting for a writer, and a name longer than any path is a damaged item, not a notice
// too large to show.
TEST_F(FicheroIniTest, PictureThatCannotBeReadGivesItsNoticeAtOnce) {
  ASSERT_EQ(::mkfifo((carpeta / "TUBO.BMP").c_str(), 0600), 0);
  const struct {
    std::string imagen, mostrada;
  } casos[] = {
      {carpeta / "TUBO.BMP", carpeta / "TUBO.BMP"},
      {carpeta.ruta + "/" + std::string(1 << 20, 'n') + ".BMP", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mostrada);
    Sesion s = sesion;
    s.imagen = c.imagen;
    G.Ajustes.FicheroImagen.clear();  // as at start-up
    Avisos avisos;
    Carga(s.Texto());
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].titulo, "Cargar Imagen");
    EXPECT_EQ(Lineas(avisos.lista[0].texto).at(2), c.mostrada);
    EXPECT_EQ(G.Ajustes.FicheroImagen, c.mostrada);
    EXPECT_FALSE(G.Tablero.ImagenValida);
    EXPECT_EQ(G.Ajustes.FactorPegado, 50) << "the rest of the line is read";
    EXPECT_EQ(G.Ajustes.NombreJugador, "Ana      ");
  }
}

TEST_F(FicheroIniTest, WritingReplacesTheFileWholeAndLeavesNothingBeside) {
  EscribeFichero(carpeta / "VOLDRIX.INI", "sesion anterior");
  Carga(sesion.Texto());
  G.Crono.TiempoJuego = 99;
  GrabaFicheroIni();
  const auto lineas = Lineas(LeeFichero(carpeta / "VOLDRIX.INI"));
  EXPECT_EQ(lineas.size(), 78u);  // 13, the 64 pieces and the window mode
  EXPECT_NE(lineas.at(12).find(",99,"), std::string::npos);
  for (const auto& e : fs::directory_iterator(carpeta.ruta))
    EXPECT_TRUE(e.path().filename() == "VOLDRIX.INI" || e.path().filename() == "FOTO.BMP") << e.path();
}

// The autosave's write: the game as it stood at the hand-off, its answer from the event loop, and
// any other write of the file after it.
TEST_F(FicheroIniTest, TheBackgroundWriteTakesTheGameAtTheHandOffAndAnswersOnTheGamesThread) {
  Carga(sesion.Texto());
  const auto tiempoEscrito = [this] { return Lineas(LeeFichero(carpeta / "VOLDRIX.INI")).at(12); };
  std::vector<int> respuestas;
  const auto anota = [&respuestas](int e) { respuestas.push_back(e); };

  G.Crono.TiempoJuego = 111;
  EscribeFicheroIniAparte(anota);
  G.Crono.TiempoJuego = 222;  // a later change belongs to a later write
  EsperaFicheroIni();
  EXPECT_NE(tiempoEscrito().find(",111,"), std::string::npos) << tiempoEscrito();
  EXPECT_TRUE(respuestas.empty()) << "the answer waits for the event loop";
  QCoreApplication::processEvents();
  EXPECT_EQ(respuestas, std::vector<int>{0});

  // The exit's own write waits for one under way, so the newer game is the one left on the disk.
  EscribeFicheroIniAparte(anota);
  G.Crono.TiempoJuego = 333;
  GrabaFicheroIni();
  EXPECT_NE(tiempoEscrito().find(",333,"), std::string::npos) << tiempoEscrito();
  QCoreApplication::processEvents();
  EXPECT_EQ(respuestas, (std::vector<int>{0, 0}));

  // A working folder that is gone: the error comes back, the file elsewhere is untouched.
  const std::string antes = LeeFichero(carpeta / "VOLDRIX.INI");
  G.Entorno.DirTrabajo = carpeta / "gone";
  respuestas.clear();
  EscribeFicheroIniAparte(anota);
  EsperaFicheroIni();
  QCoreApplication::processEvents();
  EXPECT_EQ(respuestas, std::vector<int>{vx::kErrPathNotFound});
  EXPECT_EQ(LeeFichero(carpeta / "VOLDRIX.INI"), antes);
}

TEST_F(FicheroIniTest, UnwritableFolderKeepsTheLastSessionAndTellsThePlayer) {
  if (!AyudantePosible()) GTEST_SKIP() << "no way to run as a user that permissions apply to";
  EscribeFichero(carpeta / "VOLDRIX.INI", "sesion anterior\r\n");
  SoloLectura(carpeta.ruta);
  const ResultadoAyudante r = EjecutaAyudante({"--ayudante-grabaini", carpeta.ruta});
  Escribible(carpeta.ruta);
  ASSERT_EQ(r.codigo, 0);
  EXPECT_EQ(r.salida.substr(0, r.salida.find('\n')), "Error grabando fichero de datos iniciales");
  EXPECT_NE(r.salida.find("Se conserva el fichero de la sesi\xC3\xB3n anterior"), std::string::npos);
  EXPECT_EQ(LeeFichero(carpeta / "VOLDRIX.INI"), "sesion anterior\r\n");
}

}  // namespace
