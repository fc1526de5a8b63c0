// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale at which the game's largest window fits the free area of the screen.
#include <gtest/gtest.h>

#include <optional>

#include "platform/controls/ScaleToFit.h"

namespace {

struct Case {
  const char* what;
  QSizeF free;  // logical pixels at the scale in force
  double now;   // QT_SCALE_FACTOR in force
  std::optional<double> want;
};

TEST(ScaleToFit, TakesTheLargestScaleAtWhichTheWindowFits) {
  const QSize largest(640, 480);
  const Case cases[] = {
      {"QT_FONT_DPI=192 on 1024 x 768: 2 becomes 1.6", {512, 384}, 1, 0.8},
      {"QT_SCALE_FACTOR=3 on 1024 x 768: 1.6", {1024.0 / 3, 256}, 3, 1.6},
      {"a panel of 48 takes the height: 720 / 480", {512, 360}, 1, 0.75},
      {"QT_SCALE_FACTOR=1.5 fits as it is", {1024 / 1.5, 512}, 1.5, std::nullopt},
      {"exactly the window's size", {640, 480}, 1, std::nullopt},
      {"a large screen at 2 keeps 2", {1920, 1080}, 1, std::nullopt},
      {"no screen to measure", {0, 0}, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> got = vx::ScaleFactorToFit(c.free, largest, c.now);
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (!got) continue;
    EXPECT_NEAR(*got, *c.want, 1e-9);
    // At the new scale the free area, in logical pixels, has grown to hold the window.
    const double grows = c.now / *got;
    EXPECT_LE(largest.width(), c.free.width() * grows + 1e-6);
    EXPECT_LE(largest.height(), c.free.height() * grows + 1e-6);
  }
}

}  // namespace
