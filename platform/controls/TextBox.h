// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A one-line text box: Change runs whenever its text changes, typed or set from code.
#pragma once
#include <string>

#include "platform/controls/Control.h"
#include "platform/raster/Geometry.h"

class QLineEdit;

namespace vx {

class TextBox : public Control {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);
  void setText(const std::string& text);
  std::string text() const;
  void setForeColor(Color c);
  void setBackColor(Color c);
  void setFontPixels(int pixelSize, bool bold = false);
  QLineEdit* edit() const { return edit_; }

  std::function<void()> Change;

 private:
  QLineEdit* edit_;
};

}  // namespace vx
