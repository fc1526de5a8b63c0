// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dragged piece's own window: which pictures a shape can show, and what of them it shows.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <string>

#include "platform/controls/FloatingPicture.h"
#include "tests/controls/Input.h"

using namespace vx;

namespace {

// A 6 × 4 picture and its mask: a 2-pixel knob on top of a 4 × 2 body, the rest white.
struct Pieza {
  Surface imagen{6, 4, kBlack}, mascara{6, 4, kWhite};
  Pieza() {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x)
        if ((y >= 2 && x >= 1 && x <= 4) || (y < 2 && (x == 2 || x == 3))) {
          mascara.setPixel(x, y, kBlack);
          imagen.setPixel(x, y, 0x102030 + x + 16 * y);
        }
  }
};

struct Caso {
  const char* nombre;
  void (*estropea)(Pieza&);
  bool conMascara, tomada;
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

// A shown window for the piece's window to live in, and the piece.
template <typename Base>
class EnVentana : public Base {
 protected:
  void SetUp() override {
    ventana.resize(200, 150);
    ASSERT_TRUE(vxtest::ShowExposed(ventana));
  }
  QWidget ventana;
  Pieza p;
};

class TomaPieza : public EnVentana<testing::TestWithParam<Caso>> {};
class Flotante : public EnVentana<testing::Test> {};

TEST_P(TomaPieza, TakesOnlyWhatAShapeCanShow) {
  FloatingPicture f(ventana.windowHandle());
  GetParam().estropea(p);
  ASSERT_EQ(f.take(p.imagen, 0, 0, 6, 4, GetParam().conMascara ? &p.mascara : nullptr), GetParam().tomada);
  if (!GetParam().tomada) return;
  f.place(QPoint(50, 40), QRegion(0, 0, 200, 150));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool dentro = !GetParam().conMascara || p.mascara.pixel(x, y) == kBlack;
      EXPECT_EQ(f.shown().contains(QPoint(x, y)), dentro) << x << "," << y;
      // Shown as the window's own pixels: 0xRRGGBB from the game's 0xBBGGRR.
      const Color c = p.imagen.pixel(x, y);
      EXPECT_EQ(f.image().pixel(x, y) & 0xFFFFFFu, ((c & 0xFF) << 16) | (c & 0xFF00) | (c >> 16))
          << x << "," << y;
    }
  EXPECT_EQ(f.position(), QPoint(50, 40));
}

const Caso kCasos[] = {
    {"shaped_by_its_mask", [](Pieza&) {}, true, true},
    {"whole_rectangle_without_a_mask", [](Pieza&) {}, false, true},
    {"grey_in_the_mask", [](Pieza& p) { p.mascara.setPixel(0, 3, 0x808080); }, true, false},
    {"picture_outside_the_mask", [](Pieza& p) { p.imagen.setPixel(0, 0, 0x000001); }, true, false},
};
INSTANTIATE_TEST_SUITE_P(Casos, TomaPieza, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// Only what lies in view is shown; out of view the window leaves the screen, since an empty shape
// would show the whole rectangle.
TEST_F(Flotante, ShowsOnlyWhatLiesInViewAndLeavesTheScreenOutOfIt) {
  FloatingPicture f(ventana.windowHandle());
  ASSERT_TRUE(f.take(p.imagen, 0, 0, 6, 4, &p.mascara));
  const QRegion vista = QRegion(0, 0, 100, 100) - QRegion(52, 40, 10, 10);
  f.place(QPoint(50, 40), vista);
  EXPECT_EQ(f.shown(), QRegion(1, 2, 1, 2));  // the body's left column; the rest lies under the hole
  f.place(QPoint(150, 40), vista);
  EXPECT_TRUE(f.shown().isEmpty());
  EXPECT_TRUE(f.position().x() + f.width() <= 0 && f.position().y() + f.height() <= 0);
  f.place(QPoint(10, 10), vista);
  EXPECT_EQ(f.position(), QPoint(10, 10));
  EXPECT_EQ(f.shown().boundingRect(), QRect(1, 0, 4, 4));  // the whole shape, in view again
}

}  // namespace
