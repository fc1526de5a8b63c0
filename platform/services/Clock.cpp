// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time services on the system clocks, with a seam so tests can drive time.
#include "platform/services/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace vx {
namespace {

// Reads the system clocks for the time of day, for pauses and for the date and time texts. Two
// stored functions can stand in for the day clock and the monotonic clock; they are looked up at
// the moment of a call, so SetClockForTesting takes effect at once. The two texts read the system
// clock even then.
std::function<double()>& dayOverride() {
  static std::function<double()> f;
  return f;
}
std::function<double()>& monotonicOverride() {
  static std::function<double()> f;
  return f;
}

std::tm LocalNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

}  // namespace

double SecondsOfDay() {
  if (dayOverride()) return dayOverride()();
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  double frac = duration<double>(now.time_since_epoch()).count();
  // Leaves the fraction that localtime_r cannot give: 01:02:03.25 becomes 3600 + 120 + 3 + 0.25 =
  // 3723.25.
  frac -= static_cast<double>(static_cast<long long>(frac));
  return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + frac;
}

double MonotonicSeconds() {
  if (monotonicOverride()) return monotonicOverride()();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string DateText() {
  std::tm tm = LocalNow();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return buf;
}

std::string TimeText() {
  std::tm tm = LocalNow();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

void SetClockForTesting(std::function<double()> secondsOfDay, std::function<double()> monotonic) {
  dayOverride() = std::move(secondsOfDay);
  monotonicOverride() = std::move(monotonic);
}

}  // namespace vx
