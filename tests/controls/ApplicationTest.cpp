// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dispatch depth: 1 for an event the loop delivers, more for events let run inside its handler.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/controls/Application.h"

TEST(Application, DispatchDepthTellsTheLoopsOwnEventsFromNestedOnes) {
  ASSERT_NE(dynamic_cast<vx::Application*>(QCoreApplication::instance()), nullptr);
  EXPECT_EQ(vx::EventDepth(), 0);
  int exterior = -1, interior = -1;
  QTimer::singleShot(0, [&] {
    exterior = vx::EventDepth();
    QTimer::singleShot(0, [&] { interior = vx::EventDepth(); });
    // A handler that lets pending events run, as a sound or an animation step does.
    while (interior < 0) QCoreApplication::processEvents();
    QCoreApplication::quit();
  });
  QCoreApplication::exec();
  EXPECT_EQ(exterior, 1);
  EXPECT_GT(interior, 1);
  EXPECT_EQ(vx::EventDepth(), 0);
}
