// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Number patterns, clock-time texts, fixed-length texts and the original rounding conversions.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

// Patterns such as "##0", "###0", "#0", "##0.000", "000.000", "000000": 0 a digit always shown,
// # a digit shown only when significant, "." the decimal point; rounded to the pattern's decimals.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatClock(std::int32_t seconds);  // H:mm:ss
// CInt/CLng: nearest, halves to even. They set *overflow (when given) for values out of range.
std::int16_t CInt(double v, bool* overflow = nullptr);
std::int32_t CLng(double v, bool* overflow = nullptr);
double Int(double v);  // rounds down
// A text of exactly `chars` characters (UTF-8 aware): cut, or padded on the right with blanks.
std::string FixedText(std::string_view text, int chars);

}  // namespace vx
