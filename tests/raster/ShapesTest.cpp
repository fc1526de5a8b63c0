// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines, boxes, arcs and ellipses: end points, corners, angles and aspect, closed thin outlines,
// fill against outline, and the invert mode.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "RasterTestUtil.h"

namespace vx {
namespace {

using testutil::count;
using testutil::extent;

constexpr Color kRed = 0x0000FF;

TEST(Line, EndPointIsNotDrawn) {
  struct Case {
    double x1, y1, x2, y2;
    int pixels;
  };
  const Case cases[] = {
      {2, 5, 12, 5, 10}, {12, 5, 2, 5, 10}, {5, 1, 5, 11, 10}, {1, 1, 9, 9, 8},
      {9, 2, 1, 6, 8},   {3, 3, 4, 12, 9},  {4, 4, 4, 4, 0},   {0.4, 1.6, 6.4, 1.6, 6},
  };
  for (const Case& c : cases) {
    Surface s(16, 16, kWhite);
    s.line(c.x1, c.y1, c.x2, c.y2, kBlack);
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    EXPECT_EQ(count(s, kBlack), c.pixels);
    EXPECT_EQ(s.pixel(std::lrint(c.x2), std::lrint(c.y2)), kWhite);
    if (c.pixels) {
      EXPECT_EQ(s.pixel(std::lrint(c.x1), std::lrint(c.y1)), kBlack);
    }
  }
}

TEST(Line, RoundsHalvesToEven) {
  Surface s(8, 8, kWhite);
  s.line(2.5, 1.5, 6, 1.5, kBlack);  // starts at (2, 2)
  EXPECT_EQ(s.pixel(2, 2), kBlack);
  EXPECT_EQ(s.pixel(3, 2), kBlack);
  EXPECT_EQ(count(s, kBlack), 4);
}

TEST(Box, BothCornersIncluded) {
  for (auto [x1, y1, x2, y2] : {std::array{2, 3, 6, 5}, std::array{6, 5, 2, 3}}) {
    Surface s(10, 10, kWhite), f(10, 10, kWhite);
    s.box(x1, y1, x2, y2, kBlack);
    f.fillBox(x1, y1, x2, y2, kBlack);
    for (auto [x, y] : {std::pair{2, 3}, {6, 3}, {2, 5}, {6, 5}}) {
      EXPECT_EQ(s.pixel(x, y), kBlack);
      EXPECT_EQ(f.pixel(x, y), kBlack);
    }
    EXPECT_EQ(count(s, kBlack), 12);  // perimeter of a 5 × 3 box
    EXPECT_EQ(s.pixel(4, 4), kWhite);
    EXPECT_EQ(count(f, kBlack), 15);
    EXPECT_EQ(extent(f, kWhite), (Rect{2, 3, 7, 6}));
  }
}

// In invert mode a figure inverts each of its pixels exactly once: drawn over white it leaves as
// many black pixels as it covers, and drawn twice it leaves nothing.
TEST(DrawMode, InvertTouchesEachPixelOnce) {
  const std::pair<const char*, std::function<void(Surface&, DrawMode)>> figures[] = {
      {"pixel", [](Surface& s, DrawMode m) { s.setPixel(5, 6, kBlack, m); }},
      {"box", [](Surface& s, DrawMode m) { s.box(3, 4, 20, 15, kBlack, m); }},
      {"one-row box", [](Surface& s, DrawMode m) { s.box(3, 4, 20, 4, kBlack, m); }},
      {"one-column box", [](Surface& s, DrawMode m) { s.box(5, 2, 5, 12, kBlack, m); }},
      {"one-pixel box", [](Surface& s, DrawMode m) { s.box(5, 5, 5, 5, kBlack, m); }},
      {"filled box", [](Surface& s, DrawMode m) { s.fillBox(3, 4, 20, 15, kBlack, m); }},
      {"line", [](Surface& s, DrawMode m) { s.line(1, 2, 27, 17, kBlack, m); }},
      {"circle", [](Surface& s, DrawMode m) { s.ellipse(14.3, 10.6, 8.2, 1.0, kBlack, false, kBlack, m); }},
      {"filled ellipse", [](Surface& s, DrawMode m) { s.ellipse(14, 10, 9, 0.6, kBlack, true, kRed, m); }},
      {"arc", [](Surface& s, DrawMode m) { s.arc(14, 10, 7, 300, 60, 1.0, kBlack, m); }},
      {"whole arc", [](Surface& s, DrawMode m) { s.arc(14, 10, 3, 90, 90, 1.0, kBlack, m); }},
  };
  for (const auto& [what, draw] : figures) {
    SCOPED_TRACE(what);
    Surface copy(30, 20, kWhite), inverted(30, 20, kWhite);
    draw(copy, DrawMode::Copy);
    draw(inverted, DrawMode::Invert);
    const int covered = 30 * 20 - count(copy, kWhite);
    ASSERT_GT(covered, 0);
    EXPECT_EQ(count(inverted, kBlack), covered);
    Surface patterned = testutil::numbered(30, 20);
    const Surface before = patterned;
    draw(patterned, DrawMode::Invert);
    draw(patterned, DrawMode::Invert);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) ASSERT_EQ(patterned.pixel(x, y), before.pixel(x, y)) << x << "," << y;
  }
}

// Angles run counter-clockwise from 3 o'clock as seen on the screen, where y grows downwards.
TEST(Arc, AnglesAndQuadrants) {
  const double cx = 20, cy = 20, r = 10;
  struct Case {
    double start, end;
    std::function<bool(int, int)> allowed;
    std::vector<std::pair<int, int>> present, absent;
  };
  const Case cases[] = {
      {0, 90, [](int x, int y) { return x >= 20 && y <= 20; }, {{30, 20}, {20, 10}}, {}},
      {90, 180, [](int x, int y) { return x <= 20 && y <= 20; }, {{20, 10}, {10, 20}}, {}},
      {180, 270, [](int x, int y) { return x <= 20 && y >= 20; }, {{10, 20}, {20, 30}}, {}},
      {270, 360, [](int x, int y) { return x >= 20 && y >= 20; }, {{20, 30}, {30, 20}}, {}},
      // Passes through 0, not through 180.
      {300, 60, [](int x, int) { return x >= 24; }, {{30, 20}, {25, 11}, {25, 29}}, {{20, 10}, {20, 30}}},
      // The long way round from 60 to 300.
      {60, 300, [](int x, int) { return x <= 26; }, {{20, 10}, {10, 20}, {20, 30}}, {{30, 20}}},
      // Angles beyond a turn mean the same directions.
      {450, 540, [](int x, int y) { return x <= 20 && y <= 20; }, {{20, 10}, {10, 20}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.end);
    Surface s(41, 41, kWhite);
    s.arc(cx, cy, r, c.start, c.end, 1.0, kBlack);
    for (int y = 0; y < 41; ++y)
      for (int x = 0; x < 41; ++x)
        if (s.pixel(x, y) == kBlack) {
          ASSERT_TRUE(c.allowed(x, y)) << x << "," << y;
          const double d = std::hypot(x - cx, y - cy);
          ASSERT_NEAR(d, r, 0.75) << x << "," << y;
        }
    for (auto [x, y] : c.present) EXPECT_EQ(s.pixel(x, y), kBlack) << x << "," << y;
    for (auto [x, y] : c.absent) EXPECT_EQ(s.pixel(x, y), kWhite) << x << "," << y;
  }
}

TEST(Arc, AspectSetsWhichRadiusIsR) {
  struct Case {
    double aspect;
    Rect extent;
  };
  const Case cases[] = {
      {1.0, {10, 10, 31, 31}},   // circle
      {2.0, {15, 10, 26, 31}},   // aspect ≥ 1: vertical r, horizontal r / a
      {0.5, {10, 15, 31, 26}},   // aspect < 1: horizontal r, vertical r · a
      {2.85, {16, 10, 25, 31}},  // the tall shoulders of the irregular pieces
      {0.3, {10, 17, 31, 24}},
  };
  for (const Case& c : cases) {
    Surface s(41, 41, kWhite);
    s.ellipse(20, 20, 10, c.aspect, kBlack);
    EXPECT_EQ(extent(s, kWhite), c.extent) << "aspect " << c.aspect;
  }
}

struct EllipseCase {
  double cx, cy, r, aspect;
};
const EllipseCase kEllipses[] = {
    {10, 10, 2, 1},     {10.5, 10.5, 3, 1}, {12.3, 11.7, 3.45, 1}, {20, 20, 5, 1},      {20.2, 19.6, 8, 1},
    {30, 30, 15, 1},    {30, 30, 14, 0.75}, {30, 30, 10, 1.43},    {30, 30, 14, 0.357}, {30.5, 30, 9, 2.85},
    {30, 30, 25, 0.35}, {100, 80, 70, 1},   {150, 150, 140, 0.8},
};

Surface canvasFor(const EllipseCase& e) {
  const int side = static_cast<int>(std::ceil(2 * std::max(e.cx, e.cy))) + 2;
  return Surface(side, side, kWhite);
}

// Outlines are closed, 8-connected and one pixel thin: a 4-connected fill from the centre stays inside,
// every pixel of the rim has exactly two rim neighbours (for radii large enough to have an inside),
// and no 2 × 2 block of rim pixels thickens the stroke.
TEST(Ellipse, OutlineIsClosedAndThin) {
  for (const EllipseCase& e : kEllipses) {
    SCOPED_TRACE(testing::Message() << "centre " << e.cx << "," << e.cy << " r " << e.r << " aspect "
                                    << e.aspect);
    Surface s = canvasFor(e);
    s.ellipse(e.cx, e.cy, e.r, e.aspect, kBlack);
    const Rect rim = extent(s, kWhite);
    s.floodFillSurface(static_cast<int>(std::lrint(e.cx)), static_cast<int>(std::lrint(e.cy)), kWhite, kRed);
    ASSERT_GT(count(s, kRed), 0);
    EXPECT_EQ(extent(s, kWhite), rim) << "the fill leaked out";
    auto black = [&](int x, int y) { return s.pixel(x, y) == kBlack; };
    for (int y = rim.top; y < rim.bottom; ++y)
      for (int x = rim.left; x < rim.right; ++x) {
        if (!black(x, y)) continue;
        if (e.r >= 3) {
          int neighbours = 0;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && black(x + dx, y + dy);
          EXPECT_EQ(neighbours, 2) << x << "," << y;
        }
        EXPECT_FALSE(black(x + 1, y) && black(x, y + 1) && black(x + 1, y + 1))
            << "2x2 block at " << x << "," << y;
      }
  }
}

// Masks and cut lines must agree: a filled ellipse covers exactly the outline and what the outline
// encloses.
TEST(Ellipse, FillAndOutlineCoverTheSamePixels) {
  for (const EllipseCase& e : kEllipses) {
    SCOPED_TRACE(testing::Message() << "centre " << e.cx << "," << e.cy << " r " << e.r << " aspect "
                                    << e.aspect);
    Surface filled = canvasFor(e), outline = canvasFor(e);
    filled.ellipse(e.cx, e.cy, e.r, e.aspect, kBlack, true, kRed);
    outline.ellipse(e.cx, e.cy, e.r, e.aspect, kBlack);
    outline.floodFillSurface(static_cast<int>(std::lrint(e.cx)), static_cast<int>(std::lrint(e.cy)), kWhite,
                             kRed);
    for (int y = 0; y < filled.height(); ++y)
      for (int x = 0; x < filled.width(); ++x)
        ASSERT_EQ(filled.pixel(x, y), outline.pixel(x, y)) << x << "," << y;
  }
}

// The knobs of the irregular pieces open through narrow gaps; the arc must leave them open.
TEST(Arc, SmallOpeningsStayOpen) {
  struct Case {
    double cx, cy, r, start, end;
  };
  const Case cases[] = {
      {11.4, 12, 4.6, 10, 350},    // 20° gap of a knob of a 40-pixel piece
      {12.3, 12, 3.45, 10, 350},   // the same on a 30-pixel piece
      {9.84, 12, 2.76, 10, 350},   // on a 24-pixel piece both ends round onto the same pixel
      {12, 12.4, 5.75, 290, 250},  // 40° gap facing down
      {12, 12, 8, 100, 80},        // 20° gap facing up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.end << " r " << c.r);
    Surface s(25, 25, kWhite);
    s.arc(c.cx, c.cy, c.r, c.start, c.end, 1.0, kBlack);
    s.floodFill(static_cast<int>(std::lrint(c.cx)), static_cast<int>(std::lrint(c.cy)), kBlack, kBlack);
    EXPECT_EQ(s.pixel(0, 0), kBlack) << "the fill did not get out through the opening";
  }
}

TEST(Ellipse, RadiusZeroIsOnePixelAndBadArgumentsDrawNothing) {
  Surface s(10, 10, kWhite);
  s.ellipse(4, 4, 0, 1.0, kBlack);
  EXPECT_EQ(count(s, kBlack), 1);
  EXPECT_EQ(s.pixel(4, 4), kBlack);
  Surface t(10, 10, kWhite);
  t.ellipse(4, 4, -3, 1.0, kBlack);
  t.ellipse(4, 4, NAN, 1.0, kBlack);
  t.arc(4, 4, 3, NAN, 90, 1.0, kBlack);
  t.ellipse(4, 4, 1e12, 1.0, kBlack);
  EXPECT_EQ(count(t, kWhite), 100);
}

}  // namespace
}  // namespace vx
