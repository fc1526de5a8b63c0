// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The working folder: the program's own when it can be written, else a folder of the player's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "core/CarpetaTrabajo.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "platform/services/Files.h"
#include "tests/core/Apoyo.h"
#include "tests/core/Ayudante.h"

namespace fs = std::filesystem;

namespace {

const char* const kCopiados[] = {"VOLDRIX.INI",  "VOLDRIX.HIS", "123.BMP",      "FORMAS.BMP",
                                 "CAMPANA.JPG",  "CASA.JPG",    "CATEDRAL.JPG", "FUENTE.JPG",
                                 "PALMERAS.JPG", "PUERTA.JPG",  "TRANVIA.JPG"};

class CarpetaTrabajoTest : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciaEstado(); }
  void TearDown() override { vx::SetFoldersForTesting("", ""); }

  // A program folder holding every data file; each file holds its own name.
  void LlenaPrograma(const std::vector<std::string>& faltan = {}) {
    for (const char* n : kCopiados)
      if (std::find(faltan.begin(), faltan.end(), n) == faltan.end()) EscribeFichero(programa / n, n);
    EscribeFichero(programa / "voldrix", "no se copia");
  }
  // Start-up's folder decision and the folder taken, in this process.
  void Arranca() {
    vx::SetFoldersForTesting(programa.ruta, windows.ruta + "/");
    G.Entorno.DirTrabajo = programa.ruta;
    CompruebaSiCD();
    EXPECT_TRUE(TomaCarpetaTrabajo());
  }
  // The same as an unprivileged player would run it from a read-only copy: the working folder, then
  // on lines of their own the notices shown.
  std::string ArrancaSoloLectura() {
    SoloLectura(programa.ruta);
    ResultadoAyudante r = EjecutaAyudante({"--ayudante-compruebacd", programa.ruta, windows.ruta});
    EXPECT_EQ(r.codigo, 0);
    return r.salida;
  }

  CarpetaTemporal programa, windows;
};

TEST_F(CarpetaTrabajoTest, WindowsFolderAlwaysEndsInASlash) {
  for (const std::string w : {"/home/ana/.local/share/voldrix", "/home/ana/.local/share/voldrix/"}) {
    vx::SetFoldersForTesting("/opt/voldrix", w);
    EXPECT_EQ(ObtieneDirWindows(), "/home/ana/.local/share/voldrix/") << w;
  }
}

TEST_F(CarpetaTrabajoTest, WritableProgramFolderStaysTheWorkingFolderAndKeepsNoMarker) {
  LlenaPrograma();
  vx::SetFoldersForTesting(programa.ruta, windows.ruta + "/");
  G.Entorno.DirTrabajo = programa.ruta;
  CompruebaSiCD();
  EXPECT_EQ(G.Entorno.DirTrabajo, programa.ruta);
  EXPECT_FALSE(fs::exists(programa / "CSCD.WRK"));
  EXPECT_TRUE(fs::is_empty(windows.ruta)) << "nothing is copied for a writable program folder";
}

// An installed game plays from the player's folder even for a player who could write the installation.
TEST_F(CarpetaTrabajoTest, InstalledProgramFolderIsNeverTheWorkingFolder) {
  LlenaPrograma();
  EscribeFichero(programa / "INSTALADO", "");
  vx::SetFoldersForTesting(programa.ruta, windows.ruta + "/");
  G.Entorno.DirTrabajo = programa.ruta;
  const auto antes = fs::last_write_time(programa.ruta);
  Avisos avisos;
  CompruebaSiCD();
  EXPECT_TRUE(TomaCarpetaTrabajo());
  EXPECT_TRUE(avisos.lista.empty()) << "an installed game plays from the player's folder as a rule";
  const std::string trabajo = windows.ruta + "/Temp/Vqz/";
  EXPECT_EQ(G.Entorno.DirTrabajo, trabajo);
  for (const char* n : kCopiados) EXPECT_EQ(LeeFichero(trabajo + n), n) << n;
  EXPECT_EQ(fs::last_write_time(programa.ruta), antes) << "no marker file was made and removed in it";
}

TEST_F(CarpetaTrabajoTest, FirstRunFromReadOnlyFolderCopiesTheElevenFiles) {
  if (!AyudantePosible()) GTEST_SKIP() << "no way to run as a user that permissions apply to";
  LlenaPrograma();
  CedeAlAyudante(windows.ruta);
  const std::string trabajo = windows.ruta + "/Temp/Vqz/";
  EXPECT_EQ(ArrancaSoloLectura(), trabajo);
  for (const char* n : kCopiados) EXPECT_EQ(LeeFichero(trabajo + n), n) << n;
  EXPECT_FALSE(fs::exists(trabajo + "voldrix"));
  EXPECT_FALSE(fs::exists(programa / "CSCD.WRK"));
}

TEST_F(CarpetaTrabajoTest, ReadOnlyFolderWithoutSomeSamplesCopiesTheOthers) {
  if (!AyudantePosible()) GTEST_SKIP() << "no way to run as a user that permissions apply to";
  LlenaPrograma({"CASA.JPG", "TRANVIA.JPG", "VOLDRIX.HIS"});
  CedeAlAyudante(windows.ruta);
  const std::string trabajo = ArrancaSoloLectura();
  ASSERT_EQ(trabajo, windows.ruta + "/Temp/Vqz/");
  for (const char* n : kCopiados) {
    const bool falta =
        std::string(n) == "CASA.JPG" || std::string(n) == "TRANVIA.JPG" || std::string(n) == "VOLDRIX.HIS";
    EXPECT_EQ(fs::exists(trabajo + n), !falta) << n;
  }
}

TEST_F(CarpetaTrabajoTest, SecondRunFromReadOnlyFolderKeepsThePlayersFiles) {
  if (!AyudantePosible()) GTEST_SKIP() << "no way to run as a user that permissions apply to";
  LlenaPrograma();
  CedeAlAyudante(windows.ruta);
  const std::string trabajo = ArrancaSoloLectura();
  ASSERT_EQ(trabajo, windows.ruta + "/Temp/Vqz/");
  // The player's own session and history, shorter than the program's, and a sample gone.
  EscribeFichero(trabajo + "VOLDRIX.INI", "S");
  EscribeFichero(trabajo + "VOLDRIX.HIS", "H");
  fs::remove(trabajo + "CASA.JPG");

  EXPECT_EQ(ArrancaSoloLectura(), trabajo);
  EXPECT_EQ(LeeFichero(trabajo + "VOLDRIX.INI"), "S");
  EXPECT_EQ(LeeFichero(trabajo + "VOLDRIX.HIS"), "H");
  EXPECT_EQ(LeeFichero(trabajo + "CASA.JPG"), "CASA.JPG") << "the copy is made whole again";
}

// A first copy cut short (a full disk, a kill) is finished at the next start: what is missing, what
// is shorter than the program's own, and the temporary file of the kill goes; the session the
// player has by then stays. What cannot be copied is told once, naming the files and the cause.
TEST_F(CarpetaTrabajoTest, ACopyCutShortIsMadeWholeAtTheNextStart) {
  LlenaPrograma();
  EscribeFichero(programa / "INSTALADO", "");
  const std::string trabajo = windows.ruta + "/Temp/Vqz/";
  {
    Avisos avisos;
    vx::SetFileFaultForTesting("JPG", vx::FileStep::Open, ENOSPC);
    Arranca();
    vx::SetFileFaultForTesting("", vx::FileStep::Open, 0);
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].texto,
              "No se han podido copiar en la carpeta de trabajo " + trabajo +
                  " estos ficheros del juego: CAMPANA.JPG, CASA.JPG, CATEDRAL.JPG, FUENTE.JPG, PALMERAS.JPG, "
                  "PUERTA.JPG, TRANVIA.JPG (el disco est\xC3\xA1 lleno). Se volver\xC3\xA1 a intentar la "
                  "pr\xC3\xB3xima vez que se inicie el juego.");
  }
  EXPECT_EQ(LeeFichero(trabajo + "VOLDRIX.INI"), "VOLDRIX.INI");
  EscribeFichero(trabajo + "VOLDRIX.INI", "S");           // the player's session of that first game
  EscribeFichero(trabajo + "CASA.JPG", "CA");             // cut short by an earlier copy
  EscribeFichero(trabajo + "FUENTE.JPG.x7Yk2Q", "FUEN");  // a copy killed half-way
  EscribeFichero(trabajo + "vxportap.bmp.Qw3rT9", "BM");  // a clipboard picture's save killed half-way

  Avisos avisos;
  Arranca();
  EXPECT_TRUE(avisos.lista.empty());
  EXPECT_EQ(LeeFichero(trabajo + "VOLDRIX.INI"), "S");
  for (const char* n : kCopiados) {
    if (std::string(n) == "VOLDRIX.INI") continue;
    EXPECT_EQ(LeeFichero(trabajo + n), n) << n;
  }
  EXPECT_FALSE(fs::exists(trabajo + "FUENTE.JPG.x7Yk2Q"));
  EXPECT_FALSE(fs::exists(trabajo + "vxportap.bmp.Qw3rT9"));
}

// A program folder that should have been the working folder but refused the marker file: the game
// plays from the copy folder and says where, so that the player finds the session and the history.
TEST_F(CarpetaTrabajoTest, AProgramFolderThatRefusesTheMarkerTellsWhereTheGamePlays) {
  LlenaPrograma();
  const std::string trabajo = windows.ruta + "/Temp/Vqz/";
  const struct {
    int err;
    const char* causa;
  } casos[] = {
      {ENOSPC, "el disco est\xC3\xA1 lleno"},  // no room, no free inodes
      {EDQUOT, "el disco est\xC3\xA1 lleno"},
      {EACCES, "no hay permiso para escribir en ella"},  // refused although the folder looks writable
      {EROFS, "no hay permiso para escribir en ella"},
      {EIO, "la unidad no est\xC3\xA1 preparada"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.causa);
    Avisos avisos;
    vx::SetFileFaultForTesting("CSCD.WRK", vx::FileStep::Open, c.err);
    Arranca();
    vx::SetFileFaultForTesting("", vx::FileStep::Open, 0);
    EXPECT_EQ(G.Entorno.DirTrabajo, trabajo);
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].texto,
              "No se pueden crear ficheros en la carpeta del programa " + programa.ruta + "/ (" + c.causa +
                  "). Esta partida se juega en la carpeta " + trabajo +
                  ", y all\xC3\xAD se guardan la sesi\xC3\xB3n y el hist\xC3\xB3rico.");
  }
}

// Where no lock can be taken, two games could write one folder unseen: the game says why and does
// not play. A folder where nothing can be written (so no lock file either) is no such danger.
TEST_F(CarpetaTrabajoTest, ALockThatCannotBeTakenIsToldAndTheGameDoesNotPlay) {
  const std::string cerrojo = programa / "VOLDRIX.LCK";
  const std::string otraCosa =
      "en el lugar del fichero VOLDRIX.LCK hay una carpeta, un enlace u otra cosa que no es "
      "un fichero";
  const struct {
    const char* caso;
    std::function<void()> prepara;
    std::string causa;
  } casos[] = {
      {"a folder", [&] { fs::create_directory(cerrojo); }, otraCosa},
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(cerrojo.c_str(), 0600), 0); }, otraCosa},
      {"a link", [&] { fs::create_symlink(windows / "ajeno", cerrojo); }, otraCosa},
      {"no lock on this file system",
       [&] { vx::SetFileFaultForTesting("VOLDRIX.LCK", vx::FileStep::Lock, ENOLCK); },
       "el sistema de ficheros de esa carpeta no admite cerrojos (una carpeta de red)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    fs::remove_all(cerrojo);
    c.prepara();
    vx::SetFoldersForTesting(programa.ruta, windows.ruta + "/");
    G.Entorno.DirTrabajo = programa.ruta;
    CompruebaSiCD();
    Avisos avisos;
    EXPECT_FALSE(TomaCarpetaTrabajo());
    vx::SetFileFaultForTesting("", vx::FileStep::Open, 0);
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].texto, "No se puede reservar la carpeta de trabajo " + programa.ruta +
                                         " para esta partida: " + c.causa +
                                         ". Sin esa reserva otra partida de Volderix podr\xC3\xAD"
                                         "a escribir a la vez en los mismos ficheros. Esta partida se cierra "
                                         "sin guardar nada.");
    EXPECT_FALSE(fs::exists(windows / "ajeno")) << "a link is not followed";
  }
  fs::remove_all(cerrojo);
  G.Entorno.DirTrabajo = programa / "no-existe";
  Avisos avisos;
  EXPECT_TRUE(TomaCarpetaTrabajo());
  EXPECT_TRUE(avisos.lista.empty());
}

// One game per working folder: a second one is told and ends; the first one's files, its half-
// written ones included, are not touched by it. Once the folder is free, the next game takes it and
// removes what a killed game left half-written, and nothing else.
TEST_F(CarpetaTrabajoTest, AFolderInUseIsToldAndLeftAloneAndAFreeOneIsCleared) {
  G.Entorno.DirTrabajo = programa.ruta;
  const char* const restos[] = {"VOLDRIX.INI.k3Yq0Z", "CASA.JPG.AbC123", "VOLDRIX.INI.bad.x1y2z3"};
  const char* const quedan[] = {"VOLDRIX.INI", "VOLDRIX.INI.bad", "FOTO.BMP.AbC123"};
  for (const char* n : restos) EscribeFichero(programa / n, n);
  for (const char* n : quedan) EscribeFichero(programa / n, n);

  int otraPartida = -1;
  ASSERT_EQ(vx::HoldLock(programa / "VOLDRIX.LCK", otraPartida), vx::LockResult::Held);
  {
    Avisos avisos;
    EXPECT_FALSE(TomaCarpetaTrabajo());
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].texto, "La carpeta de trabajo " + programa.ruta +
                                         " ya est\xC3\xA1 en uso por otra partida de Volderix. Esta "
                                         "partida se cierra sin guardar nada.");
    for (const char* n : restos) EXPECT_TRUE(fs::exists(programa / n)) << n;
  }
  ::close(otraPartida);

  Avisos avisos;
  EXPECT_TRUE(TomaCarpetaTrabajo());
  EXPECT_TRUE(avisos.lista.empty());
  for (const char* n : restos) EXPECT_FALSE(fs::exists(programa / n)) << n;
  for (const char* n : quedan) EXPECT_EQ(LeeFichero(programa / n), n);
  EXPECT_EQ(vx::HoldLock(programa / "VOLDRIX.LCK", otraPartida), vx::LockResult::Busy)
      << "the folder is this game's now";
}

}  // namespace
