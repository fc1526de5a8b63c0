// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A push button with a caption and the Click handler.
#pragma once
#include <functional>
#include <string>

#include "platform/controls/Control.h"

class QPushButton;

namespace vx {

class PushButton : public Control {
  Q_OBJECT
 public:
  explicit PushButton(QWidget* parent = nullptr);
  void setCaption(const std::string& text);
  std::string caption() const;
  void setFontPixels(int pixelSize, bool bold = false);
  QPushButton* button() const { return button_; }

  std::function<void()> Click;

 private:
  QPushButton* button_;
};

}  // namespace vx
