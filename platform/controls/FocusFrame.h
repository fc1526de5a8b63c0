// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame around the control that has the keyboard focus: two pixels wide, a little outside the
// control, so that a player sees at a glance where the keys go.
#pragma once
#include <QPointer>
#include <QWidget>
#include <optional>

#include "platform/raster/Geometry.h"

namespace vx {

class FocusFrame : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 2;

  // Over everything else in `window`; `gap` pixels between the control and the frame.
  FocusFrame(QWidget& window, Color colour, int gap);

  // Frames `target` (nothing when null), in its own colour where it carries one (SetFocusColour).
  void follow(QWidget* target);
  // Frames a box drawn on the parent, in its pixels: a thing there that has the focus without
  // being a widget (a piece on the work area), in `colour`. follow() or hide() ends it.
  void surround(const Rect& box, Color colour);
  QWidget* target() const { return target_; }
  Color colour() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void place();
  QPointer<QWidget> target_;
  std::optional<QRect> box_;  // the box framed instead of a target
  Color boxColour_ = 0;
  Color colour_;
  int gap_;
};

// A colour of the frame for one control, where the form's own would not stand out from what lies
// around that control.
void SetFocusColour(QWidget& w, Color c);

}  // namespace vx
