// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up opens the settings dialog where the last session gives no admitted picture, before the
// game window is shown, and cuts the puzzle from what the player chose.
#include "app/Sesion.h"
#include "tests/settings/Dialogo.h"

namespace {

class ArranqueTest : public DialogoTest {
 protected:
  // A session file naming a picture of the folder, 8 × 8 "Irregulares" at the zoom given.
  void Sesion(const std::string& imagen, int zoom) {
    std::string s = "\"" + (carpeta / imagen) + "\",50,3,2,#FALSE#,\"Ana      \",100,2,1\r\n";
    for (int i = 1; i <= 11; ++i) s += "#TRUE#,#FALSE#\r\n";
    s += "\"" + imagen + "\",64,8,0,1,-1,0," + std::to_string(zoom) + ",\"/\",\"" + carpeta.ruta + "\"\r\n";
    EscribeFichero(carpeta / "VOLDRIX.INI", s);
  }
  // Runs the session reader with the dialog replaced; how often it was asked for, and whether the
  // game window was on the screen then.
  int Aperturas(bool* ventanaVisible = nullptr) {
    int veces = 0;
    SustitutoAbrirFic = [&](Volderix& juego) {
      ++veces;
      if (ventanaVisible) *ventanaVisible = juego.isVisible();
    };
    RestauraSesion(*v);
    SustitutoAbrirFic = nullptr;
    return veces;
  }
};

TEST_F(ArranqueTest, DialogOpensWithoutAnAdmittedPictureOnly) {
  Imagen("BUENA.BMP", 640, 480);
  bool visible = true;
  EXPECT_EQ(Aperturas(&visible), 1) << "no session file";
  EXPECT_FALSE(visible);
  Sesion("BORRADA.BMP", 100);
  EXPECT_EQ(Aperturas(), 1) << "the picture has gone";
  Sesion("BUENA.BMP", 200);
  EXPECT_EQ(Aperturas(), 1) << "the picture is refused at its zoom";
  Sesion("BUENA.BMP", 100);
  EXPECT_EQ(Aperturas(), 0) << "the picture is admitted";
}

TEST_F(ArranqueTest, FirstStartCutsThePuzzleThePlayerChose) {
  Imagen("PRUEBA.BMP", 640, 480);
  AlMostrarAbrirFic = [](AbrirFic& d) {
    EXPECT_EQ(d.File1->fileName(), "PRUEBA.BMP") << "the first file is chosen on opening";
    d.Pic_TipPuz_Click(2);
    d.Lis_NroPiezas->setListIndex(0);  // 5 x 5 x 2
    d.Pic_Si_MouseDown();
    if (!d.Cerrado()) d.closeForm();
  };
  RestauraSesion(*v);
  EXPECT_TRUE(G.Tablero.ImagenValida);
  EXPECT_EQ(G.Ajustes.FicheroImagen, carpeta / "PRUEBA.BMP");
  EXPECT_EQ(G.Ajustes.TipoPieza, 2);
  EXPECT_EQ(G.Ajustes.PiezasLado, 5);
  EXPECT_EQ(G.Ajustes.NroPiezas, 50);
  EXPECT_EQ(G.Tablero.AnchoPieza, 128);
  EXPECT_EQ(G.Tablero.AltoPieza, 96);
  EXPECT_EQ(static_cast<int>(G.Tablero.Pieza.size()), 51);
  EXPECT_EQ(v->Pic_Origin.width(), 640);
}

}  // namespace
