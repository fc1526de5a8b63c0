// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen: its size in logical pixels and the application-wide pointer.
#include "platform/controls/Screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "platform/controls/Controls.h"

namespace vx {

namespace {
// Changed only by SetScreenPointer, together with Qt's override cursor.
int screenPointer = kPointerDefault;
}

// The whole primary screen, panels included; 1024 where Qt reports no screen.
int ScreenWidth() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 1024;
}

int ScreenHeight() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

void SetScreenPointer(int kind) {
  const std::optional<QCursor> cursor = CursorForKind(kind);
  // A kind that yields no cursor clears Qt's whole stack of overrides, so widgets show their own
  // cursors again.
  if (!cursor) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    screenPointer = kPointerDefault;
    return;
  }
  // Replacing the top override instead of pushing another keeps repeated calls from growing the
  // stack.
  if (QApplication::overrideCursor())
    QApplication::changeOverrideCursor(*cursor);
  else
    QApplication::setOverrideCursor(*cursor);
  screenPointer = kind;
}

// After a kind without a cursor this gives kPointerDefault, not the kind passed.
int ScreenPointer() { return screenPointer; }

}  // namespace vx
