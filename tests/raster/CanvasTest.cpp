// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Canvas drawing state and persistent picture, text masks, and the change reports to observers.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "RasterTestUtil.h"
#include "platform/raster/Canvas.h"

namespace vx {
namespace {

using testutil::BlockFont;
using testutil::count;
using testutil::Recorder;

// The red channel sits in the lowest byte, so pure red is 0x0000FF and a value reads as blue,
// green, red from the top.
constexpr Color kRed = 0x0000FF;
constexpr Color kGrey = kFaceGrey;

TEST(Canvas, ClsRestoresBackColourThenPersistentPicture) {
  Canvas c(10, 8, kGrey);
  c.currentX = 5;
  c.currentY = 6;
  c.cls();
  EXPECT_EQ(count(c, kGrey), 80);
  EXPECT_EQ(c.currentX, 0);
  EXPECT_EQ(c.currentY, 0);

  Surface picture(4, 3, kRed);
  c.setPicture(picture);  // shown at once
  EXPECT_TRUE(c.hasPicture());
  EXPECT_EQ(count(c, kRed), 12);
  // Box corners are inclusive, so (0, 0) to (9, 7) blackens all 80 pixels; whatever is not black
  // afterwards must come from cls.
  c.fillBox(0, 0, 9, 7, kBlack);
  c.backColor = kWhite;
  c.cls();
  EXPECT_EQ(c.pixel(3, 2), kRed);
  EXPECT_EQ(c.pixel(4, 2), kWhite);
  EXPECT_EQ(count(c, kWhite), 80 - 12);

  // The snapshot taken next holds the whole surface: the earlier red picture, the white around it
  // and this box. That is why (1, 1) is red again after the grey fill.
  c.box(5, 5, 7, 7, kBlack);
  c.keepAsPicture();  // what is drawn now is what clearing brings back
  c.fill(kGrey);
  c.cls();
  EXPECT_EQ(c.pixel(5, 5), kBlack);
  EXPECT_EQ(c.pixel(1, 1), kRed);

  c.clearPicture();
  EXPECT_EQ(c.pixel(5, 5), kBlack);  // the content stays until the next clear
  c.cls();
  EXPECT_EQ(count(c, kWhite), 80);
}

// A copy (a kept picture, a snapshot) shares the pixels of its source until one of the two draws:
// no memory while they are equal, and drawing on either never shows on the other.
TEST(Surface, CopiesSharePixelsUntilOneOfThemDraws) {
  const std::vector<std::pair<const char*, std::function<void(Surface&)>>> draws = {
      {"fillRect",
       [](Surface& s) {
         s.fillRect({1, 1, 3, 3}, kRed);
       }},
      {"setPixel", [](Surface& s) { s.setPixel(2, 2, kRed); }},
      {"line", [](Surface& s) { s.line(0, 0, 5, 5, kRed); }},
      {"floodFill", [](Surface& s) { s.floodFill(0, 0, kRed, kRed); }},
      {"bitBlt from itself", [](Surface& s) { s.bitBlt(2, 2, 3, 3, s, 0, 0, Rop::Xor); }},
      {"resize", [](Surface& s) { s.resize(9, 7, kRed); }},
  };
  for (const auto& [name, draw] : draws) {
    SCOPED_TRACE(name);
    for (bool onTheCopy : {true, false}) {
      Surface source(6, 6, kGrey);
      source.setPixel(0, 5, kBlack);
      Surface copy = source;
      EXPECT_EQ(copy.data(), source.data());
      const Surface before = source;
      Surface& drawn = onTheCopy ? copy : source;
      const Surface& kept = onTheCopy ? source : copy;
      draw(drawn);
      EXPECT_NE(drawn.data(), kept.data());
      EXPECT_EQ(count(kept, kGrey), 35);
      EXPECT_EQ(kept.pixel(0, 5), kBlack);
      EXPECT_GT(count(drawn, kRed) + (drawn.pixel(2, 2) != before.pixel(2, 2)), 0);
    }
  }
  // A surface of one colour holds no pixels until it is drawn on, and none again once filled whole;
  // what it shows is the same all along.
  Surface sheet(5, 4, kGrey);
  EXPECT_EQ(sheet.uniformColor(), kGrey);
  sheet.resize(8, 6, kGrey);
  EXPECT_EQ(sheet.uniformColor(), kGrey);
  sheet.resize(9, 7, kRed);  // grey kept at the top left, red around it
  EXPECT_FALSE(sheet.uniformColor());
  EXPECT_EQ(count(sheet, kGrey), 48);
  EXPECT_EQ(count(sheet, kRed), 63 - 48);
  const Region part(Rect{0, 0, 2, 2});
  sheet.selectClip(&part);
  sheet.fill(kBlack);  // clipped: not the whole surface
  EXPECT_FALSE(sheet.uniformColor());
  EXPECT_EQ(count(sheet, kBlack), 4);
  sheet.selectClip(nullptr);
  const Surface before = sheet;
  sheet.fill(kWhite);
  EXPECT_EQ(sheet.uniformColor(), kWhite);
  EXPECT_EQ(count(before, kBlack), 4);  // a copy taken before keeps its pixels
  EXPECT_EQ(count(sheet, kWhite), 63);
  EXPECT_FALSE(sheet.uniformColor());  // its rows were read
  Surface blank(3, 3, kGrey);
  blank.bitBlt(0, 0, 2, 2, before, 0, 0);
  EXPECT_EQ(count(blank, kBlack), 4);
  EXPECT_EQ(count(blank, kGrey), 5);

  // A box given another's kept picture: clearing either brings back that picture, whatever the
  // other has drawn since.
  Canvas origin(6, 6, kGrey);
  origin.setPixel(5, 5, kGrey);
  origin.keepAsPicture();
  Canvas model(3, 3, kWhite);
  model.setPicture(origin.picture());
  EXPECT_EQ(model.picture().data(), origin.data());
  origin.fill(kRed);
  model.cls();
  EXPECT_EQ(count(model, kGrey), 9);
  origin.cls();
  EXPECT_EQ(count(origin, kGrey), 36);
}

TEST(Canvas, ClosedFiguresAreFilledOnlyWhenTheFillIsSolid) {
  // The outline is black under both styles; the style decides just the interior. (10, 6) lies on
  // the box's right edge and (26, 20) on the circle's rim, 20 + 6.
  for (FillStyle style : {FillStyle::Transparent, FillStyle::Solid}) {
    Canvas c(30, 30, kWhite);
    c.fillStyle = style;
    c.fillColor = kRed;
    c.box(2, 2, 10, 10, kBlack);
    c.circle(20, 20, 6, kBlack);
    const Color inside = style == FillStyle::Solid ? kRed : kWhite;
    EXPECT_EQ(c.pixel(2, 2), kBlack);
    EXPECT_EQ(c.pixel(10, 6), kBlack);
    EXPECT_EQ(c.pixel(6, 6), inside);
    EXPECT_EQ(c.pixel(26, 20), kBlack);
    EXPECT_EQ(c.pixel(20, 20), inside);
    EXPECT_EQ(c.pixel(0, 0), kWhite);
  }
}

TEST(Canvas, InvertModeFilledBoxInvertsEachPixelOnce) {
  Canvas c(12, 12, kWhite);
  c.drawMode = DrawMode::Invert;
  c.fillStyle = FillStyle::Solid;
  c.box(2, 2, 9, 9, kRed);
  // Corners 2 to 9 inclusive give 8 × 8 = 64 pixels, turned from white to black whatever colour is
  // passed. If the outline were inverted again on top of the fill, its 28 rim pixels would return
  // to white and 36 would remain.
  EXPECT_EQ(count(c, kBlack), 64);
}

TEST(Canvas, FiguresLeaveTheCurrentPointAsAPictureBoxDoes) {
  Canvas c(20, 20);
  // A line moves the current point to its end, a pset to its pixel and a circle to its centre
  // rather than to a point on the rim.
  c.line(1, 2, 7, 9, kBlack);
  EXPECT_EQ(c.currentX, 7);
  EXPECT_EQ(c.currentY, 9);
  c.pset(3, 4, kBlack);
  EXPECT_EQ(c.currentX, 3);
  EXPECT_EQ(c.currentY, 4);
  c.circle(10, 11, 3, kBlack);
  EXPECT_EQ(c.currentX, 10);
  EXPECT_EQ(c.currentY, 11);
}

TEST(Canvas, PrintDrawsAtTheCurrentPointAndMovesToTheNextLine) {
  const BlockFont font;
  Canvas c(20, 20, kWhite);
  c.font = &font;
  c.foreColor = kRed;
  c.currentX = 3;
  c.currentY = 2;
  c.print("ab");
  EXPECT_EQ(c.currentX, 0);
  EXPECT_EQ(c.currentY, 7);
  // Two 4 × 5 blocks starting at (3, 2) span x 3 to 11 and y 2 to 7, right and bottom excluded,
  // which is 40 pixels. The next line starts at x 0, not at the old x 3, and at y 2 + 5 = 7.
  EXPECT_EQ(testutil::extent(c, kWhite), (Rect{3, 2, 11, 7}));
  EXPECT_EQ(count(c, kRed), 40);
  c.print("a");
  EXPECT_EQ(c.pixel(0, 7), kRed);
  EXPECT_EQ(c.currentY, 12);
  EXPECT_EQ(c.textWidth("abc"), 12);
  EXPECT_EQ(c.textHeight(), 5);

  // In invert mode the text inverts what it covers, even though the font only passes a colour.
  c.drawMode = DrawMode::Invert;
  // Printing over the first "ab" turns its 40 red pixels into red ^ white, so the 20 red pixels
  // left belong to the lone "a" on the second line.
  c.currentX = 3;
  c.currentY = 2;
  c.print("ab");
  EXPECT_EQ(count(c, kRed), 20);
  EXPECT_EQ(c.pixel(4, 3), kRed ^ kWhite);
  c.drawMode = DrawMode::Copy;
  c.fillBox(0, 0, 19, 19, kWhite);
  // The mask is one row of three bytes, 1 0 1: the zero leaves its pixel white and two black
  // pixels result.
  c.drawMask(0, 0, reinterpret_cast<const std::uint8_t*>("\1\0\1"), 3, 1, 3, kBlack);
  EXPECT_EQ(count(c, kBlack), 2);
}

TEST(Canvas, WithoutAFontPrintOnlyMovesOn) {
  Canvas c(10, 10, kWhite);
  // With no font set nothing is painted, yet the current x still returns to 0 as after any printed
  // line.
  c.currentX = 4;
  c.print("x");
  EXPECT_EQ(count(c, kWhite), 100);
  EXPECT_EQ(c.currentX, 0);
}

// A visible control repaints exactly what it is told: one rectangle per operation, already clipped.
TEST(Observer, OneClippedRectanglePerOperation) {
  const BlockFont font;
  const Surface src(30, 30, kRed);
  struct Case {
    const char* what;
    std::function<void(Canvas&)> op;
    Rect expected;  // empty: no report at all
  };
  // Expected rectangles exclude right and bottom and are cut to the 12 × 12 canvas. The short
  // source has 30 - 25 = 5 columns and 30 - 27 = 3 rows left, hence {0, 0, 5, 3}. The text would
  // reach x 2 + 3 × 4 = 14 but stops at 12, and its three masks must merge into one report.
  // Qualified Surface:: calls test the base drawing without the Canvas versions.
  const Case cases[] = {
      {"fillRect partly outside",
       [](Canvas& s) {
         s.fillRect({-5, -5, 3, 4}, kBlack);
       },
       {0, 0, 3, 4}},
      {"bitBlt partly outside", [&](Canvas& s) { s.bitBlt(8, 9, 10, 10, src, 0, 0); }, {8, 9, 12, 12}},
      {"bitBlt short source", [&](Canvas& s) { s.bitBlt(0, 0, 10, 10, src, 25, 27); }, {0, 0, 5, 3}},
      {"stretchBlt", [&](Canvas& s) { s.stretchBlt(1, 2, 6, 4, src, 0, 0, 3, 2); }, {1, 2, 7, 6}},
      {"pixel", [](Canvas& s) { s.setPixel(3, 4, kBlack); }, {3, 4, 4, 5}},
      {"line", [](Canvas& s) { s.Surface::line(1, 1, 5, 1, kBlack); }, {1, 1, 5, 2}},
      {"box", [](Canvas& s) { s.Surface::box(2, 2, 6, 5, kBlack); }, {2, 2, 7, 6}},
      {"filled ellipse", [](Canvas& s) { s.ellipse(6, 6, 3, 1.0, kBlack, true, kRed); }, {3, 3, 10, 10}},
      {"arc", [](Canvas& s) { s.Surface::arc(6, 6, 3, 0, 90, 1.0, kBlack); }, {6, 3, 10, 7}},
      {"flood fill", [](Canvas& s) { s.floodFillSurface(5, 5, kWhite, kRed); }, {0, 0, 12, 12}},
      {"text of several masks", [&](Canvas& s) { s.drawText(2, 3, "abc", font, kBlack); }, {2, 3, 12, 8}},
      {"cls with picture", [&](Canvas& s) { s.setPicture(src); }, {0, 0, 12, 12}},
      {"solid box",
       [](Canvas& s) {
         // Fill and outline together must still yield a single report.
         s.fillStyle = FillStyle::Solid;
         s.box(1, 1, 4, 4, kBlack);
       },
       {1, 1, 5, 5}},
      {"resize", [](Canvas& s) { s.resize(14, 10); }, {0, 0, 14, 10}},
      {"assignment", [](Canvas& s) { static_cast<Surface&>(s) = Surface(5, 5, kRed); }, {0, 0, 5, 5}},
      {"wholly outside",
       [](Canvas& s) {
         s.fillRect({20, 20, 30, 30}, kBlack);
       },
       {}},
      {"line of no pixels", [](Canvas& s) { s.Surface::line(3, 3, 3, 3, kBlack); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas s(12, 12, kWhite);
    Recorder rec;
    // The observer is attached after construction, so the initial white fill cannot appear among
    // the recorded rectangles.
    s.setObserver(&rec);
    c.op(s);
    if (c.expected.empty()) {
      EXPECT_TRUE(rec.rects.empty());
    } else {
      // Must stay an ASSERT: with no report recorded, reading rects[0] below would be out of
      // bounds.
      ASSERT_EQ(rec.rects.size(), 1u);
      EXPECT_EQ(rec.rects[0], c.expected);
    }
    // The observer belongs to the surface object, not to its content: assigning another surface
    // replaces size and pixels but must leave it attached.
    EXPECT_EQ(s.observer(), &rec);
  }
}

TEST(Observer, ReportsOnlyWhatTheClipLetsThrough) {
  Surface s(20, 20, kWhite);
  Recorder rec;
  s.setObserver(&rec);
  const Region clip(Rect{4, 5, 9, 11});
  s.selectClip(&clip);
  // The fill covers the whole surface, yet the report is the clip's rectangle, since nothing
  // outside it changed.
  s.fill(kBlack);
  s.setPixel(0, 0, kBlack);  // clipped away: no report
  ASSERT_EQ(rec.rects.size(), 1u);
  EXPECT_EQ(rec.rects[0], (Rect{4, 5, 9, 11}));
}

}  // namespace
}  // namespace vx
