// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box: one line of text; Change follows every change of it.
#include "platform/controls/TextBox.h"

#include <QLineEdit>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"

namespace vx {

// Wraps a QLineEdit that holds the text itself, so typing and setText both arrive at textChanged,
// which runs Change and then flushes what it drew.
TextBox::TextBox(QWidget* parent) : Control(parent), edit_(new QLineEdit(this)) {
  setInner(edit_);
  edit_->setFrame(true);
  edit_->setTextMargins(0, 0, 0, 0);
  setBackColor(kWhite);
  setForeColor(kBlack);
  connect(edit_, &QLineEdit::textChanged, this, [this] {
    // Setting a different text inside Change runs it again, nested, before the outer call flushes;
    // setting the same text emits nothing.
    if (Change) Change();
    FlushDrawing();
  });
}

void TextBox::setText(const std::string& text) { edit_->setText(ToQt(text)); }
std::string TextBox::text() const { return FromQt(edit_->text()); }

void TextBox::setForeColor(Color c) { SetWidgetColor(*edit_, QPalette::Text, c); }

void TextBox::setBackColor(Color c) { SetWidgetColor(*edit_, QPalette::Base, c); }

void TextBox::setFontPixels(int pixelSize, bool bold) { edit_->setFont(WidgetFont(pixelSize, bold)); }

}  // namespace vx
