// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Labels: a caption with the game's colours and font, wrapped at word boundaries when asked.
#include "platform/controls/Label.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"

namespace vx {

Label::Label(QWidget* parent) : Control(parent), label_(new QLabel(this)) {
  setInner(label_);
  // Text such as "<b>" appears as written; by default QLabel guesses whether a text is rich.
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without this the label would not paint the background colour set below.
  label_->setAutoFillBackground(true);
  label_->setContentsMargins(0, 0, 0, 0);
  label_->setMargin(0);
  label_->setIndent(0);
  setBackColor(kFaceGrey);
  setForeColor(kBlack);
}

void Label::setCaption(const std::string& text) {
  QString t = ToQt(text);
  // The pair goes first: replacing single CRs before it would turn one CR LF into two line breaks.
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  label_->setText(t);
}

std::string Label::caption() const {
  QString t = label_->text();
  // Each break comes back as CR LF whatever form was set, so "a\nb" is read back as "a\r\nb".
  t.replace("\n", "\r\n");
  return FromQt(t);
}

void Label::setWordWrap(bool on) { label_->setWordWrap(on); }

void Label::setForeColor(Color c) { SetWidgetColor(*label_, QPalette::WindowText, c); }

void Label::setBackColor(Color c) { SetWidgetColor(*label_, QPalette::Window, c); }

void Label::setFontPixels(int pixelSize, bool bold) { label_->setFont(WidgetFont(pixelSize, bold)); }

void Label::setAlignment(Align a) {
  const Qt::Alignment h = a == Align::Left    ? Qt::AlignLeft
                          : a == Align::Right ? Qt::AlignRight
                                              : Qt::AlignHCenter;
  // QLabel replaces both directions at once, so the top alignment has to be given again with the
  // horizontal one.
  label_->setAlignment(h | Qt::AlignTop);
}

void Label::mousePressEvent(QMouseEvent* e) {
  // Other buttons, and a label without a Click handler, do nothing here; drawing is flushed only
  // after a handler ran.
  if (e->button() == Qt::LeftButton && Click) {
    Click();
    FlushDrawing();
  }
}

}  // namespace vx
