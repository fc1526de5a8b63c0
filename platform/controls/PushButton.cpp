// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Push buttons: what Click drew is on the screen when it returns.
#include "platform/controls/PushButton.h"

#include <QPushButton>

#include "platform/controls/Drawing.h"
#include "platform/controls/EventMapping.h"

namespace vx {

PushButton::PushButton(QWidget* parent) : Control(parent), button_(new QPushButton(this)) {
  setInner(button_);
  connect(button_, &QPushButton::clicked, this, [this] {
    if (Click) Click();
    FlushDrawing();
  });
}

void PushButton::setCaption(const std::string& text) { button_->setText(ToQt(text)); }
std::string PushButton::caption() const { return FromQt(button_->text()); }
void PushButton::setFontPixels(int pixelSize, bool bold) { button_->setFont(WidgetFont(pixelSize, bold)); }

}  // namespace vx
