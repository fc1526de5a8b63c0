// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notebook artwork: the geometry the window's widening, click areas and value rows rely on.
#include <gtest/gtest.h>

#include "platform/media/Resources.h"

namespace {

constexpr vx::Color kGranate = 0x000080;
// Tab colours, 0xBBGGRR: magenta, yellow, green, cyan.
constexpr vx::Color kColores[4] = {0xFF00FF, 0x00FFFF, 0x00FF00, 0xFFFF00};
constexpr int kBandas[4][2] = {{30, 96}, {102, 168}, {174, 240}, {246, 312}};

class ArteHistoric : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vx::LoadImageResource("Historic", dibujo));
    ASSERT_TRUE(vx::LoadImageResource("HistoricParche", parche));
  }
  int Cuenta(const vx::Surface& s, int x1, int y1, int x2, int y2, vx::Color c) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += s.pixel(x, y) == c;
    return n;
  }
  vx::Surface dibujo, parche;
};

TEST_F(ArteHistoric, Sizes) {
  EXPECT_EQ(dibujo.width(), 275);
  EXPECT_EQ(dibujo.height(), 344);
  EXPECT_EQ(parche.width(), 124);
  EXPECT_EQ(parche.height(), 298);
}

// Columns 3..28 and 246..271 (512..537 once widened) hold the four tabs in their bands and colours,
// with maroon between the bands and outside the columns.
TEST_F(ArteHistoric, TabsInTheirBandsAndColours) {
  for (int columna : {3, 246}) {
    for (int s = 0; s < 4; ++s) {
      const int area = 26 * (kBandas[s][1] - kBandas[s][0] + 1);
      EXPECT_GT(Cuenta(dibujo, columna, kBandas[s][0], columna + 25, kBandas[s][1], kColores[s]), area / 2)
          << "tab " << s + 1 << " at x " << columna;
      // Only the cut outer corners show the maroon; the side along the page is tab from end to end.
      EXPECT_LE(Cuenta(dibujo, columna, kBandas[s][0], columna + 25, kBandas[s][1], kGranate), 24)
          << "tab " << s + 1 << " at x " << columna << " has gaps";
      const int junto = columna == 3 ? 28 : 246;
      EXPECT_EQ(Cuenta(dibujo, junto, kBandas[s][0], junto, kBandas[s][1], kGranate), 0)
          << "tab " << s + 1 << " at x " << columna << " leaves its page side open";
    }
    for (int s = 0; s + 1 < 4; ++s)
      EXPECT_EQ(Cuenta(dibujo, columna, kBandas[s][1] + 1, columna + 25, kBandas[s + 1][0] - 1, kGranate),
                26 * (kBandas[s + 1][0] - kBandas[s][1] - 1));
  }
  EXPECT_EQ(Cuenta(dibujo, 0, 0, 2, 343, kGranate), 3 * 344);
  EXPECT_EQ(Cuenta(dibujo, 272, 0, 274, 343, kGranate), 3 * 344);
}

// The columns the widening repeats are plain page over the rows the window prints on.
TEST_F(ArteHistoric, RepeatedColumnsArePlainPage) {
  EXPECT_EQ(Cuenta(dibujo, 56, 12, 56, 334, vx::kWhite), 334 - 12 + 1);
  EXPECT_EQ(Cuenta(dibujo, 220, 12, 220, 334, vx::kWhite), 334 - 12 + 1);
}

// The exit icon (with green) lies inside x 4..26, y 5..27; the folded corners fill their areas.
TEST_F(ArteHistoric, ExitIconAndCornersInTheirAreas) {
  int verde = 0;
  for (int y = 5; y <= 27; ++y)
    for (int x = 4; x <= 26; ++x) {
      const vx::Color c = dibujo.pixel(x, y);
      verde += (c & 0xFF) < 0x40 && ((c >> 8) & 0xFF) > 0x90 && (c >> 16) < 0x40;
    }
  EXPECT_GT(verde, 30);
  EXPECT_EQ(Cuenta(dibujo, 0, 0, 28, 4, kGranate), 29 * 5);
  EXPECT_EQ(Cuenta(dibujo, 0, 28, 28, 29, kGranate), 29 * 2);
  // Each corner is drawn over its area: at least a third of it is not plain page.
  for (int x1 : {30, 221}) {
    const int area = 24 * 17;
    EXPECT_LT(Cuenta(dibujo, x1, 318, x1 + 23, 334, vx::kWhite), area * 2 / 3) << "corner at x " << x1;
  }
}

// Printed labels: the current-puzzle page's rows in columns 96..219 (291..414 once widened), the
// record rows on the label image; each row has ink and nothing reaches the value columns.
TEST_F(ArteHistoric, LabelsOnTheirRows) {
  const int actual[] = {42, 63, 84, 106, 127, 148, 169, 190, 212, 233, 254, 275, 295};
  auto tinta = [](const vx::Surface& s, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += s.pixel(x, y) != vx::kWhite;
    return n;
  };
  for (int y : actual) EXPECT_GT(tinta(dibujo, 96, y, 219, y + 10), 20) << "label at y " << y;
  EXPECT_EQ(tinta(dibujo, 221, 16, 244, 310), 0);  // the right page's end stays clear for the values
  const int ficha[] = {17, 37, 57, 77, 97, 118, 138, 158, 178, 198, 219, 239, 259, 279, 299};
  for (int y : ficha) EXPECT_GT(tinta(parche, 0, y - 14, 123, y - 14 + 10), 15) << "label at y " << y;
}

}  // namespace
