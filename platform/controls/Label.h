// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A label: a caption in a font and colours, optionally wrapped at word boundaries.
#pragma once
#include <string>

#include "platform/controls/Control.h"
#include "platform/raster/Geometry.h"

class QLabel;

namespace vx {

class Label : public Control {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);
  void setCaption(const std::string& text);  // UTF-8; CR LF and LF break the line
  std::string caption() const;
  void setWordWrap(bool on);
  void setForeColor(Color c);
  void setBackColor(Color c);
  void setFontPixels(int pixelSize, bool bold = false);
  enum class Align { Left, Right, Centre };
  void setAlignment(Align a);

  std::function<void()> Click;

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QLabel* label_;
};

}  // namespace vx
