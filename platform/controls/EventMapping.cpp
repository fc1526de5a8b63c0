// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt events mapped to the game's button numbers, shift masks and key codes; fonts and the look.
#include "platform/controls/EventMapping.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QWheelEvent>
#include <QWidget>

namespace vx {

// Gives one button for a press or release; ButtonsHeld uses the same values as bits, so a move
// with left and right held reports 1 + 2 = 3.
int ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

int ButtonsHeld(Qt::MouseButtons bs) {
  return (bs & Qt::LeftButton ? 1 : 0) | (bs & Qt::RightButton ? 2 : 0) | (bs & Qt::MiddleButton ? 4 : 0);
}

int ShiftOf(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int KeyCodeOf(const QKeyEvent& e) {
  const int k = e.key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Shift+Tab, the shift mask tells
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    default:
      return 0;
  }
}

// Only the first UTF-16 unit of the text counts. Unlike KeyCodeOf this keeps the case: "a" gives
// 97.
int KeyAsciiOf(const QKeyEvent& e) {
  const QString t = e.text();
  if (t.isEmpty()) return 0;
  const char16_t c = t.at(0).unicode();
  // Characters beyond Latin-1 have no code on the original platform's single-byte keyboard.
  return c < 256 ? c : 0;
}

namespace {
constexpr int kPixelsPerLine = 16;
constexpr int kEighthsPerNotch = 120;
}  // namespace

QPoint WheelPixels::take(const QWheelEvent& e) {
  QPoint pixels = e.pixelDelta();
  QPoint angle = e.angleDelta();
  const bool sideways = (e.modifiers() & Qt::ShiftModifier) != 0;
  // Turned only when there is no horizontal part yet, so a delta that already arrives sideways is
  // left as it is.
  if (sideways && pixels.x() == 0) pixels = QPoint(pixels.y(), 0);
  if (sideways && angle.x() == 0) angle = QPoint(angle.y(), 0);
  // A wheel turned away from the player, or fingers moved up, scroll up.
  if (!pixels.isNull()) {
    // The device's own pixels are exact; a fraction left from earlier wheel angles must not leak
    // into later scrolling.
    rest_ = QPoint();
    return -pixels;
  }
  // At 3 lines per notch this is 48 pixels. An angle of 120 then adds 5760, which is 48 whole
  // pixels; an angle of 1 adds 48, so the third such event reaches 144 and yields one pixel, with
  // 24 kept.
  const int perNotch = std::max(1, QApplication::wheelScrollLines()) * kPixelsPerLine;
  // In 120ths of a pixel: a notch is 120 eighths of a degree.
  rest_ += angle * perNotch;
  // Division truncates toward zero, so the remainder keeps its sign and both directions behave
  // alike.
  const QPoint whole(rest_.x() / kEighthsPerNotch, rest_.y() / kEighthsPerNotch);
  rest_ -= whole * kEighthsPerNotch;
  return -whole;
}

QFont WidgetFont(int pixelSize, bool bold) {
  // The static runs the registration once, on the first call, which needs the application object
  // to exist.
  static const bool registered = [] {
    QFontDatabase::addApplicationFont(":/fonts/LiberationSans-Regular.ttf");
    QFontDatabase::addApplicationFont(":/fonts/LiberationSans-Bold.ttf");
    return true;
  }();
  (void)registered;
  QFont f("Liberation Sans");
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setStyleStrategy(QFont::NoAntialias);
  // As the surfaces' text has it: without full hinting the unsmoothed glyphs of small sizes drift
  // apart ("Siem pre").
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

void ApplyClassicLook(QWidget& w) {
  // One style object serves every widget, since setStyle does not take ownership. A widget's style
  // does not pass to its children, so each inner widget needs its own call.
  static QStyle* style = QStyleFactory::create("Windows");
  if (style) w.setStyle(style);
  w.setFont(WidgetFont(11, false));
}

void SetWidgetColor(QWidget& w, QPalette::ColorRole role, Color c) {
  // Changes a copy and sets it back, so the other roles keep their colours.
  QPalette pal = w.palette();
  pal.setColor(role, ToQColor(c));
  w.setPalette(pal);
}

void ApplyListLook(QListWidget& list) {
  list.setSelectionMode(QAbstractItemView::SingleSelection);
  list.setUniformItemSizes(true);
  SetWidgetColor(list, QPalette::Base, kWhite);
  SetWidgetColor(list, QPalette::Text, kBlack);
}

// Typing "a" runs keyDown(65, 0), then keyPress(97); the left arrow, having no text, runs only
// keyDown(37, 0). Empty handlers are skipped.
void RunKeyHandlers(const QKeyEvent& e, const std::function<void(int, int)>& keyDown,
                    const std::function<void(int)>& keyPress) {
  if (keyDown) {
    const int code = KeyCodeOf(e);
    if (code) keyDown(code, ShiftOf(e.modifiers()));
  }
  if (keyPress) {
    const int ascii = KeyAsciiOf(e);
    if (ascii) keyPress(ascii);
  }
}

}  // namespace vx
