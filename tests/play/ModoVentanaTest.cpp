// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window of its own: the view, the scroll bars and the button bars follow the window's size, the
// work area never shrinks under the pieces, and F11 or the window system switch the mode the
// session keeps.
#include <gtest/gtest.h>

#include "app/ModoVentana.h"
#include "buttons/Botones.h"
#include "core/Autoguardado.h"
#include "core/NumerosComando.h"
#include "play/CortaPuzzle.h"
#include "play/Vista.h"
#include "tests/controls/Input.h"
#include "tests/pieces/Partida.h"

using namespace vx;

namespace {

class ModoVentana : public ::testing::Test {
 protected:
  void SetUp() override {
    v = NuevaPartida(77);
    PonPrueba(*v, 480, 360, 3, 0);
    CortaPuzzle(*v);  // a work area of the full screen's view, 1008 x 752
    v->resize(1024, 768);
  }
  void TearDown() override {
    v.reset();
    FixRandomSeedForTesting(false);
  }
  void Tamano(int w, int h) {
    G.Entorno.AnchoPantalla = static_cast<Integer>(w);
    G.Entorno.AltoPantalla = static_cast<Integer>(h);
    SigueTamanoVista(*v);
  }
  std::unique_ptr<Volderix> v;
};

TEST_F(ModoVentana, TheBarsAndTheRangesFollowTheWindowAndTheWorkAreaOnlyGrows) {
  const Canvas antes = v->Pic_Imagen;
  ASSERT_EQ(antes.width(), 1008);
  ASSERT_EQ(antes.height(), 752);
  const struct {
    int w, h;
    int trabajoW, trabajoH, maxHor, maxVer;
  } casos[] = {
      {700, 500, 1008, 752, 1008 - 684, 752 - 484},  // smaller: the pieces' area stays, the bars scroll it
      {1024, 768, 1008, 752, 0, 0},                  // back: as laid out at the start
      {1300, 900, 1284, 884, 0, 0},                  // larger: the work area grows with the view
      {1024, 768, 1284, 884, 1284 - 1008, 884 - 752},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Tamano(c.w, c.h);
    EXPECT_EQ(v->BarraVer->left(), c.w - 16);
    EXPECT_EQ(v->BarraVer->height(), c.h - 16);
    EXPECT_EQ(v->BarraHor->top(), c.h - 16);
    EXPECT_EQ(v->BarraHor->width(), c.w - 16);
    EXPECT_EQ(v->Pic_Cuadrito->left(), c.w - 16);
    EXPECT_EQ(v->Pic_Cuadrito->top(), c.h - 16);
    EXPECT_EQ(v->Pic_Trabajo->width(), c.trabajoW);
    EXPECT_EQ(v->Pic_Trabajo->height(), c.trabajoH);
    EXPECT_EQ(v->Pic_Imagen.width(), c.trabajoW);
    EXPECT_EQ(v->Pic_Imagen.height(), c.trabajoH);
    EXPECT_EQ(v->BarraHor->max(), c.maxHor);
    EXPECT_EQ(v->BarraVer->max(), c.maxVer);
  }
  // What the work area held is kept; what it gained is the background.
  int distintos = 0, fondo = 0;
  for (int y = 0; y < v->Pic_Imagen.height(); ++y)
    for (int x = 0; x < v->Pic_Imagen.width(); ++x) {
      const bool viejo = x < antes.width() && y < antes.height();
      if (viejo && v->Pic_Imagen.pixel(x, y) != antes.pixel(x, y)) ++distintos;
      if (!viejo && v->Pic_Imagen.pixel(x, y) != antes.backColor) ++fondo;
    }
  EXPECT_EQ(distintos, 0);
  EXPECT_EQ(fondo, 0);
}

TEST_F(ModoVentana, TheViewKeepsItsPlaceWhereTheNewRangeAllowsIt) {
  Tamano(700, 500);
  v->BarraHor->setValue(200);
  v->BarraVer->setValue(100);
  Tamano(900, 560);  // ranges 1008 - 884 = 124 and 752 - 544 = 208
  EXPECT_EQ(v->BarraHor->value(), 124);
  EXPECT_EQ(v->BarraVer->value(), 100);
  EXPECT_EQ(v->Pic_Trabajo->left(), -124);
  EXPECT_EQ(v->Pic_Trabajo->top(), -100);
}

// The window's own size reaches the bars: the always-visible one stays at the top right of the view,
// the pop-up bar is pulled back inside it, and the chronometer stays in view.
TEST_F(ModoVentana, AResizedWindowTakesItsBarsAlong) {
  G.Ajustes.BotonDerecho = {};
  G.Ajustes.BotonDerecho[kComandoBarajar] = true;
  G.Ajustes.BotonDerecho[kComandoSalir] = true;
  G.Ajustes.Cronometro = 1;
  v->show();
  DibujaBotonesSiempre(*v);
  v->Pic_Cronome->moveTo(200, 700);
  Long x = 900, y = 600;
  DibujaBotonesDerecho(*v, x, y);
  v->resize(760, 540);
  EXPECT_EQ(G.Entorno.AnchoPantalla, 760);
  EXPECT_EQ(G.Entorno.AltoPantalla, 540);
  const PictureBox& siempre = *v->Pic_BotonesSiempre;
  EXPECT_EQ(siempre.left() + siempre.width(), 760 - 16);
  EXPECT_EQ(siempre.top(), 0);
  const PictureBox& derecho = *v->Pic_BotonesDerecho;
  EXPECT_FALSE(derecho.isHidden());
  EXPECT_LE(derecho.left() + derecho.width(), 760 - 16);
  EXPECT_LE(derecho.top() + derecho.height(), 540 - 16);
  const PictureBox& crono = *v->Pic_Cronome;
  EXPECT_LE(crono.top() + crono.height(), 540 - 16);
  EXPECT_EQ(crono.left(), 200);
}

// F11 switches and the session's setting follows, as it follows a switch of the window system's; each
// is a change the autosave writes.
TEST_F(ModoVentana, F11AndTheWindowSystemSwitchTheModeTheSessionKeeps) {
  MuestraVentanaJuego(*v);
  ASSERT_TRUE(v->fullScreenMode());
  vxtest::Key(*v, Qt::Key_F11);
  EXPECT_FALSE(v->fullScreenMode());
  EXPECT_FALSE(G.Ajustes.PantallaCompleta);
  EXPECT_TRUE(AutoguardadoJuego().pendiente());
  vxtest::Key(*v, Qt::Key_F11);
  EXPECT_TRUE(v->fullScreenMode());
  EXPECT_TRUE(G.Ajustes.PantallaCompleta);
  // The window manager's own request, a state the game did not ask for.
  v->setWindowState(v->windowState() & ~Qt::WindowFullScreen);
  EXPECT_FALSE(G.Ajustes.PantallaCompleta);
  v->setWindowState(v->windowState() | Qt::WindowFullScreen);
  EXPECT_TRUE(G.Ajustes.PantallaCompleta);
  AutoguardadoJuego().escritoAparte();
}

}  // namespace
