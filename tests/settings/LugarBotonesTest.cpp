// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Button placement: the panel shows the game state, leaving it stores the choice, accept keeps it,
// reject restores it, and the session file stores it.
#include <QImage>

#include "core/FicheroIni.h"
#include "tests/settings/Dialogo.h"

namespace {

class LugarBotonesTest : public DialogoTest {
 protected:
  void SetUp() override {
    DialogoTest::SetUp();
    EnUso("BUENA.BMP", 640, 480);
  }
};

TEST_F(LugarBotonesTest, PanelShowsTheCommandsAndTheirBars) {
  G.Ajustes.BotonSiempre[3] = true;
  G.Ajustes.BotonDerecho[3] = true;   // both: "Botón derecho" wins
  G.Ajustes.BotonSiempre[7] = false;  // neither
  Abre([&](AbrirFic& d) {
    EXPECT_FALSE(d.Pic_LugarBotones->isVisibleTo(&d));
    d.Bot_Botones_Click();
    EXPECT_TRUE(d.Pic_LugarBotones->isVisibleTo(&d));
    EXPECT_EQ(d.Lab_Botones[2]->caption(), "Personalizar la aplicación");
    EXPECT_EQ(d.Lab_Botones[11]->caption(), "Salir de la aplicación");
    EXPECT_TRUE(d.Opt_Siempre[1]->value() && !d.Opt_Derecho[1]->value());
    EXPECT_TRUE(!d.Opt_Siempre[3]->value() && d.Opt_Derecho[3]->value());
    EXPECT_TRUE(!d.Opt_Siempre[7]->value() && !d.Opt_Derecho[7]->value());
    // Icon 4 of the strip at (3, 3) of its picture.
    for (int y = 0; y < 48; y += 7)
      for (int x = 0; x < 48; x += 7)
        ASSERT_EQ(d.Pic_BotLugBot[4]->canvas().pixel(3 + x, 3 + y),
                  v->Pic_BmpBoton.pixel(3 * 49 + 1 + x, 1 + y));
    // The option buttons stand on the panel's light grey.
    QImage opcion(d.Opt_Derecho[3]->size(), QImage::Format_RGB32);
    d.Opt_Derecho[3]->render(&opcion);
    EXPECT_EQ(opcion.pixel(opcion.width() - 1, 0) & 0xFFFFFF, vx::kFaceGrey);
    d.Pic_SalirPicBotones_Click();
    EXPECT_FALSE(d.Pic_LugarBotones->isVisibleTo(&d));
    EXPECT_FALSE(G.Ajustes.BotonSiempre[3]);
    EXPECT_TRUE(G.Ajustes.BotonDerecho[3]);
    EXPECT_FALSE(G.Ajustes.BotonSiempre[7] || G.Ajustes.BotonDerecho[7]);
  });
}

TEST_F(LugarBotonesTest, AcceptKeepsTheChoiceRejectRestoresItAndTheSessionStoresIt) {
  const auto antes = G.Ajustes.BotonSiempre;
  const auto antesDerecho = G.Ajustes.BotonDerecho;
  auto mueve = [&](AbrirFic& d) {
    d.Bot_Botones_Click();
    d.Opt_Derecho[2]->setValue(true);   // to the pop-up bar only
    d.Opt_Siempre[5]->setValue(false);  // to neither
    d.Pic_SalirPicBotones_Click();
  };
  Abre([&](AbrirFic& d) {
    mueve(d);
    d.Pic_No_MouseDown();
  });
  EXPECT_EQ(G.Ajustes.BotonSiempre, antes);
  EXPECT_EQ(G.Ajustes.BotonDerecho, antesDerecho);

  Abre([&](AbrirFic& d) {
    mueve(d);
    d.Bot_Botones_Click();  // shown again: it shows the stored choice
    EXPECT_TRUE(d.Opt_Derecho[2]->value());
    d.Opt_Siempre[8]->setValue(true);
    d.Pic_SalirPicBotones_Click();
    d.Pic_Si_MouseDown();
  });
  EXPECT_FALSE(G.Ajustes.BotonSiempre[2]);
  EXPECT_TRUE(G.Ajustes.BotonDerecho[2]);
  EXPECT_FALSE(G.Ajustes.BotonSiempre[5] || G.Ajustes.BotonDerecho[5]);
  EXPECT_TRUE(G.Ajustes.BotonSiempre[8] && !G.Ajustes.BotonDerecho[8]);
  EXPECT_FALSE(G.Tablero.RehacerPuzzle) << "the bars are redrawn by the caller; the puzzle is not cut again";

  G.Ajustes.NroPiezas = 0;
  GrabaFicheroIni();
  const std::vector<std::string> l = Lineas(LeeFichero(carpeta / "VOLDRIX.INI"));
  ASSERT_GE(l.size(), 12u);
  EXPECT_EQ(l[2], "#FALSE#,#TRUE#");
  EXPECT_EQ(l[5], "#FALSE#,#FALSE#");
  EXPECT_EQ(l[8], "#TRUE#,#FALSE#");
}

}  // namespace
