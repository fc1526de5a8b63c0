// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A clipping frame for a control larger than the screen: it sits beside the scroll bars, never
// under them, so that moving the control inside it shifts the pixels already shown and only the
// uncovered strip is painted.
#pragma once
#include <QWidget>
#include <vector>

#include "platform/raster/Canvas.h"

namespace vx {

class Viewport : public QWidget {
  Q_OBJECT
 public:
  explicit Viewport(QWidget* parent, Color backColor);
  void moveTo(int left, int top) { move(left, top); }
  void setSize(int width, int height);

  // Held around a move of a framed control. Qt shifts pixels in place only where no visible sibling
  // lies over the frame; the bars over it are left out of that check for the move, their pixels,
  // which the shift carried along, are moved back, and only the thin strips the move left wrong
  // beside and under them are painted again at the next flush.
  class Shift {
   public:
    Shift(Viewport& view, QWidget& child);
    ~Shift();
    Shift(const Shift&) = delete;
    Shift& operator=(const Shift&) = delete;

   private:
    Viewport& view_;
    QWidget& child_;
    const QPoint from_;
    std::vector<QWidget*> above_;
  };

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Color backColor_;
};

}  // namespace vx
