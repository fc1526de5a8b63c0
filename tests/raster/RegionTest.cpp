// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rectangular regions and clipping: every drawing operation stays inside the selected clip region.
#include <gtest/gtest.h>

#include <functional>

#include "RasterTestUtil.h"

namespace vx {
namespace {

// The region's rectangles must be disjoint and cover exactly what `want` says over a 30 × 30 grid.
void expectCovers(const Region& r, const std::function<bool(int, int)>& want) {
  // Disjointness is not tested pair by pair: the summed areas of the rectangles must equal the
  // number of points inside the region, so a point covered twice makes the sum too large.
  long area = 0;
  for (const Rect& rect : r.rects()) {
    EXPECT_FALSE(rect.empty());
    area += static_cast<long>(rect.width()) * rect.height();
  }
  long members = 0;
  // The scan covers coordinates -2 to 29 in both directions. Test regions must lie within that
  // range, or their area exceeds the members counted here and the final check fails without
  // overlap.
  for (int y = -2; y < 30; ++y)
    for (int x = -2; x < 30; ++x) {
      ASSERT_EQ(r.contains(x, y), want(x, y)) << x << "," << y;
      members += want(x, y);
    }
  EXPECT_EQ(area, members) << "rectangles overlap";
}

bool in(const Rect& r, int x, int y) { return r.contains(x, y); }

TEST(Region, CombineIntersectionDifferenceUnion) {
  // a and b share the 4 × 4 square from (8, 6) to (12, 10), so their intersection has 16 points, a
  // minus b has 80 - 16 = 64 and the union 80 + 120 - 16 = 184. inner lies strictly inside a, and
  // apart meets neither.
  const Rect a{2, 2, 12, 10}, b{8, 6, 20, 16}, inner{4, 4, 7, 7}, apart{20, 20, 25, 25};
  struct Case {
    const char* what;
    Rect x, y;
    Region::Op op;
    std::function<bool(int, int)> want;
  };
  const Case cases[] = {
      {"overlapping and", a, b, Region::Op::And, [&](int x, int y) { return in(a, x, y) && in(b, x, y); }},
      {"disjoint and", a, apart, Region::Op::And, [](int, int) { return false; }},
      {"overlapping diff", a, b, Region::Op::Diff, [&](int x, int y) { return in(a, x, y) && !in(b, x, y); }},
      {"hole in the middle", a, inner, Region::Op::Diff,
       [&](int x, int y) { return in(a, x, y) && !in(inner, x, y); }},
      {"covered wholly", inner, a, Region::Op::Diff, [](int, int) { return false; }},
      {"union", a, b, Region::Op::Or, [&](int x, int y) { return in(a, x, y) || in(b, x, y); }},
      {"union with empty", a, Rect{}, Region::Op::Or, [&](int x, int y) { return in(a, x, y); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Region ra(c.x), rb(c.y), out;
    out.combine(ra, rb, c.op);
    expectCovers(out, c.want);
  }
  // A hole that touches no edge needs at least four disjoint rectangles around it, and the outer
  // bounds stay those of a.
  Region ra(a), rb(inner), hole;
  hole.combine(ra, rb, Region::Op::Diff);
  EXPECT_EQ(hole.rects().size(), 4u);
  EXPECT_EQ(hole.bounds(), a);
}

TEST(Region, ResultMayBeOneOfTheOperands) {
  const Rect a{0, 0, 10, 10}, b{5, 5, 15, 15};
  Region r(a), other(b);
  // The destination is also the first operand here and the second one below, so combine must not
  // lose operand data by writing its result too early.
  r.combine(r, other, Region::Op::Diff);
  expectCovers(r, [&](int x, int y) { return in(a, x, y) && !in(b, x, y); });
  Region s(a);
  other.combine(s, other, Region::Op::And);
  expectCovers(other, [&](int x, int y) { return in(a, x, y) && in(b, x, y); });
}

TEST(Region, SetAndEmpty) {
  Region r;
  EXPECT_TRUE(r.empty());
  r.set({5, 5, 2, 1});  // corners in either order
  EXPECT_EQ(r.bounds(), (Rect{2, 1, 5, 5}));
  r.set({3, 3, 3, 9});
  EXPECT_TRUE(r.empty());
  // The region is filled first so that setEmpty has a point to remove.
  r.set({0, 0, 2, 2});
  r.setEmpty();
  EXPECT_FALSE(r.contains(0, 0));
}

// Every writing operation over the whole surface, through a clip of the left half minus a hole.
TEST(Clip, EveryOperationHonoursTheClipRegion) {
  const testutil::BlockFont font;
  // Red differs from the white target, so a copy shows, and xor with a non-zero colour changes
  // every pixel it reaches.
  const Surface ink(40, 30, 0x0000FF);
  const std::pair<const char*, std::function<void(Surface&)>> ops[] = {
      {"fill", [](Surface& s) { s.fill(kBlack); }},
      {"fillRect invert",
       [](Surface& s) {
         s.fillRect({0, 0, 40, 30}, kBlack, DrawMode::Invert);
       }},
      {"bitBlt", [&](Surface& s) { s.bitBlt(0, 0, 40, 30, ink, 0, 0, Rop::Copy); }},
      {"bitBlt xor", [&](Surface& s) { s.bitBlt(0, 0, 40, 30, ink, 0, 0, Rop::Xor); }},
      {"stretchBlt", [&](Surface& s) { s.stretchBlt(0, 0, 40, 30, ink, 0, 0, 10, 10); }},
      {"pixels",
       [](Surface& s) {
         for (int y = 0; y < 30; ++y)
           for (int x = 0; x < 40; ++x) s.setPixel(x, y, kBlack);
       }},
      {"lines",
       [](Surface& s) {
         // The lines start and end beyond both sides, so they also cross the surface edges.
         for (int y = 0; y < 30; ++y) s.line(-5, y, 45, y, kBlack);
       }},
      {"boxes",
       [](Surface& s) {
         // The nested outlines leave no gap: the last one, i = 14, spans rows 14 and 15 and so has
         // no interior.
         for (int i = 0; i < 15; ++i) s.box(i, i, 39 - i, 29 - i, kBlack);
       }},
      {"fillBox", [](Surface& s) { s.fillBox(0, 0, 39, 29, kBlack); }},
      {"ellipse filled", [](Surface& s) { s.ellipse(20, 15, 30, 1.0, kBlack, true, kBlack); }},
      {"arcs",
       [](Surface& s) {
         for (int r = 1; r < 30; ++r) s.arc(20, 15, r, 0, 0, 1.0, kBlack);
       }},
      {"floodFill", [](Surface& s) { s.floodFill(1, 1, kBlack, kBlack); }},
      {"floodFillSurface", [](Surface& s) { s.floodFillSurface(1, 1, kWhite, kBlack); }},
      {"text",
       [&](Surface& s) {
         // Ten characters of width 4 fill the 40 columns, and the step of 5 equals the font
         // height, so the text tries to cover everything.
         for (int y = 0; y < 30; y += 5) s.drawText(0, y, "abcdefghij", font, kBlack);
       }},
  };
  Region left(Rect{0, 0, 20, 30}), hole(Rect{5, 10, 10, 15}), clip;
  // The clip holds 20 × 30 - 5 × 5 = 575 points and is not a single rectangle, so an operation
  // that respected only its bounds would paint the hole and fail.
  clip.combine(left, hole, Region::Op::Diff);
  for (const auto& [what, op] : ops) {
    SCOPED_TRACE(what);
    Surface s(40, 30, kWhite);
    s.selectClip(&clip);
    op(s);
    int inside = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        if (!clip.contains(x, y)) {
          ASSERT_EQ(s.pixel(x, y), kWhite) << x << "," << y;
        }
        inside += s.pixel(x, y) != kWhite;
      }
    // Without this check an operation that draws nothing at all would pass.
    EXPECT_GT(inside, 0);
  }
}

TEST(Clip, SurfaceKeepsItsOwnCopyAndCanDropIt) {
  Surface s(10, 10, kWhite);
  Region r(Rect{0, 0, 5, 5});
  s.selectClip(&r);
  r.set({0, 0, 10, 10});  // changing the caller's region afterwards changes nothing
  s.fill(kBlack);
  EXPECT_EQ(testutil::count(s, kBlack), 25);
  s.selectClip(nullptr);
  EXPECT_EQ(s.clip(), nullptr);
  s.fill(kBlack);
  EXPECT_EQ(testutil::count(s, kBlack), 100);
  Region empty;
  // An empty region differs from a null pointer: null removes the clip and opens the whole
  // surface, while this blocks the white fill and leaves all 100 pixels black.
  s.selectClip(&empty);  // an empty clip region lets nothing through
  s.fill(kWhite);
  EXPECT_EQ(testutil::count(s, kBlack), 100);
}

}  // namespace
}  // namespace vx
