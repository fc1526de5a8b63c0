// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The button icon strip: its format and geometry, and the navy shadows that pressed buttons erase.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/media/Resources.h"

namespace {

constexpr vx::Color kMarino = 0x800000;  // RGB (0, 0, 128)
constexpr vx::Color kGrisClaro = vx::kFaceGrey;

int IconoX(int k) { return (k - 1) * 49 + 1; }

// Shadow seeds of the pressed buttons, in button pixels for the pressed offset 5.
const std::vector<std::pair<int, std::vector<std::pair<int, int>>>> kSemillas = {
    {1, {{51, 51}}},
    {2, {{43, 51}, {44, 17}}},
    {3, {{50, 50}}},
    {4, {{50, 50}, {19, 19}, {22, 32}}},
    {5, {{49, 46}}},
    {6, {{51, 51}, {30, 22}, {26, 16}}},
    {7, {{21, 51}, {35, 51}, {51, 51}}},
    {8, {{23, 23}, {49, 40}, {33, 51}}},
    {9, {{51, 51}}},
    {10, {{51, 51}}},
    {11, {{14, 37}}},
};

class BmpBotonTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(vx::LoadImageResource("BmpBoton", tira)); }
  vx::Surface tira;
};

// 8 bits per pixel with a palette, uncompressed, 638 × 50.
TEST(BmpBotonFichero, IsAnEightBitPaletteBitmap) {
  std::ifstream f(VX_SOURCE_DIR "/assets/images/BmpBoton.bmp", std::ios::binary);
  ASSERT_TRUE(f);
  const std::vector<unsigned char> b{std::istreambuf_iterator<char>(f), {}};
  ASSERT_GT(b.size(), 54u);
  auto le = [&](int at, int n) {
    unsigned v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + i];
    return v;
  };
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(le(18, 4), 638u);
  EXPECT_EQ(le(22, 4), 50u);
  EXPECT_EQ(le(28, 2), 8u);
  EXPECT_EQ(le(30, 4), 0u);
}

TEST_F(BmpBotonTest, ThirteenIconsBetweenSeparatorLines) {
  ASSERT_EQ(tira.width(), 638);
  ASSERT_EQ(tira.height(), 50);
  const vx::Color linea = tira.pixel(0, 0);
  EXPECT_NE(linea, kGrisClaro);
  for (int k = 0; k <= 13; ++k)
    for (int y = 0; y < 50; ++y) ASSERT_EQ(tira.pixel(k * 49, y), linea) << "column " << k * 49;
  for (int x = 0; x < 638; ++x) {
    ASSERT_EQ(tira.pixel(x, 0), linea) << x;
    ASSERT_EQ(tira.pixel(x, 49), linea) << x;
  }
  // Every icon stands on the light grey ground and carries a shadow.
  for (int k = 1; k <= 13; ++k) {
    int marino = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) marino += tira.pixel(IconoX(k) + x, 1 + y) == kMarino;
    EXPECT_EQ(tira.pixel(IconoX(k), 1), kGrisClaro) << "icon " << k;
    EXPECT_GT(marino, 20) << "icon " << k;
  }
}

TEST_F(BmpBotonTest, EverySeedLiesOnNavy) {
  for (const auto& [k, semillas] : kSemillas)
    for (const auto& [sx, sy] : semillas)
      EXPECT_EQ(tira.pixel(IconoX(k) + sx - 5, 1 + sy - 5), kMarino)
          << "icon " << k << " seed " << sx << "," << sy;
}

// A pressed button (icon at offset 5, shadows flood-filled from the seeds) keeps no navy at all.
TEST_F(BmpBotonTest, PressedButtonsLoseTheirWholeShadow) {
  for (const auto& [k, semillas] : kSemillas) {
    vx::Surface boton(56, 56, kGrisClaro);
    boton.bitBlt(5, 5, 48, 48, tira, IconoX(k), 1);
    for (const auto& [sx, sy] : semillas) boton.floodFillSurface(sx, sy, kMarino, kGrisClaro);
    int quedan = 0;
    for (int y = 0; y < 56; ++y)
      for (int x = 0; x < 56; ++x) quedan += boton.pixel(x, y) == kMarino;
    EXPECT_EQ(quedan, 0) << "icon " << k;
  }
}

// Navy is only a shadow: a few pixels up and to the left of each navy pixel lies a figure (a shadow
// cast on another shadow reaches a little further).
TEST_F(BmpBotonTest, NavyOnlyBelowAndRightOfAFigure) {
  for (int k = 1; k <= 13; ++k) {
    const int x0 = IconoX(k);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        if (tira.pixel(x0 + x, 1 + y) != kMarino) continue;
        bool figura = false;
        for (int t = 1; t <= 6 && !figura && x >= t && y >= t; ++t) {
          const vx::Color c = tira.pixel(x0 + x - t, 1 + y - t);
          figura = c != kMarino && c != kGrisClaro;
        }
        EXPECT_TRUE(figura) << "icon " << k << " navy at " << x << "," << y;
      }
  }
}

}  // namespace
