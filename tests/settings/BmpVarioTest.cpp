// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The strip of small images of the settings dialog: its size and the places the panels copy from.
#include <gtest/gtest.h>

#include "platform/media/Resources.h"
#include "settings/Aspecto.h"

namespace {

class BmpVarioTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(vx::LoadImageResource("BmpVario", tira)); }
  int Cuenta(int x0, int w, int h, vx::Color c) const {
    int n = 0;
    for (int y = 1; y < 1 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += tira.pixel(x, y) == c;
    return n;
  }
  vx::Surface tira;
};

TEST_F(BmpVarioTest, SizeAndTheLightGreyRowsAroundTheImages) {
  ASSERT_EQ(tira.width(), kAnchoBmpVario);
  ASSERT_EQ(tira.height(), kAltoBmpVario);
  for (int x = 0; x < tira.width(); ++x) {
    ASSERT_EQ(tira.pixel(x, 0), vx::kFaceGrey) << x;
    ASSERT_EQ(tira.pixel(x, 23), vx::kFaceGrey) << x;
  }
  EXPECT_EQ(FormaX(5) + kAnchoForma + 1, kFlechaArribaX);
  EXPECT_EQ(kFlechaAbajoPulsadaX + kAnchoFlecha + 1, kSelectorX);
  EXPECT_EQ(kSelectorPulsadoX + kAnchoSelector + 1, kAnchoBmpVario);
}

TEST_F(BmpVarioTest, ShapeIconsAreDrawnOnTheButtonsYellow) {
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(tira.pixel(FormaX(i), 1), kAmarillo) << "shape " << i;
    EXPECT_EQ(tira.pixel(FormaX(i) + kAnchoForma - 1, kAltoForma), kAmarillo) << "shape " << i;
    EXPECT_GT(Cuenta(FormaX(i), kAnchoForma, kAltoForma, vx::kBlack), 30)
        << "shape " << i << " has an outline";
  }
}

// Only light grey is ignored by a press: the corners of the arrows are, their faces are not.
TEST_F(BmpVarioTest, ArrowsReactOnTheirFaceAndNotOnTheirCorners) {
  for (int x : {kFlechaArribaX, kFlechaAbajoX, kFlechaArribaPulsadaX, kFlechaAbajoPulsadaX}) {
    EXPECT_EQ(tira.pixel(x, 1), vx::kFaceGrey) << x;
    EXPECT_EQ(tira.pixel(x + kAnchoFlecha - 1, kAltoFlecha), vx::kFaceGrey) << x;
    EXPECT_EQ(Cuenta(x, kAnchoFlecha, kAltoFlecha, vx::kFaceGrey), 4) << x;
    EXPECT_GT(Cuenta(x, kAnchoFlecha, kAltoFlecha, vx::kBlack), 20) << x << " has its arrow";
  }
  // Released buttons are lit at the top, pressed ones are sunken there.
  EXPECT_EQ(tira.pixel(kFlechaArribaX + 5, 1), vx::kWhite);
  EXPECT_EQ(tira.pixel(kFlechaArribaPulsadaX + 5, 1), vx::kBlack);
  for (int x : {kSelectorX, kSelectorPulsadoX})
    EXPECT_EQ(Cuenta(x, kAnchoSelector, kAltoSelector, vx::kFaceGrey), 4) << x;
  EXPECT_NE(tira.pixel(kSelectorX + 14, 11), tira.pixel(kSelectorPulsadoX + 15, 12));
}

}  // namespace
