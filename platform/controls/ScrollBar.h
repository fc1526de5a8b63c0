// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A horizontal or vertical scroll bar at the game's pixel positions.
#pragma once
#include <QWidget>
#include <functional>

class QScrollBar;

namespace vx {

// A horizontal or vertical scroll bar. Change runs whenever the value changes, also when set from
// code; dragging the thumb changes the value only when it is released.
class ScrollBar : public QWidget {
  Q_OBJECT
 public:
  ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
  void moveTo(int left, int top);
  void setSize(int width, int height);
  int left() const { return x(); }
  int top() const { return y(); }

  int min() const;
  int max() const;
  int value() const;
  int smallChange() const;
  int largeChange() const;
  void setMin(int v);
  void setMax(int v);
  void setValue(int v);
  void setSmallChange(int v);
  void setLargeChange(int v);

  QScrollBar* bar() const { return bar_; }  // the Qt bar itself, for tests that act as a player

  std::function<void()> Change;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QScrollBar* bar_;
};

}  // namespace vx
