// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A timer: Tick runs every interval while it is enabled (drawing flushed after each tick).
#pragma once
#include <QObject>
#include <functional>

class QTimer;

namespace vx {

class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr);
  void setInterval(int ms);  // 0 stops it, as on the original platform
  int interval() const;
  void setEnabled(bool on);
  bool enabled() const { return enabled_; }

  std::function<void()> Tick;

 private:
  void apply();
  QTimer* timer_;
  int interval_ = 0;
  bool enabled_ = true;
};

}  // namespace vx
