// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Option buttons; option buttons sharing a parent form one group.
#include "platform/controls/OptionButton.h"

#include "platform/controls/Accessible.h"
#include "platform/controls/Drawing.h"
#include "platform/controls/EventMapping.h"

namespace vx {

OptionButton::OptionButton(QWidget* parent) : Control(parent), button_(new OptionRadio(this)) {
  setInner(button_);
  // Each button sits alone in its wrapper, so the group is kept by hand over the wrappers' parent.
  button_->setAutoExclusive(false);
  SetAccess(*button_, AccessRole::RadioButton, "");  // named by its caption
  button_->setAutoFillBackground(true);
  setBackColor(kFaceGrey);
  connect(button_, &QRadioButton::clicked, this, [this] {
    // A click on the selected button leaves it selected and is no new choice.
    if (!button_->isChecked()) {
      button_->setChecked(true);
      return;
    }
    select();
  });
}

void OptionButton::setCaption(const std::string& text) { button_->setText(ToQt(text)); }
std::string OptionButton::caption() const { return FromQt(button_->text()); }
void OptionButton::setFontPixels(int pixelSize, bool bold) { button_->setFont(WidgetFont(pixelSize, bold)); }

void OptionButton::setBackColor(Color c) {
  SetWidgetColor(*button_, QPalette::Window, c);
  SetWidgetColor(*button_, QPalette::Button, c);  // the classic style fills the caption's ground with it
}

bool OptionButton::value() const { return button_->isChecked(); }

void OptionButton::setValue(bool on) {
  if (!on) {
    button_->setChecked(false);
    return;
  }
  const bool was = button_->isChecked();
  button_->setChecked(true);
  if (!was) select();
}

void OptionButton::select() {
  if (QWidget* group = parentWidget()) {
    for (OptionButton* other : group->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
      if (other != this) other->button_->setChecked(false);
  }
  if (Click) Click();
  FlushDrawing();
}

}  // namespace vx
