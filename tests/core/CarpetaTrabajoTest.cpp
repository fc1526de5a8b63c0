// The working folder: the program's own when it can be written, else a folder of the player's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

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
  // Start-up's folder decision, as an unprivileged player would run it from a read-only copy.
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
  CompruebaSiCD();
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
  // The player's own session and history, and a sample the player removed.
  EscribeFichero(trabajo + "VOLDRIX.INI", "sesion del jugador");
  EscribeFichero(trabajo + "VOLDRIX.HIS", "historia del jugador");
  fs::remove(trabajo + "CASA.JPG");

  EXPECT_EQ(ArrancaSoloLectura(), trabajo);
  EXPECT_EQ(LeeFichero(trabajo + "VOLDRIX.INI"), "sesion del jugador");
  EXPECT_EQ(LeeFichero(trabajo + "VOLDRIX.HIS"), "historia del jugador");
  EXPECT_FALSE(fs::exists(trabajo + "CASA.JPG"));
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
