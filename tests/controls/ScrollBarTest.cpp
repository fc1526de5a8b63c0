// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Scroll bars: Change on every change of the value, from code or from the player, and none for no change.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "platform/controls/Controls.h"

using namespace vx;

namespace {

class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar.setMin(0);
    bar.setMax(500);
    bar.setSmallChange(10);
    bar.setLargeChange(100);
    bar.setSize(200, 16);
    bar.Change = [this] { values.push_back(bar.value()); };
  }
  ScrollBar bar{Qt::Horizontal};
  std::vector<int> values;
};

TEST_F(ScrollBarTest, ChangeRunsWhenTheValueIsSetFromCodeAndNotForTheSameValue) {
  bar.setValue(120);
  bar.setValue(120);
  bar.setValue(0);
  EXPECT_EQ(values, (std::vector<int>{120, 0}));
}

TEST_F(ScrollBarTest, ValuesOutsideTheRangeAreHeldAtItsEnds) {
  bar.setValue(900);
  bar.setValue(-5);
  EXPECT_EQ(values, (std::vector<int>{500, 0}));
  bar.setValue(300);
  bar.setMax(200);  // a shrinking range pulls the value in, and that is a change too
  EXPECT_EQ(bar.value(), 200);
  EXPECT_EQ(values.back(), 200);
}

TEST_F(ScrollBarTest, SmallAndLargeChangesStepTheValue) {
  bar.setValue(200);
  values.clear();
  bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  bar.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(values, (std::vector<int>{210, 110}));
}

TEST_F(ScrollBarTest, DraggingTheThumbChangesTheValueOnlyOnRelease) {
  QScrollBar* q = bar.bar();
  q->setSliderDown(true);
  q->setSliderPosition(250);
  q->setSliderPosition(260);
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(bar.value(), 0);
  q->setSliderDown(false);
  EXPECT_EQ(values, (std::vector<int>{260}));
  EXPECT_EQ(bar.value(), 260);
}

}  // namespace
