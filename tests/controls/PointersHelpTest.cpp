// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pointers by kind and from the resources, the screen pointer, the F1 topic and timers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "platform/controls/Controls.h"
#include "tests/controls/Input.h"

using namespace vx;

namespace {

// Checks pointer shapes, the F1 help topic and timers through the state Qt itself reports and
// through handlers that record their calls. The screen pointer and the help handler belong to the
// whole process, not to one window, so the tests that set them put them back before they end. Keys
// are sent straight to a widget, and the topic that arrives shows which part was asked for it.
TEST(PointerTest, KindsGiveThePlatformShapesAndTheDefaultInheritsTheParents) {
  struct Case {
    int kind;
    Qt::CursorShape shape;
  };
  const Case cases[] = {{kPointerArrow, Qt::ArrowCursor},
                        {kPointerHourglass, Qt::WaitCursor},
                        {kPointerNoDrop, Qt::ForbiddenCursor},
                        {kPointerMove, Qt::SizeAllCursor}};
  QWidget parent;
  // A shape that none of the cases uses, so the last check can only pass if the box really takes
  // it from its parent.
  parent.setCursor(Qt::PointingHandCursor);
  auto* box = new PictureBox(&parent);
  for (const Case& c : cases) {
    box->setPointer(c.kind);
    EXPECT_EQ(box->pointer(), c.kind);
    EXPECT_EQ(box->cursor().shape(), c.shape) << "kind " << c.kind;
  }
  // The default is no shape of its own: the box's cursor must be unset, not set to an arrow, or
  // the parent's would no longer show through.
  box->setPointer(kPointerDefault);
  EXPECT_FALSE(box->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
}

TEST(PointerTest, AMissingCursorResourceLeavesThePointerAsItWas) {
  PictureBox box;
  box.setPointer(kPointerNoDrop);
  // Neither the kind nor the shape may change when the name is not found; the list below, which
  // had no pointer set, stays at the default.
  box.setCustomPointer("NoExisteEsteCursor");
  EXPECT_EQ(box.pointer(), kPointerNoDrop);
  EXPECT_EQ(box.cursor().shape(), Qt::ForbiddenCursor);
  ListBox list;
  list.setCustomPointer("NoExisteEsteCursor");
  EXPECT_EQ(list.pointer(), kPointerDefault);
}

TEST(PointerTest, CustomCursorsComeFromTheResourcesByLowerCaseName) {
  if (!QFile::exists(":/cursors/manoindice.png")) GTEST_SKIP() << "the hand cursors are not built in yet";
  PictureBox box;
  box.setCustomPointer("ManoIndice");
  EXPECT_EQ(box.pointer(), kPointerCustom);
  EXPECT_EQ(box.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(box.cursor().hotSpot(), QPoint(12, 1));
  box.setPointer(kPointerCustom);  // keeps the image
  EXPECT_EQ(box.cursor().shape(), Qt::BitmapCursor);
}

TEST(PointerTest, TheScreenPointerOverridesEveryWindowUntilResetToDefault) {
  SetScreenPointer(kPointerHourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Qt keeps override cursors on a stack. The second pointer has to replace the first, because
  // otherwise the single reset below would bring the hourglass back instead of leaving no
  // override.
  SetScreenPointer(kPointerNoDrop);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
  EXPECT_EQ(ScreenPointer(), kPointerNoDrop);
  SetScreenPointer(kPointerDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(ScreenPointer(), kPointerDefault);
}

TEST(HelpTest, F1AsksForTheTopicOfTheFocusedPartOrOfItsNearestContainer) {
  Form window;
  window.setSize(300, 200);
  SetHelpTopic(window, 1120);
  auto* bar = new PictureBox(&window);
  SetHelpTopic(*bar, 1210);
  auto* button = new PictureBox(bar);
  auto* other = new PictureBox(&window);
  ASSERT_TRUE(vxtest::ShowExposed(window));
  std::vector<int> topics;
  SetHelpHandler([&](int topic) { topics.push_back(topic); });
  int keys = 0;
  button->KeyDown = [&](int, int) { ++keys; };
  // The button has no topic and gets 1210 from the bar, the bar has its own, and `other` falls
  // through to the window's 1120.
  for (PictureBox* part : {button, bar, other}) {
    SetFocusTo(*part);
    vxtest::Key(*part, Qt::Key_F1);
  }
  // The handler refers to the local `topics`, so it must be gone before the test returns.
  SetHelpHandler(nullptr);
  EXPECT_EQ(topics, (std::vector<int>{1210, 1210, 1120}));
  EXPECT_EQ(keys, 0) << "F1 is taken for help before the control sees it";
  EXPECT_EQ(HelpTopicFor(nullptr), 0);
}

// A popup dialog (as the dialogs are under Wayland) has the keys while the focus stays in the window
// beneath: F1 asks for the dialog's topic.
TEST(HelpTest, F1InAPopupAsksForThePopupsTopic) {
  Form window;
  window.setSize(300, 200);
  auto* bar = new PictureBox(&window);
  SetHelpTopic(*bar, 1210);
  ASSERT_TRUE(vxtest::ShowExposed(window));
  SetFocusTo(*bar);
  QWidget dialog(&window, Qt::Popup);
  SetHelpTopic(dialog, 1230);
  dialog.resize(100, 50);
  dialog.show();
  // Without an active popup the key sent to the bar would rightly give 1210, and the test would
  // say nothing about popups.
  ASSERT_EQ(QApplication::activePopupWidget(), &dialog);
  std::vector<int> topics;
  SetHelpHandler([&](int topic) { topics.push_back(topic); });
  vxtest::Key(*bar, Qt::Key_F1);
  // Inside the popup the nearest topic still wins: the field's 1602, not the dialog's 1230.
  auto* field = new PictureBox(&dialog);
  SetHelpTopic(*field, 1602);
  field->setFocusPolicy(Qt::StrongFocus);
  field->show();
  field->setFocus();
  vxtest::Key(*field, Qt::Key_F1);
  SetHelpHandler(nullptr);
  EXPECT_EQ(topics, (std::vector<int>{1230, 1602}));
}

TEST(TimerTest, TicksRunWhileEnabledAndTheirDrawingIsFlushed) {
  Form form;
  form.setSize(50, 50);
  auto* box = new PictureBox(&form);
  box->setSize(50, 50);
  ASSERT_TRUE(vxtest::ShowExposed(form));
  Timer timer;
  QEventLoop loop;
  int ticks = 0;
  bool flushedBetweenTicks = true;
  timer.Tick = [&] {
    // Each tick looks for what the tick before it drew; anything still pending means that drawing
    // was not flushed when the handler returned.
    if (!box->pendingDrawing().isEmpty()) flushedBetweenTicks = false;
    box->canvas().fillRect({0, 0, 5, 5}, 0x0000FF);
    if (++ticks == 3) {
      timer.setEnabled(false);
      loop.quit();
    }
  };
  // No call enables the timer: giving it an interval must be enough to start the ticks.
  timer.setInterval(1);
  // Ends the loop after five seconds if the ticks fail to come, so the test fails on the count
  // instead of hanging.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
  guard.start(5000);
  loop.exec();
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(flushedBetweenTicks);
  // The third tick has no successor to check its drawing, so that is done here.
  EXPECT_TRUE(box->pendingDrawing().isEmpty());
  EXPECT_FALSE(timer.enabled());
}

}  // namespace
