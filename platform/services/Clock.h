// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time services: the clock of the day, a monotonic clock for pauses, today's date and time as texts.
#pragma once
#include <functional>
#include <string>

namespace vx {

double SecondsOfDay();      // seconds since midnight with fractions (the original Timer); restarts at 0
double MonotonicSeconds();  // never jumps back; for measuring pauses
std::string DateText();     // today as dd/mm/yyyy (10 characters)
std::string TimeText();     // now as hh:mm:ss (8 characters)

// Test seam: replaces both clocks (an empty function restores the real one).
void SetClockForTesting(std::function<double()> secondsOfDay, std::function<double()> monotonic);

}  // namespace vx
