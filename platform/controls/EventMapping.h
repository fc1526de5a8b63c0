// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Inside the controls: Qt events mapped to what the game's handlers receive, and small conversions.
#pragma once
#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <QString>
#include <functional>
#include <string>

#include "platform/raster/Geometry.h"

class QKeyEvent;
class QListWidget;
class QWheelEvent;

namespace vx {

int ButtonOf(Qt::MouseButton b);       // 1 left, 2 right, 4 middle, 0 others
int ButtonsHeld(Qt::MouseButtons bs);  // the same bits, for moves
int ShiftOf(Qt::KeyboardModifiers m);  // 1 shift, 2 ctrl, 4 alt
int KeyCodeOf(const QKeyEvent& e);     // the original platform's key code, 0 when unknown
int KeyAsciiOf(const QKeyEvent& e);    // the character code, 0 when the key gives none

// The wheel and the touchpad as pixels to scroll by, positive to the right and down: a device's own
// pixels where it gives them, else the wheel's angle at the desktop's lines per notch. Shift turns a
// vertical wheel sideways. Fractions of a pixel are kept for the next event.
class WheelPixels {
 public:
  QPoint take(const QWheelEvent& e);

 private:
  QPoint rest_;  // in 120ths of a pixel, not yet scrolled
};

inline QString ToQt(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string FromQt(const QString& s) { return s.toUtf8().toStdString(); }
inline QColor ToQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The embedded sans at a pixel size, as Qt widgets use it.
QFont WidgetFont(int pixelSize, bool bold);
// The classic look every control is given: the "Windows" style on light grey.
void ApplyClassicLook(QWidget& w);
// One colour of a widget's palette.
void SetWidgetColor(QWidget& w, QPalette::ColorRole role, Color c);
// The lists' own look: one entry chosen at a time, black on white.
void ApplyListLook(QListWidget& list);
// A key press as the game's handlers receive it: KeyDown with the key code, then KeyPress with the
// character, each only when the key gives one.
void RunKeyHandlers(const QKeyEvent& e, const std::function<void(int, int)>& keyDown,
                    const std::function<void(int)>& keyPress);

}  // namespace vx
