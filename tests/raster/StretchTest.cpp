// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stretched copies in colour-on-colour mode: every pixel is a whole source pixel, never a blend.
#include <gtest/gtest.h>

#include "RasterTestUtil.h"

namespace vx {
namespace {

using testutil::numbered;
using testutil::srcX;
using testutil::srcY;

// Each destination pixel is the source pixel under its centre, exactly.
void expectNearestPixels(const Surface& dst, int w, int h, int sw, int sh) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color c = dst.pixel(x, y);
      ASSERT_EQ(srcX(c), (2 * x + 1) * sw / (2 * w)) << x << "," << y;
      ASSERT_EQ(srcY(c), (2 * y + 1) * sh / (2 * h)) << x << "," << y;
    }
}

TEST(StretchBlt, HalvesAScreenPictureByDroppingPixels) {
  const Surface src = numbered(1024, 768);
  Surface dst(512, 384, kWhite);
  dst.stretchBlt(0, 0, 512, 384, src, 0, 0, 1024, 768);
  expectNearestPixels(dst, 512, 384, 1024, 768);
  // Every other row and column: no source pixel is used twice.
  EXPECT_EQ(srcX(dst.pixel(1, 0)) - srcX(dst.pixel(0, 0)), 2);
  EXPECT_EQ(srcY(dst.pixel(0, 383)), 767);
}

TEST(StretchBlt, EnlargesByRepeatingWholePixels) {
  struct Case {
    int sw, sh, w, h;
  };
  const Case cases[] = {{4, 3, 12, 9}, {5, 4, 8, 7}, {10, 10, 3, 7}, {7, 5, 7, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.w << "x" << c.h);
    const Surface src = numbered(c.sw, c.sh);
    Surface dst(c.w, c.h, kWhite);
    dst.stretchBlt(0, 0, c.w, c.h, src, 0, 0, c.sw, c.sh);
    expectNearestPixels(dst, c.w, c.h, c.sw, c.sh);
  }
  // A zoom of 3: each source pixel becomes a 3 × 3 block.
  const Surface src = numbered(4, 3);
  Surface dst(12, 9, kWhite);
  dst.stretchBlt(0, 0, 12, 9, src, 0, 0, 4, 3);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(dst.pixel(x, y), src.pixel(x / 3, y / 3));
}

TEST(StretchBlt, ClippedToBothSurfacesAndOffsets) {
  const Surface src = numbered(8, 8);
  Surface dst(10, 10, kWhite);
  // Source rectangle half outside on the left: those destination columns keep their pixels.
  dst.stretchBlt(-2, 1, 8, 4, src, -2, 0, 4, 2);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const int sx = -2 + (2 * (x + 2) + 1) * 4 / 16, sy = (2 * (y - 1) + 1) * 2 / 8;
      const bool mapped = x < 6 && y >= 1 && y < 5 && sx >= 0;
      ASSERT_EQ(dst.pixel(x, y), mapped ? src.pixel(sx, sy) : kWhite) << x << "," << y;
    }
  Surface same = numbered(8, 8);
  const Surface before = same;
  same.stretchBlt(0, 0, 8, 8, same, 2, 2, 4, 4);  // from itself: read before written
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(same.pixel(x, y), before.pixel(2 + x / 2, 2 + y / 2));
}

}  // namespace
}  // namespace vx
