// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rectangle copies: the raster operations, mask composition, clipping and copies within one surface.
#include <gtest/gtest.h>

#include <limits>

#include "RasterTestUtil.h"

namespace vx {
namespace {

using testutil::allOpaque;
using testutil::numbered;

struct RopCase {
  Color d, s;
  Rop rop;
  Color expected;
};

TEST(BitBlt, RasterOperationsOnColourPairs) {
  const RopCase cases[] = {
      {0x00FF00, 0x0F0F0F, Rop::Copy, 0x0F0F0F},    {0x00FF00, 0x0F0F0F, Rop::NotCopy, 0xF0F0F0},
      {0x00FF00, 0x0F0F0F, Rop::And, 0x000F00},     {0x00FF00, 0x0F0F0F, Rop::Xor, 0x0FF00F},
      {0x00FF00, 0x0F0F0F, Rop::AndNot, 0x00F000},  {0xFFFFFF, 0x000000, Rop::Copy, 0x000000},
      {0xFFFFFF, 0x000000, Rop::NotCopy, 0xFFFFFF}, {0xFFFFFF, 0x000000, Rop::And, 0x000000},
      {0xFFFFFF, 0x000000, Rop::Xor, 0xFFFFFF},     {0xFFFFFF, 0x000000, Rop::AndNot, 0xFFFFFF},
      {0x123456, 0xFFFFFF, Rop::NotCopy, 0x000000}, {0x123456, 0xFFFFFF, Rop::And, 0x123456},
      {0x123456, 0xFFFFFF, Rop::Xor, 0xEDCBA9},     {0x123456, 0xFFFFFF, Rop::AndNot, 0x000000},
      {0x000000, 0x000000, Rop::Xor, 0x000000},     {0x000000, 0x000000, Rop::NotCopy, 0xFFFFFF},
  };
  for (const RopCase& c : cases) {
    // Wide enough that the vectorised body and its scalar tail both run.
    Surface dst(37, 3, c.d), src(37, 3, c.s);
    dst.bitBlt(0, 0, 37, 3, src, 0, 0, c.rop);
    SCOPED_TRACE(testing::Message() << std::hex << "d=" << c.d << " s=" << c.s << " rop=" << int(c.rop));
    EXPECT_EQ(dst.pixel(0, 0), c.expected);
    EXPECT_EQ(dst.pixel(36, 2), c.expected);
    EXPECT_EQ(testutil::count(dst, c.expected), 37 * 3);
    EXPECT_TRUE(allOpaque(dst));
  }
}

// The piece technique: mask black inside / white outside, image black outside. AND then XOR over
// any background shows the image inside and the background outside, pure black image pixels too.
TEST(BitBlt, MaskAndImageCompositionKeepsBlackInsideTheShape) {
  const int n = 9;
  auto insideShape = [](int x, int y) { return (x >= 3 && x <= 5) || (y >= 3 && y <= 5); };
  Surface mask(n, n, kWhite), picture(n, n), image(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      if (insideShape(x, y)) mask.setPixel(x, y, kBlack);
      // Pure black pixels on one diagonal of the picture, colours elsewhere.
      picture.setPixel(x, y, x == y ? kBlack : static_cast<Color>(0x102030 * (x + 1) + y));
    }
  // Image preparation: the picture with everything outside the mask blacked out.
  image.bitBlt(0, 0, n, n, picture, 0, 0, Rop::Copy);
  image.bitBlt(0, 0, n, n, mask, 0, 0, Rop::AndNot);

  const Color backgrounds[] = {kWhite, kBlack, 0x808080, 0x00FF7F};
  for (Color bg : backgrounds) {
    Surface work(n + 4, n + 4, bg);
    work.setPixel(4, 4, 0x55AA55);  // not uniform under the piece
    Surface before = work;
    work.bitBlt(2, 2, n, n, mask, 0, 0, Rop::And);
    work.bitBlt(2, 2, n, n, image, 0, 0, Rop::Xor);
    for (int y = 0; y < n + 4; ++y)
      for (int x = 0; x < n + 4; ++x) {
        const bool inPiece = x >= 2 && y >= 2 && x < n + 2 && y < n + 2 && insideShape(x - 2, y - 2);
        const Color want = inPiece ? picture.pixel(x - 2, y - 2) : before.pixel(x, y);
        ASSERT_EQ(work.pixel(x, y), want) << "bg " << std::hex << bg << " at " << std::dec << x << "," << y;
      }
  }
}

TEST(BitBlt, InvertedCopyTurnsAnInnerMaskIntoAFrameMask) {
  Surface inner(6, 6, kWhite);
  inner.fillBox(2, 2, 3, 3, kBlack);
  Surface frame(6, 6, 0x123456);
  frame.bitBlt(0, 0, 6, 6, inner, 0, 0, Rop::NotCopy);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(frame.pixel(x, y), inner.pixel(x, y) == kBlack ? kWhite : kBlack);
}

TEST(BitBlt, ClippedToBothSurfaces) {
  const Surface src = numbered(4, 4);
  struct Case {
    int x, y, w, h, sx, sy;
  };
  const Case cases[] = {
      {-2, -2, 4, 4, 0, 0},  // destination partly above and left
      {4, 4, 4, 4, 0, 0},    // destination partly below and right
      {1, 1, 4, 4, -1, -2},  // source partly outside: those destination pixels stay
      {0, 0, 9, 9, 2, 1},    // larger than the source
      {9, 9, 4, 4, 0, 0},    // wholly outside
  };
  for (const Case& c : cases) {
    Surface dst(6, 6, kWhite);
    dst.bitBlt(c.x, c.y, c.w, c.h, src, c.sx, c.sy);
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " from " << c.sx << "," << c.sy);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x) {
        const int sx = x - c.x + c.sx, sy = y - c.y + c.sy;
        const bool copied =
            x >= c.x && y >= c.y && x < c.x + c.w && y < c.y + c.h && sx >= 0 && sy >= 0 && sx < 4 && sy < 4;
        ASSERT_EQ(dst.pixel(x, y), copied ? src.pixel(sx, sy) : kWhite) << x << "," << y;
      }
  }
}

TEST(BitBlt, NothingForEmptySizes) {
  Surface dst(4, 4, kWhite);
  const Surface src(4, 4, kBlack);
  dst.bitBlt(0, 0, 0, 4, src, 0, 0);
  dst.bitBlt(0, 0, 4, -1, src, 0, 0);
  EXPECT_EQ(testutil::count(dst, kWhite), 16);
}

// Positions and sizes near the limits of int must neither overflow nor draw anything wrong.
TEST(BitBlt, ExtremeCoordinatesAreClippedSafely) {
  const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
  const Surface src(4, 4, kBlack);
  Surface dst(6, 6, kWhite);
  dst.bitBlt(big - 2, 0, 4, 4, src, 0, 0);
  dst.bitBlt(0, 0, big, big, src, small, 0);
  dst.bitBlt(small, small, big, big, src, 0, 0);
  dst.stretchBlt(big - 1, 0, big, 4, src, 0, 0, 4, 4);
  EXPECT_EQ(testutil::count(dst, kWhite), 36);
  dst.bitBlt(-2, -2, big, big, src, 0, 0);  // huge size, real overlap: 2 × 2 pixels copied
  EXPECT_EQ(testutil::count(dst, kBlack), 4);
  Surface lines(8, 8, kWhite);
  lines.line(-1e12, 3, 1e12, 3, kBlack);
  lines.box(-2000000000, -2000000000, 2000000000, 4, kBlack);
  EXPECT_EQ(testutil::count(lines, kBlack), 16);
}

// Within one surface every operation reads the source as it was before the copy, as memmove does.
TEST(BitBlt, SameSurfaceOverlappingCopies) {
  struct Case {
    const char* what;
    int x, y, w, h, sx, sy;
  };
  const Case cases[] = {
      {"band one row up", 0, 3, 20, 6, 0, 4},  {"band one row down", 0, 4, 20, 6, 0, 3},
      {"columns one left", 4, 0, 9, 12, 5, 0}, {"columns one right", 5, 0, 9, 12, 4, 0},
      {"diagonal up-left", 2, 2, 10, 8, 3, 3}, {"diagonal down-right", 3, 3, 10, 8, 2, 2},
      {"onto itself", 2, 2, 10, 8, 2, 2},
  };
  const Rop rops[] = {Rop::Copy, Rop::NotCopy, Rop::And, Rop::Xor, Rop::AndNot};
  for (const Case& c : cases)
    for (Rop rop : rops) {
      Surface s = numbered(20, 12);
      const Surface before = s, source = s;
      Surface expected = before;
      expected.bitBlt(c.x, c.y, c.w, c.h, source, c.sx, c.sy, rop);  // from a separate copy
      s.bitBlt(c.x, c.y, c.w, c.h, s, c.sx, c.sy, rop);
      SCOPED_TRACE(testing::Message() << c.what << " rop " << int(rop));
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(s.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
}

TEST(BitBlt, SameSurfaceCopyUnderAClipOfSeveralRectangles) {
  Region whole(Rect{0, 0, 20, 12}), hole(Rect{6, 5, 9, 7}), clip;
  clip.combine(whole, hole, Region::Op::Diff);
  ASSERT_GT(clip.rects().size(), 1u);
  for (int dy : {-1, 1}) {
    Surface s = numbered(20, 12);
    const Surface before = s;
    s.selectClip(&clip);
    s.bitBlt(0, 4, 20, 6, s, 0, 4 - dy);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 20; ++x) {
        const bool written = y >= 4 && y < 10 && !hole.contains(x, y);
        ASSERT_EQ(s.pixel(x, y), written ? before.pixel(x, y - dy) : before.pixel(x, y)) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace vx
