// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Flood fills: bounded by a colour and of a surface colour, 4-connected, on large and winding areas.
#include <gtest/gtest.h>

#include "RasterTestUtil.h"

namespace vx {
namespace {

using testutil::count;

constexpr Color kNavy = 0x800000;  // RGB (0, 0, 128)
constexpr Color kGrey = kFaceGrey;
constexpr Color kRed = 0x0000FF;

// A diamond drawn with diagonal steps only: closed for a 4-connected fill although 8-connected.
Surface diamond() {
  Surface s(21, 21, kWhite);
  s.line(10, 2, 18, 10, kBlack);
  s.line(18, 10, 10, 18, kBlack);
  s.line(10, 18, 2, 10, kBlack);
  s.line(2, 10, 10, 2, kBlack);
  return s;
}

bool insideDiamond(int x, int y) { return std::abs(x - 10) + std::abs(y - 10) < 8; }

TEST(FloodFill, FourConnectedFillStaysInsideADiagonalOutline) {
  for (Color fill : {kBlack, kRed}) {
    Surface s = diamond();
    s.setPixel(10, 5, kRed);  // other colours inside are painted over too
    s.setPixel(8, 12, kGrey);
    s.floodFill(10, 10, kBlack, fill);
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 21; ++x) {
        const bool rim = std::abs(x - 10) + std::abs(y - 10) == 8;
        const Color want = rim ? kBlack : insideDiamond(x, y) ? fill : kWhite;
        ASSERT_EQ(s.pixel(x, y), want) << x << "," << y << " fill " << std::hex << fill;
      }
  }
}

TEST(FloodFill, NothingWhenStartingOnTheBorderOrOutside) {
  Surface s = diamond();
  const Surface before = s;
  s.floodFill(10, 2, kBlack, kRed);
  s.floodFill(-1, 5, kBlack, kRed);
  s.floodFill(5, 21, kBlack, kRed);
  s.floodFillSurface(10, 10, kBlack, kRed);  // start pixel is not of the surface colour
  s.floodFillSurface(10, 10, kWhite, kWhite);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) ASSERT_EQ(s.pixel(x, y), before.pixel(x, y));
}

// The icon shadows: navy areas erased with grey, one area at a time, whatever surrounds them.
TEST(FloodFill, SurfaceFillPaintsOnlyTheConnectedAreaOfThatColour) {
  Surface s(12, 8, kWhite);
  s.fillBox(1, 1, 4, 5, kNavy);  // the area seeded
  s.fillBox(6, 1, 9, 5, kNavy);  // separated by a white column
  s.setPixel(5, 6, kNavy);       // touches the first area only diagonally
  s.fillBox(2, 6, 3, 6, kNavy);  // joined below
  s.setPixel(2, 2, kBlack);      // a hole in the area
  s.floodFillSurface(3, 3, kNavy, kGrey);
  EXPECT_EQ(count(s, kGrey), 20 - 1 + 2);
  EXPECT_EQ(s.pixel(2, 2), kBlack);
  EXPECT_EQ(s.pixel(5, 6), kNavy);
  EXPECT_EQ(count(s, kNavy), 20 + 1);
}

// A comb whose teeth force the fill to turn back up and down many times.
TEST(FloodFill, WindingAreaIsFilledWhole) {
  Surface s(61, 41, kWhite);
  for (int x = 2; x < 60; x += 4) {
    s.line(x, 0, x, 38, kBlack);          // walls from the top
    s.line(x + 2, 40, x + 2, 2, kBlack);  // walls from the bottom
  }
  const int before = count(s, kWhite);
  s.floodFill(0, 0, kBlack, kBlack);
  EXPECT_EQ(count(s, kWhite), 0);
  EXPECT_EQ(count(s, kBlack), 61 * 41);
  Surface t(61, 41, kWhite);
  for (int x = 2; x < 60; x += 4) {
    t.line(x, 0, x, 38, kBlack);
    t.line(x + 2, 40, x + 2, 2, kBlack);
  }
  t.floodFillSurface(0, 40, kWhite, kRed);
  EXPECT_EQ(count(t, kRed), before);
}

TEST(FloodFill, WholeScreenWithoutOverflow) {
  Surface s(1024, 768, kWhite);
  // Single-pixel dots everywhere make many short spans.
  for (int y = 1; y < 768; y += 2)
    for (int x = (y / 2) % 3; x < 1024; x += 3) s.setPixel(x, y, kBlack);
  const int white = count(s, kWhite);
  s.floodFill(0, 0, kBlack, kRed);
  EXPECT_EQ(count(s, kRed), white);
  s.floodFillSurface(0, 0, kRed, kWhite);
  EXPECT_EQ(count(s, kWhite), white);
}

}  // namespace
}  // namespace vx
