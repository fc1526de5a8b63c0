// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helpers: mouse and key input delivered as the window system would, through the window.
#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace vxtest {

// Through the top-level window, so that the child under the point is found and the pressed
// control keeps the pointer until the release.
inline void Mouse(QWidget& window, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers mods, QPoint pos) {
  QWindow* w = window.windowHandle();
  QMouseEvent e(type, QPointF(pos), QPointF(pos), QPointF(window.mapToGlobal(pos)), button, held, mods);
  QCoreApplication::sendEvent(w, &e);
}

inline void Press(QWidget& window, Qt::MouseButton b, Qt::KeyboardModifiers mods, QPoint pos) {
  Mouse(window, QEvent::MouseButtonPress, b, b, mods, pos);
}
inline void Release(QWidget& window, Qt::MouseButton b, Qt::KeyboardModifiers mods, QPoint pos) {
  Mouse(window, QEvent::MouseButtonRelease, b, Qt::NoButton, mods, pos);
}
inline void Move(QWidget& window, Qt::MouseButtons held, QPoint pos) {
  Mouse(window, QEvent::MouseMove, Qt::NoButton, held, Qt::NoModifier, pos);
}
inline void Click(QWidget& window, QPoint pos) {
  Press(window, Qt::LeftButton, Qt::NoModifier, pos);
  Release(window, Qt::LeftButton, Qt::NoModifier, pos);
}

// The wheel or the touchpad at a point of the widget that takes it (the window system's event
// reaches it from the control under the pointer, which passes it on).
inline void Wheel(QWidget& target, QPoint pos, QPoint pixels, QPoint angle,
                  Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseButtons held = Qt::NoButton) {
  QWheelEvent e(QPointF(pos), QPointF(target.mapToGlobal(pos)), pixels, angle, held, mods, Qt::NoScrollPhase,
                false);
  QCoreApplication::sendEvent(&target, &e);
}

// A key pressed and released on the widget (the one with the focus).
inline void Key(QWidget& target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(&target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QCoreApplication::sendEvent(&target, &release);
}

// Runs the event loop until `done` holds or `ms` milliseconds have passed; whether it holds.
template <typename F>
bool RunUntil(F done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// Shows a top-level widget and lets the window system expose it.
inline bool ShowExposed(QWidget& window) {
  window.show();
  for (int i = 0; i < 100 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
    QCoreApplication::processEvents();
  return window.windowHandle() && window.windowHandle()->isExposed();
}

}  // namespace vxtest
