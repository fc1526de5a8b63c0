// Option buttons. Option buttons with the same parent form one group: selecting one clears the
// others.
#pragma once
#include <functional>
#include <string>

#include "platform/controls/Control.h"
#include "platform/raster/Geometry.h"

class QRadioButton;

namespace vx {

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
  QRadioButton* button_;
};

}  // namespace vx
