// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The word from a second start to the running game: the record holds one absolute picture name and a
// token, and nothing else gets through; a request sent on a folder's channel reaches the game of that
// folder, and only that one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "core/OtraPartida.h"
#include "platform/services/LocalChannel.h"
#include "tests/controls/Input.h"
#include "tests/core/Apoyo.h"

namespace {

TEST(PeticionPartida, ARecordRoundTripsAndAnythingElseIsRefused) {
  const std::vector<PeticionPartida> buenas = {{"", ""},
                                               {"/home/ana/FOTO.JPG", ""},
                                               {"/x/foto\xF1"
                                                "a con\nsalto.bmp",
                                                "weston-1234_ab"}};
  for (const PeticionPartida& p : buenas) {
    const auto leida = LeePeticion(EscribePeticion(p));
    ASSERT_TRUE(leida) << p.imagen;
    EXPECT_EQ(leida->imagen, p.imagen);
    EXPECT_EQ(leida->ficha, p.ficha);
  }
  const std::string cabecera = EscribePeticion({}).substr(0, EscribePeticion({}).size() - 1);
  const std::vector<std::string> malas = {
      "",
      "voldrix 2" + std::string(1, '\0') + std::string(1, '\0') + "/a.bmp",  // another version
      cabecera,                                                              // no picture field
      EscribePeticion({"relativa.bmp", ""}),
      EscribePeticion({"/a.bmp", "ficha con blancos"}),
      EscribePeticion({"/a" + std::string(1, '\0') + "b.bmp", ""}),
      EscribePeticion({"/" + std::string(5000, 'a'), ""}),
      EscribePeticion({"/a.bmp", std::string(600, 'f')}),
  };
  for (const std::string& r : malas) EXPECT_FALSE(LeePeticion(r)) << r.substr(0, 40);
}

class OtraPartidaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    antes_ = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    setenv("XDG_RUNTIME_DIR", runtime.ruta.c_str(), 1);
  }
  void TearDown() override {
    EscuchaOtrasPartidas("", juego, nullptr);  // no listener stays for the next test
    if (antes_.empty())
      unsetenv("XDG_RUNTIME_DIR");
    else
      setenv("XDG_RUNTIME_DIR", antes_.c_str(), 1);
  }
  CarpetaTemporal runtime, carpeta, otra;
  QObject juego;
  std::string antes_;
};

TEST_F(OtraPartidaTest, TheGameOfTheFolderHearsTheSecondStartAndNoOtherFolderDoes) {
  std::vector<PeticionPartida> oidas;
  ASSERT_TRUE(
      EscuchaOtrasPartidas(carpeta.ruta, juego, [&](const PeticionPartida& p) { oidas.push_back(p); }));
  EXPECT_EQ(CanalCarpeta(carpeta.ruta).rfind(runtime.ruta + "/voldrix/", 0), 0u)
      << CanalCarpeta(carpeta.ruta);
  EXPECT_NE(CanalCarpeta(carpeta.ruta), CanalCarpeta(otra.ruta));
  EXPECT_EQ(CanalCarpeta(carpeta.ruta), CanalCarpeta(carpeta.ruta + "/."));

  EXPECT_FALSE(PideAPartidaEnCurso(otra.ruta, {"/a.bmp", ""})) << "no game plays on that folder";
  EXPECT_FALSE(PideAPartidaEnCurso(carpeta.ruta, {"relativa.bmp", ""})) << "not a request of ours";
  ASSERT_TRUE(PideAPartidaEnCurso(carpeta.ruta, {"/home/ana/FOTO.JPG", "ficha"}));
  ASSERT_TRUE(vxtest::RunUntil([&] { return !oidas.empty(); }));
  EXPECT_EQ(oidas[0].imagen, "/home/ana/FOTO.JPG");
  EXPECT_EQ(oidas[0].ficha, "ficha");

  // A raw record of the right size but not ours, and one beyond the bound, change nothing.
  const std::string canal = CanalCarpeta(carpeta.ruta);
  EXPECT_TRUE(vx::SendChannelRecord(canal, "rm -rf /"));
  EXPECT_FALSE(vx::SendChannelRecord(canal, std::string(vx::kChannelRecordMax + 1, 'a')));
  ASSERT_TRUE(PideAPartidaEnCurso(carpeta.ruta, {"", ""}));
  ASSERT_TRUE(vxtest::RunUntil([&] { return oidas.size() == 2; }));
  EXPECT_EQ(oidas[1].imagen, "") << "the foreign record was dropped, the empty request came";

  // The game that ends takes its channel with it.
  {
    QObject otroJuego;
    ASSERT_TRUE(
        EscuchaOtrasPartidas(carpeta.ruta, otroJuego, [&](const PeticionPartida& p) { oidas.push_back(p); }));
  }
  EXPECT_FALSE(PideAPartidaEnCurso(carpeta.ruta, {"", ""}));
}

}  // namespace
