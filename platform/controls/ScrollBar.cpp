// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Scroll bars: the value changes when the thumb is released, and Change runs on every change.
#include "platform/controls/ScrollBar.h"

#include <QScrollBar>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"

namespace vx {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), bar_(new QScrollBar(orientation, this)) {
  ApplyClassicLook(*bar_);
  bar_->setTracking(false);
  bar_->setRange(0, 32767);
  bar_->setSingleStep(1);
  bar_->setPageStep(1);
  connect(bar_, &QScrollBar::valueChanged, this, [this] {
    if (Change) Change();
    FlushDrawing();
  });
}

void ScrollBar::moveTo(int left, int top) { move(left, top); }
void ScrollBar::setSize(int width, int height) { resize(width, height); }
void ScrollBar::resizeEvent(QResizeEvent*) { bar_->setGeometry(0, 0, width(), height()); }

int ScrollBar::min() const { return bar_->minimum(); }
int ScrollBar::max() const { return bar_->maximum(); }
int ScrollBar::value() const { return bar_->value(); }
int ScrollBar::smallChange() const { return bar_->singleStep(); }
int ScrollBar::largeChange() const { return bar_->pageStep(); }

// The original bars allow min above max (the value then runs backwards); Qt needs min <= max,
// so such a range is kept ordered and the value clamped into it.
void ScrollBar::setMin(int v) { bar_->setRange(v, std::max(v, bar_->maximum())); }
void ScrollBar::setMax(int v) { bar_->setRange(std::min(v, bar_->minimum()), v); }
void ScrollBar::setValue(int v) { bar_->setValue(v); }
void ScrollBar::setSmallChange(int v) { bar_->setSingleStep(std::max(1, v)); }
void ScrollBar::setLargeChange(int v) { bar_->setPageStep(std::max(1, v)); }

}  // namespace vx
