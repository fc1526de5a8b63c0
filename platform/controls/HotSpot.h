// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A place of a form's own drawing that the keyboard reaches: a stop of that place's size that draws
// nothing and lets the mouse through to the form; Space runs Activate.
#pragma once
#include <QWidget>
#include <functional>

namespace vx {

class HotSpot : public QWidget {
  Q_OBJECT
 public:
  explicit HotSpot(QWidget* parent);
  void moveTo(int left, int top) { move(left, top); }
  void setSize(int width, int height) { resize(width, height); }

  std::function<void()> Activate;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace vx
