// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Option buttons. Option buttons with the same parent form one group: selecting one clears the
// others.
#pragma once
#include <QRadioButton>
#include <functional>
#include <string>

#include "platform/controls/Control.h"
#include "platform/raster/Geometry.h"

namespace vx {

// The Qt button inside: a class of its own, so that a screen reader hears a radio button although
// the group is kept by hand (Qt calls a button of no exclusive group a check box).
class OptionRadio : public QRadioButton {
  Q_OBJECT
 public:
  using QRadioButton::QRadioButton;
};

class OptionButton : public Control {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr);
  void setCaption(const std::string& text);
  std::string caption() const;
  void setFontPixels(int pixelSize, bool bold = false);
  void setBackColor(Color c);
  bool value() const;
  // True selects it and clears the rest of its group; false leaves the group with none selected.
  void setValue(bool on);
  QRadioButton* button() const { return button_; }

  std::function<void()> Click;  // it became selected, by the player or from code

 private:
  void select();
  OptionRadio* button_;
};

}  // namespace vx
