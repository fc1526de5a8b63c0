// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The timer: ticks while enabled with a non-zero interval.
#include "platform/controls/Timer.h"

#include <QTimer>

#include "platform/controls/Controls.h"

namespace vx {

Timer::Timer(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, [this] {
    if (Tick) Tick();
    FlushDrawing();
  });
}

void Timer::setInterval(int ms) {
  interval_ = std::max(0, ms);
  apply();
}

int Timer::interval() const { return interval_; }

void Timer::setEnabled(bool on) {
  enabled_ = on;
  apply();
}

void Timer::apply() {
  if (enabled_ && interval_ > 0) {
    // Restarting counts the interval afresh, as re-enabling a timer does on the original platform.
    timer_->start(interval_);
  } else {
    timer_->stop();
  }
}

}  // namespace vx
