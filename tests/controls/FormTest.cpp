// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Forms: modal loops that hold their caller, load and activation, full screen, keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/controls/Controls.h"
#include "tests/controls/Input.h"

using namespace vx;

namespace {

// The timer can only fire once showModal runs its loop, since nothing before it processes events.
// closeForm returns to its handler first, and the loop ends after that, hence "closed" before
// "caller resumed".
TEST(FormTest, AModalFormHoldsItsCallerUntilItIsClosed) {
  Form dialog;
  dialog.setSize(200, 100);
  std::vector<std::string> steps;
  QTimer::singleShot(0, &dialog, [&] {
    steps.push_back(dialog.isVisible() && dialog.isModalOpen() ? "open" : "not open");
    dialog.closeForm();
    steps.push_back("closed");
  });
  dialog.showModal();
  steps.push_back("caller resumed");
  EXPECT_EQ(steps, (std::vector<std::string>{"open", "closed", "caller resumed"}));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.isModalOpen());
}

TEST(FormTest, LoadRunsOnceBeforeTheFirstShowAndActivateEachTime) {
  Form dialog;
  int loads = 0, activations = 0;
  // Starts as true so that the check below fails also when Load never runs.
  bool visibleAtLoad = true;
  dialog.Load = [&] {
    ++loads;
    visibleAtLoad = dialog.isVisible();
  };
  dialog.Activate = [&] {
    ++activations;
    dialog.closeForm();  // closing from the activation lets the caller go on
  };
  dialog.showModal();
  dialog.showModal();
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(visibleAtLoad);
  EXPECT_EQ(activations, 2);
}

TEST(FormTest, NestedModalFormsReturnInOrder) {
  Form outer, inner;
  std::vector<std::string> steps;
  outer.Activate = [&] {
    // Without this guard the second activation would open the inner form again.
    if (!steps.empty()) return;  // activated again when the inner form closes
    steps.push_back("outer open");
    inner.showModal();
    steps.push_back("inner returned");
    outer.closeForm();
  };
  inner.Activate = [&] {
    steps.push_back("inner open");
    inner.closeForm();
  };
  outer.showModal();
  steps.push_back("outer returned");
  EXPECT_EQ(steps,
            (std::vector<std::string>{"outer open", "inner open", "inner returned", "outer returned"}));
}

TEST(FormTest, AFormClosedByTheWindowSystemEndsItsModalLoop) {
  Form dialog;
  // QWidget's close() takes the path of a window's close button, not closeForm(), and must end the
  // loop too.
  QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
  dialog.showModal();
  EXPECT_FALSE(dialog.isVisible());
}

TEST(FormTest, AFormDestroyedInsideItsModalLoopLetsItsCallerGoOn) {
  // Without the loop ended by the destructor the caller would wait for ever.
  auto* dialog = new Form;
  std::vector<std::string> steps;
  // Unlike the other timers this one has no form as its context, because its handler goes on after
  // deleting the form. It touches only the test's locals from then on.
  QTimer::singleShot(0, [&] {
    delete dialog;
    steps.push_back("destroyed");
  });
  // The call returns on an object that is already gone, so showModal must not touch the form's
  // members after its loop ends, nor may the test use dialog below.
  dialog->showModal();
  steps.push_back("caller resumed");
  EXPECT_EQ(steps, (std::vector<std::string>{"destroyed", "caller resumed"}));
}

TEST(FormTest, ShowingAnOpenModalFormAgainDoesNotNestASecondLoop) {
  Form dialog;
  int activations = 0, returnsInside = 0;
  dialog.Activate = [&] {
    ++activations;
    // A nested loop would not return until the form closed, and closeForm() is only reached after
    // this call.
    dialog.showModal();  // returns at once: the form is already open
    ++returnsInside;
    dialog.closeForm();
  };
  dialog.showModal();
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(returnsInside, 1);
  EXPECT_FALSE(dialog.isModalOpen());
}

TEST(FormTest, TheFullScreenFormCoversTheScreenFromTheOrigin) {
  Form game;
  game.showFullScreenForm();
  ASSERT_TRUE(vxtest::ShowExposed(game));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(game.geometry(), screen);
  EXPECT_EQ(ScreenWidth(), screen.width());
  EXPECT_EQ(ScreenHeight(), screen.height());
  EXPECT_EQ(game.canvas().width(), screen.width());
  EXPECT_EQ(game.canvas().height(), screen.height());
}

TEST(FormTest, CentringUsesWholePixelsFromTheTopLeft) {
  Form dialog;
  // Odd sizes leave a remainder to drop: on a screen of 1024 by 768, left is 623 / 2 = 311 and top
  // is 617 / 2 = 308.
  dialog.setSize(401, 151);
  dialog.centreOnScreen();
  EXPECT_EQ(dialog.left(), (ScreenWidth() - 401) / 2);
  EXPECT_EQ(dialog.top(), (ScreenHeight() - 151) / 2);
}

TEST(FormTest, KeysGiveCharacterCodesToKeyPressAndKeyCodesToKeyDown) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int keyDown, shift, keyPress;  // keyPress 0: no KeyPress call
  };
  // KeyDown names the key, so both A rows give 'A' and differ in the shift value, while KeyPress
  // gives the typed character, 'a' or 'A'. Ñ has no key code here and arrives only as its one-byte
  // Latin-1 code, 0xF1.
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", 'A', 0, 'a'},
      {Qt::Key_A, Qt::ShiftModifier, "A", 'A', kShift, 'A'},
      {Qt::Key_5, Qt::NoModifier, "5", '5', 0, '5'},
      {Qt::Key_Ntilde, Qt::NoModifier, "ñ", 0, 0, 0xF1},
      {Qt::Key_Return, Qt::NoModifier, "\r", kKeyReturn, 0, 13},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", kKeyEscape, 0, 27},
      {Qt::Key_Space, Qt::ControlModifier, " ", kKeySpace, kCtrl, ' '},
      {Qt::Key_F1, Qt::NoModifier, "", kKeyF1, 0, 0},
      {Qt::Key_Left, Qt::NoModifier, "", kKeyLeft, 0, 0},
  };
  Form form;
  form.setSize(100, 100);
  form.show();
  for (const Case& c : cases) {
    // Reset for each key, so a 0 left over means either no call or a call with 0; the two are not
    // told apart.
    int down = 0, shift = 0, press = 0;
    form.KeyDown = [&](int k, int s) {
      down = k;
      shift = s;
    };
    form.KeyPress = [&](int k) { press = k; };
    vxtest::Key(form, c.key, c.modifiers, QString::fromUtf8(c.text));
    EXPECT_EQ(down, c.keyDown) << "key " << c.key;
    EXPECT_EQ(shift, c.shift) << "key " << c.key;
    EXPECT_EQ(press, c.keyPress) << "key " << c.key;
  }
}

TEST(FormTest, TheFormsOwnDrawingLiesUnderItsControlsAndFollowsItsSize) {
  Form form;
  form.setBackColor(0x008080);
  form.setSize(120, 80);
  EXPECT_EQ(form.canvas().width(), 120);
  EXPECT_EQ(form.canvas().height(), 80);
  // The last pixel of the canvas: the area gained by setSize, called after setBackColor, must be
  // filled with the back colour too.
  EXPECT_EQ(form.canvas().pixel(119, 79), 0x008080u);
  auto* child = new PictureBox(&form);
  child->setSize(10, 10);
  EXPECT_EQ(form.childAt(5, 5), child);
}

}  // namespace

namespace {

// The wheel and the touchpad as the form's Wheel handler receives them: pixels to scroll by.
TEST(FormTest, TheWheelReachesTheFormAsPixelsToScrollBy) {
  // Qt counts 120 angle units to a notch. At 16 pixels a line and a setting of 3 lines, a notch is
  // 48 pixels; reading the setting keeps the test valid on other desktops.
  const int notch = 16 * QApplication::wheelScrollLines();
  struct Evento {
    QPoint pixels, angulo;
    Qt::KeyboardModifiers mods;
  };
  // Scrolling runs against the sign of the angle: -120 gives +notch. The 24 fine steps of -5 make
  // -120, one notch, so fractions of a pixel must be carried from event to event. When the device
  // gives pixels, they win over the angle: (3, -7) becomes (-3, 7).
  const struct {
    const char* caso;
    std::vector<Evento> eventos;
    QPoint total;
  } casos[] = {
      {"a notch towards the player", {{{}, {0, -120}, {}}}, {0, notch}},
      {"a notch away and one to the left", {{{}, {120, 120}, {}}}, {-notch, -notch}},
      {"shift turns it sideways", {{{}, {0, -120}, Qt::ShiftModifier}}, {notch, 0}},
      {"shift keeps a sideways wheel", {{{}, {-120, 0}, Qt::ShiftModifier}}, {notch, 0}},
      {"fine steps add up", std::vector<Evento>(24, Evento{{}, {0, -5}, {}}), {0, notch}},
      {"the device's own pixels", {{{3, -7}, {24, -56}, {}}}, {-3, 7}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A new form for each case, so that no fraction carried over from one case reaches the next.
    Form f;
    QPoint total;
    int llamadas = 0;
    // Only the sum is compared, as the way fine steps are rounded into calls is left free.
    f.Wheel = [&](int dx, int dy) {
      total += QPoint(dx, dy);
      ++llamadas;
    };
    for (const Evento& e : c.eventos) {
      QWheelEvent w(QPointF(5, 5), QPointF(5, 5), e.pixels, e.angulo, Qt::NoButton, e.mods, Qt::NoScrollPhase,
                    false);
      QCoreApplication::sendEvent(&f, &w);
      // Accepted even when the step is too small to move a whole pixel.
      EXPECT_TRUE(w.isAccepted());
    }
    EXPECT_EQ(total, c.total);
    // At most one call an event; events that yield no whole pixel may make none.
    EXPECT_LE(llamadas, static_cast<int>(c.eventos.size()));
  }
}

}  // namespace
