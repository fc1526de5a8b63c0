// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture boxes: mouse events in the box's own pixels, capture, and drawing reaching the screen.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "platform/controls/Controls.h"
#include "tests/controls/Input.h"
#include "tests/controls/ScreenGrab.h"

using namespace vx;
using vxtest::OnScreen;
using vxtest::PixelAt;
using vxtest::Press;
using vxtest::Release;

namespace {

constexpr Color kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kGrey = kFaceGrey;

struct MouseCall {
  char kind;  // 'd' down, 'm' move, 'u' up
  int button, shift, x, y;
  bool operator==(const MouseCall&) const = default;
};

void PrintTo(const MouseCall& c, std::ostream* os) {
  *os << c.kind << "(" << c.button << "," << c.shift << "," << c.x << "," << c.y << ")";
}

// A shown window holding one picture box that records its mouse calls.
class PictureBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.setSize(400, 300);
    form.moveTo(0, 0);
    box = new PictureBox(&form);
    box->moveTo(50, 40);
    box->setSize(200, 150);
    box->canvas().backColor = kGrey;
    box->canvas().cls();
    box->MouseDown = [this](int b, int s, int x, int y) { calls.push_back({'d', b, s, x, y}); };
    box->MouseMove = [this](int b, int s, int x, int y) { calls.push_back({'m', b, s, x, y}); };
    box->MouseUp = [this](int b, int s, int x, int y) { calls.push_back({'u', b, s, x, y}); };
    ASSERT_TRUE(vxtest::ShowExposed(form));
    calls.clear();
  }

  Form form;
  PictureBox* box = nullptr;
  std::vector<MouseCall> calls;
};

TEST_F(PictureBoxTest, ButtonsAndShiftMaskReachTheHandlersInTheBoxsPixels) {
  struct Case {
    Qt::MouseButton qtButton;
    Qt::KeyboardModifiers modifiers;
    int button, shift;
  };
  const Case cases[] = {
      {Qt::LeftButton, Qt::NoModifier, kLeftButton, 0},
      {Qt::RightButton, Qt::ShiftModifier, kRightButton, kShift},
      {Qt::MiddleButton, Qt::ControlModifier, kMiddleButton, kCtrl},
      {Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier, kLeftButton, kShift | kAlt},
      {Qt::RightButton, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, kRightButton,
       kShift | kCtrl | kAlt},
  };
  for (const Case& c : cases) {
    calls.clear();
    // Window pixel (60, 55) is box pixel (10, 15).
    Press(form, c.qtButton, c.modifiers, QPoint(60, 55));
    Release(form, c.qtButton, c.modifiers, QPoint(60, 55));
    const std::vector<MouseCall> expected = {{'d', c.button, c.shift, 10, 15},
                                             {'u', c.button, c.shift, 10, 15}};
    EXPECT_EQ(calls, expected) << "button " << c.button << " shift " << c.shift;
  }
}

TEST_F(PictureBoxTest, TheBoxKeepsThePointerFromPressToReleaseEvenOutsideIt) {
  Press(form, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
  vxtest::Move(form, Qt::LeftButton, QPoint(20, 10));    // left of and above the box
  vxtest::Move(form, Qt::LeftButton, QPoint(380, 280));  // right of and below it
  Release(form, Qt::LeftButton, Qt::NoModifier, QPoint(380, 280));
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls.front(), (MouseCall{'d', kLeftButton, 0, 10, 10}));
  EXPECT_EQ(calls[calls.size() - 3], (MouseCall{'m', kLeftButton, 0, -30, -30}));
  EXPECT_EQ(calls[calls.size() - 2], (MouseCall{'m', kLeftButton, 0, 330, 240}));
  EXPECT_EQ(calls.back(), (MouseCall{'u', kLeftButton, 0, 330, 240}));
}

TEST_F(PictureBoxTest, MovesWithoutAButtonHeldAreReportedToo) {
  vxtest::Move(form, Qt::NoButton, QPoint(100, 100));
  vxtest::Move(form, Qt::NoButton, QPoint(101, 102));
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), (MouseCall{'m', 0, 0, 51, 62}));
}

TEST_F(PictureBoxTest, ABorderedBoxReportsPositionsInsideItsBorder) {
  box->setBorder(PictureBox::Border::Sunken);
  EXPECT_EQ(box->canvas().width(), 196);
  EXPECT_EQ(box->canvas().height(), 146);
  Press(form, Qt::LeftButton, Qt::NoModifier, QPoint(52, 42));
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), (MouseCall{'d', kLeftButton, 0, 0, 0}));
  Release(form, Qt::LeftButton, Qt::NoModifier, QPoint(52, 42));
}

TEST_F(PictureBoxTest, AChildLargerThanItsParentAtNegativeCoordinatesGetsItsOwnPixels) {
  // The work area scrolled: a 600 × 400 child placed at (-100, -50) inside the 200 × 150 box.
  auto* work = new PictureBox(box);
  work->setSize(600, 400);
  work->moveTo(-100, -50);
  work->show();
  std::vector<MouseCall> workCalls;
  work->MouseDown = [&](int b, int s, int x, int y) { workCalls.push_back({'d', b, s, x, y}); };
  work->MouseUp = [&](int b, int s, int x, int y) { workCalls.push_back({'u', b, s, x, y}); };
  Press(form, Qt::RightButton, Qt::NoModifier, QPoint(50 + 30, 40 + 20));
  Release(form, Qt::RightButton, Qt::NoModifier, QPoint(50 + 30, 40 + 20));
  const std::vector<MouseCall> expected = {{'d', kRightButton, 0, 130, 70}, {'u', kRightButton, 0, 130, 70}};
  EXPECT_EQ(workCalls, expected);
  EXPECT_TRUE(calls.empty()) << "the parent box is covered by its child";
}

TEST_F(PictureBoxTest, DrawingReachesTheScreenAtAFlushWithoutTheEventLoop) {
  box->canvas().fillRect({10, 20, 40, 50}, kRed);
  EXPECT_EQ(box->pendingDrawing(), QRegion(10, 20, 30, 30));
  EXPECT_EQ(PixelAt(OnScreen(form), 50 + 15, 40 + 25), kGrey) << "nothing is shown before the flush";
  FlushDrawing();
  EXPECT_TRUE(box->pendingDrawing().isEmpty());
  const QImage screen = OnScreen(form);
  EXPECT_EQ(PixelAt(screen, 50 + 10, 40 + 20), kRed);
  EXPECT_EQ(PixelAt(screen, 50 + 39, 40 + 49), kRed);
  EXPECT_EQ(PixelAt(screen, 50 + 40, 40 + 49), kGrey);
  EXPECT_EQ(PixelAt(screen, 50 + 9, 40 + 20), kGrey);
}

TEST_F(PictureBoxTest, AFlushRepaintsOnlyTheTouchedRectangles) {
  // Pixels written behind the box's back (no drawing operation) must not be painted by a flush.
  for (int y = 0; y < box->canvas().height(); ++y)
    for (int x = 0; x < box->canvas().width(); ++x) box->canvas().row(y)[x] = Surface::kOpaque | kGreen;
  box->canvas().fillRect({100, 100, 110, 105}, kBlue);
  box->canvas().fillRect({0, 0, 5, 5}, kRed);
  FlushDrawing();
  const QImage screen = OnScreen(form);
  EXPECT_EQ(PixelAt(screen, 50 + 100, 40 + 100), kBlue);
  EXPECT_EQ(PixelAt(screen, 50 + 0, 40 + 0), kRed);
  EXPECT_EQ(PixelAt(screen, 50 + 50, 40 + 50), kGrey);
  EXPECT_EQ(PixelAt(screen, 50 + 110, 40 + 100), kGrey);
  // refresh() puts the whole box on the screen.
  box->refresh();
  EXPECT_EQ(PixelAt(OnScreen(form), 50 + 50, 40 + 50), kGreen);
}

// Adds up the area of every paint a widget receives.
class PaintedArea : public QObject {
 public:
  explicit PaintedArea(QWidget& w) { w.installEventFilter(this); }
  long long area = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) area += 1LL * r.width() * r.height();
    return false;
  }
};

TEST_F(PictureBoxTest, ScrollingAChildLargerThanItsParentRepaintsOnlyTheUncoveredStrip) {
  // The work area in its view: each column of the child has its own colour.
  auto* work = new PictureBox(box);
  work->setSize(600, 400);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x)
      work->canvas().row(y)[x] = Surface::kOpaque | static_cast<Color>(x * 0x10101 / 3);
  work->show();
  work->refresh();
  PaintedArea painted(*work);
  const struct {
    int left, top;
    long long strip;  // pixels newly in view
  } steps[] = {{-10, 0, 10 * 150}, {-10, -7, 200 * 7}, {-3, -7, 7 * 150}, {-3, -7, 0}};
  for (const auto& step : steps) {
    painted.area = 0;
    work->moveTo(step.left, step.top);
    FlushDrawing();
    EXPECT_EQ(painted.area, step.strip) << step.left << "," << step.top;
    const QImage screen = OnScreen(form);
    for (const int x : {0, 100, 199})
      for (const int y : {0, 149})
        EXPECT_EQ(PixelAt(screen, 50 + x, 40 + y), work->canvas().pixel(x - step.left, y - step.top))
            << "view pixel " << x << "," << y << " after moving to " << step.left << "," << step.top;
  }
}

TEST_F(PictureBoxTest, DoEventsFlushesBeforeItRunsPendingEvents) {
  bool ran = false;
  Color seen = kNoColor;
  QTimer::singleShot(0, &form, [&] {
    ran = true;
    seen = PixelAt(OnScreen(form), 50 + 1, 40 + 1);
  });
  box->canvas().fillRect({0, 0, 3, 3}, kBlue);
  DoEvents();
  EXPECT_TRUE(ran);
  EXPECT_EQ(seen, kBlue);
}

TEST_F(PictureBoxTest, WhatAHandlerDrawsIsOnTheScreenWhenItReturns) {
  box->MouseDown = [this](int, int, int x, int y) { box->canvas().fillRect({x, y, x + 4, y + 4}, kRed); };
  Press(form, Qt::LeftButton, Qt::NoModifier, QPoint(50 + 70, 40 + 80));
  EXPECT_TRUE(box->pendingDrawing().isEmpty());
  EXPECT_EQ(PixelAt(OnScreen(form), 50 + 72, 40 + 82), kRed);
  Release(form, Qt::LeftButton, Qt::NoModifier, QPoint(50 + 70, 40 + 80));
}

TEST_F(PictureBoxTest, HiddenBoxesAndBoxesOfUnshownWindowsDoNotPaint) {
  int paints = 0;
  box->Paint = [&] { ++paints; };
  box->hide();
  box->canvas().fillRect({0, 0, 200, 150}, kRed);
  EXPECT_TRUE(box->pendingDrawing().isEmpty());
  FlushDrawing();

  Form unshown;
  auto* offscreen = new PictureBox(&unshown);
  offscreen->setSize(100, 100);
  offscreen->Paint = [&] { ++paints; };
  offscreen->canvas().fillRect({0, 0, 100, 100}, kBlue);
  EXPECT_TRUE(offscreen->pendingDrawing().isEmpty());
  FlushDrawing();
  EXPECT_EQ(paints, 0);

  // Shown again, the box appears with what was drawn while it was hidden.
  box->show();
  FlushDrawing();
  EXPECT_EQ(PixelAt(OnScreen(form), 50 + 100, 40 + 100), kRed);
}

TEST_F(PictureBoxTest, KeysReachTheBoxWithTheFocusAndOtherwiseTheForm) {
  std::vector<int> boxKeys, formKeys;
  box->KeyPress = [&](int k) { boxKeys.push_back(k); };
  form.KeyPress = [&](int k) { formKeys.push_back(k); };
  vxtest::Key(*box, Qt::Key_A, Qt::NoModifier, "a");
  vxtest::Key(*box, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  box->KeyPress = nullptr;
  vxtest::Key(*box, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(boxKeys, (std::vector<int>{'a', 27}));
  EXPECT_EQ(formKeys, (std::vector<int>{13}));
}

}  // namespace

TEST_F(PictureBoxTest, AViewWithABarOverItShiftsInPlaceAndKeepsTheBarWhole) {
  // The game's layout: the work area in a view, a button bar over the view's right edge.
  auto* view = new Viewport(&form, kGrey);
  view->moveTo(50, 40);
  view->setSize(200, 150);
  auto* work = new PictureBox(view);
  work->setSize(600, 400);
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x)
      work->canvas().row(y)[x] = Surface::kOpaque | static_cast<Color>(x * 0x10101 / 3 + y * 0x100 / 2);
  auto* bar = new PictureBox(&form);
  bar->moveTo(50 + 170, 40);
  bar->setSize(30, 100);
  bar->canvas().backColor = kRed;
  bar->canvas().cls();
  // A button on the bar, at its top edge and under the strips the shifts bring in.
  auto* button = new PictureBox(bar);
  button->moveTo(5, 0);
  button->setSize(20, 12);
  button->canvas().backColor = kBlue;
  button->canvas().cls();
  // The chronometer beside the bar, over the view's top edge too.
  auto* clock = new PictureBox(&form);
  clock->moveTo(50 + 140, 40);
  clock->setSize(30, 16);
  clock->canvas().backColor = kGreen;
  clock->canvas().cls();
  view->show();
  work->show();
  for (PictureBox* b : {bar, button, clock}) {
    b->show();
    b->refresh();
  }
  work->refresh();
  PaintedArea painted(*work), barPainted(*bar);
  const QPoint steps[] = {{-10, 0}, {-10, -7}, {-3, -20}, {0, 0}, {-60, -40}};
  QPoint from(0, 0);
  for (const QPoint& step : steps) {
    painted.area = barPainted.area = 0;
    const int dx = std::abs(step.x() - from.x()), dy = std::abs(step.y() - from.y());
    from = step;
    {
      const Viewport::Shift shift(*view, *work);
      work->moveTo(step.x(), step.y());
    }
    FlushDrawing();
    // Only the strip newly in view and the bands beside the bars their pixels were carried over.
    const long long strip = dx * 150 + dy * 200 - dx * dy;
    EXPECT_LE(painted.area, strip + dx * (100 + 16) + dy * (30 + 30))
        << "moving to " << step.x() << "," << step.y();
    // The bar keeps its pixels: it paints again only the strip now in view under it and the rows
    // its moved pixels left at the top.
    EXPECT_LE(barPainted.area, dx * 100 + dy * 30) << "moving to " << step.x() << "," << step.y();
    const QImage screen = OnScreen(form);
    int wrong = 0;
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 200; ++x) {
        const bool underBar = x >= 170 && y < 100, underButton = x >= 175 && x < 195 && y < 12;
        const bool underClock = x >= 140 && x < 170 && y < 16;
        const Color expected = underButton  ? kBlue
                               : underBar   ? kRed
                               : underClock ? kGreen
                                            : work->canvas().pixel(x - step.x(), y - step.y());
        if (PixelAt(screen, 50 + x, 40 + y) != expected) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "view pixels wrong after moving to " << step.x() << "," << step.y();
  }
}

// Input that arrives while an animation looks for it is held: no handler runs, the other events do
// (a timer here), and the next DoEvents hands the input over in its order.
TEST_F(PictureBoxTest, InputWaitingHoldsInputUntilTheNextDoEvents) {
  EXPECT_FALSE(InputWaiting());
  // The input reaches the window while the events run, each built as it arrives.
  bool tick = false;
  QTimer::singleShot(0, [&] { Press(form, Qt::LeftButton, Qt::NoModifier, QPoint(60, 55)); });
  QTimer::singleShot(0, [&] { vxtest::Move(form, Qt::LeftButton, QPoint(70, 65)); });
  QTimer::singleShot(0, [&] {
    Release(form, Qt::LeftButton, Qt::NoModifier, QPoint(70, 65));
    tick = true;
  });
  for (int i = 0; i < 10 && !tick; ++i) InputWaiting();
  ASSERT_TRUE(tick);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(InputWaiting()) << "held until DoEvents";
  DoEvents();
  const std::vector<MouseCall> expected = {
      {'d', kLeftButton, 0, 10, 15}, {'m', kLeftButton, 0, 20, 25}, {'u', kLeftButton, 0, 20, 25}};
  EXPECT_EQ(calls, expected);
  EXPECT_FALSE(InputWaiting());
}

// A close request held in an animation's last look for input, with no DoEvents after it, still
// reaches its window as soon as the event loop runs: nothing held is ever lost.
TEST_F(PictureBoxTest, HeldInputReachesItsWindowWithoutADoEvents) {
  struct Closes : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Close) {
        ++n;
        e->ignore();
        return true;
      }
      return false;
    }
  } closes;
  form.installEventFilter(&closes);
  bool sent = false;
  QTimer::singleShot(0, [&] {
    QCloseEvent e;
    QCoreApplication::sendEvent(&form, &e);
    sent = true;
  });
  for (int i = 0; i < 10 && !sent; ++i) InputWaiting();
  ASSERT_TRUE(sent);
  EXPECT_EQ(closes.n, 0) << "held while the animation looks for input";
  for (int i = 0; i < 100 && closes.n == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(closes.n, 1) << "the held close request was never handed over";
  form.removeEventFilter(&closes);
}
