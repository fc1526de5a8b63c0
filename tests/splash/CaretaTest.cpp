// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash: layout and frame, what each frame shows, the two passes and the key that ends it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <vector>

#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "splash/Careta.h"
#include "splash/FormCareta.h"

namespace {

constexpr vx::Color kGrisOscuro = 0x808080, kGrisClaro = vx::kFaceGrey;

class CaretaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    G.Ajustes.Velocidad = 100;  // no pauses: the frames follow one another at once
  }
  void TearDown() override { AlDibujarCareta = nullptr; }

  // Runs the splash; `enFotograma` sees every frame. Returns the number of frames drawn.
  int Muestra(const std::function<void(int, Careta&)>& enFotograma = {}) {
    int fotogramas = 0;
    AlDibujarCareta = [&](int n, Careta& c) {
      EXPECT_EQ(n, fotogramas + 1);
      fotogramas = n;
      if (enFotograma) enFotograma(n, c);
    };
    MuestraCareta();
    AlDibujarCareta = nullptr;
    return fotogramas;
  }

  // A key as the window system delivers it: pending until the splash lets events run.
  static void PulsaTecla(QWidget& w) {
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
  }
};

TEST_F(CaretaTest, WithoutAKeyTwoPassesOf351Frames) {
  std::vector<int> ys;
  std::vector<int> vueltas;
  EXPECT_EQ(Muestra([&](int, Careta& c) {
              ys.push_back(c.Y);
              vueltas.push_back(c.Vueltas);
            }),
            702);
  ASSERT_EQ(ys.size(), 702u);
  for (int i = 0; i < 702; ++i) {
    EXPECT_EQ(ys[i], 150 - i % 351) << "frame " << i + 1;
    EXPECT_EQ(vueltas[i], 1 + i / 351) << "frame " << i + 1;
  }
}

TEST_F(CaretaTest, AKeyEndsTheSplashAfterTheFrameBeingDrawn) {
  for (int cuando : {1, 2, 351, 352, 700}) {
    SCOPED_TRACE(testing::Message() << "key in frame " << cuando);
    EXPECT_EQ(Muestra([&](int n, Careta& c) {
                if (n == cuando) PulsaTecla(*c.Pic_Careta);
              }),
              cuando);
  }
}

// Keys that reach the form itself end it too; mouse clicks do not.
TEST_F(CaretaTest, KeysOnTheFormEndItClicksDoNot) {
  EXPECT_EQ(Muestra([](int n, Careta& c) {
              if (n == 3) PulsaTecla(c);
            }),
            3);
  EXPECT_EQ(Muestra([](int n, Careta& c) {
              if (n != 10) return;
              const QPoint p(100, 70);
              QCoreApplication::postEvent(
                  c.Pic_Careta, new QMouseEvent(QEvent::MouseButtonPress, p, c.Pic_Careta->mapToGlobal(p),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            }),
            702);
}

TEST_F(CaretaTest, CoversTheScreenWithTheFramedWindowInTheCentre) {
  Muestra([](int n, Careta& c) {
    if (n != 1) return;
    const int sw = vx::ScreenWidth(), sh = vx::ScreenHeight();
    EXPECT_EQ(c.geometry(), QRect(0, 0, sw, sh));
    EXPECT_EQ(c.Pic_Todos->geometry(), QRect((sw - 323) / 2, (sh - 209) / 2, 323, 209));
    EXPECT_EQ(c.Pic_Careta->geometry(), QRect(15, 29, 287, 150));
    EXPECT_EQ(c.focusWidget(), c.Pic_Careta);
    const vx::Canvas& t = c.Pic_Todos->canvas();
    struct Punto {
      int x, y;
      vx::Color color;
    } puntos[] = {
        {13, 27, kGrisOscuro},  {150, 27, kGrisOscuro}, {302, 27, kGrisOscuro}, {13, 100, kGrisOscuro},
        {13, 178, kGrisOscuro}, {13, 180, kGrisClaro},  {304, 100, kGrisClaro}, {150, 180, kGrisClaro},
        {304, 27, kGrisClaro},  {12, 100, vx::kBlack},  {305, 100, vx::kBlack}, {150, 26, vx::kBlack},
        {150, 181, vx::kBlack}, {14, 28, vx::kBlack},   {303, 179, vx::kBlack},
    };
    for (const Punto& p : puntos)
      EXPECT_EQ(t.pixel(p.x, p.y), p.color) << "at (" << p.x << ", " << p.y << ")";
  });
}

// Each frame is the four pieces of artwork at their places for the frame's y, on black.
TEST_F(CaretaTest, FramesShowTheArtworkScrolledToTheirPlace) {
  int vistos = 0;
  Muestra([&](int, Careta& c) {
    if (c.Y != 20 && c.Y != -100 && c.Y != 150) return;
    ++vistos;
    ASSERT_EQ(c.Pic_Logo.width(), 96);
    ASSERT_EQ(c.Pic_Logo.height(), 44);
    ASSERT_EQ(c.Pic_Icono.width(), 32);
    ASSERT_EQ(c.Pic_Icono.height(), 32);
    ASSERT_EQ(c.Pic_Bmp.width(), 241);
    ASSERT_EQ(c.Pic_Bmp.height(), 87);
    // What each window pixel should show: the artwork that covers it, or black.
    std::vector<vx::Color> esperado(287 * 150, vx::kBlack);
    auto pon = [&](const vx::Surface& s, int sx, int sy, int w, int h, int x, int y) {
      for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
          if (x + i >= 0 && x + i < 287 && y + j >= 0 && y + j < 150 && sx + i < s.width() &&
              sy + j < s.height())
            esperado[(y + j) * 287 + x + i] = s.pixel(sx + i, sy + j);
    };
    pon(c.Pic_Logo, 0, 0, 97, 44, 27, c.Y);
    pon(c.Pic_Icono, 0, 0, 34, 34, 214, c.Y + 5);
    pon(c.Pic_Bmp, 0, 0, 236, 49, 27, c.Y + 80);
    pon(c.Pic_Bmp, 0, 72, 240, 15, 25, c.Y + 186);
    int distintos = 0, negros = 0;
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 287; ++x) {
        distintos += c.Pic_Careta->canvas().pixel(x, y) != esperado[y * 287 + x];
        negros += esperado[y * 287 + x] == vx::kBlack;
      }
    EXPECT_EQ(distintos, 0) << "y " << c.Y;
    // Beyond its first frame the window shows something besides black.
    if (c.Y != 150) {
      EXPECT_LT(negros, 287 * 150) << "y " << c.Y;
    }
  });
  EXPECT_EQ(vistos, 6);
}

}  // namespace
