// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Number patterns, clock texts, fixed-length texts and the rounding conversions of the game.
#include "platform/services/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vx {
namespace {

// Length in bytes of the UTF-8 character starting at s[i]; a stray byte counts as one character.
std::size_t CharLength(std::string_view s, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

// The decimal digits of |value| as the shortest text that reads back the same double, split into
// integer and fraction digits; rounding then works on the digits a person sees ("2.675" stays 2.675).
void DecimalDigits(double value, std::string& intDigits, std::string& fracDigits) {
  char buf[400];  // the longest fixed form of a double has 309 integer digits
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  std::string text(buf, r.ptr);
  std::size_t dot = text.find('.');
  intDigits = text.substr(0, dot);
  fracDigits = dot == std::string::npos ? std::string() : text.substr(dot + 1);
}

// Rounds the digit strings to `decimals` fraction digits, halves away from zero.
void RoundDigits(std::string& intDigits, std::string& fracDigits, std::size_t decimals) {
  if (fracDigits.size() <= decimals) {
    fracDigits.append(decimals - fracDigits.size(), '0');
    return;
  }
  bool up = fracDigits[decimals] >= '5';
  fracDigits.resize(decimals);
  if (!up) return;
  std::string all = intDigits + fracDigits;
  int i = static_cast<int>(all.size()) - 1;
  for (; i >= 0; --i) {
    if (all[i] == '9') {
      all[i] = '0';
    } else {
      ++all[i];
      break;
    }
  }
  if (i < 0) all.insert(all.begin(), '1');
  intDigits = all.substr(0, all.size() - decimals);
  fracDigits = all.substr(all.size() - decimals);
}

// Rounded to the nearest, halves to even; out of range gives the nearer limit (0 for NaN).
template <typename T>
T ToWhole(double v, bool* overflow) {
  const double r = std::nearbyint(v);
  const bool out =
      !(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max()));
  if (overflow) *overflow = out;
  if (!out) return static_cast<T>(r);
  if (std::isnan(r)) return 0;
  return r < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  std::size_t dot = pattern.find('.');
  std::string_view intPat = pattern.substr(0, dot);
  std::string_view fracPat = dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);

  // Digits from the leftmost '0' of the integer part are always shown.
  std::size_t firstZero = intPat.find('0');
  std::size_t minInt = firstZero == std::string_view::npos ? 0 : intPat.size() - firstZero;
  // Fraction digits up to the last '0' are always shown; '#' beyond it only when not zero.
  std::size_t lastZero = fracPat.rfind('0');
  std::size_t minFrac = lastZero == std::string_view::npos ? 0 : lastZero + 1;

  std::string intDigits, fracDigits;
  DecimalDigits(value, intDigits, fracDigits);
  RoundDigits(intDigits, fracDigits, fracPat.size());

  std::size_t lead = 0;
  while (lead < intDigits.size() && intDigits[lead] == '0') ++lead;
  intDigits.erase(0, lead);
  if (intDigits.size() < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
  while (fracDigits.size() > minFrac && fracDigits.back() == '0') fracDigits.pop_back();

  bool zero = intDigits.find_first_not_of('0') == std::string::npos &&
              fracDigits.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += intDigits;
  if (!fracDigits.empty()) out += "." + fracDigits;
  return out;
}

std::string FormatClock(std::int32_t seconds) {
  std::int64_t s = seconds;
  std::string sign = s < 0 ? "-" : "";
  if (s < 0) s = -s;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%lld:%02lld:%02lld", sign.c_str(), static_cast<long long>(s / 3600),
                static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
  return buf;
}

std::int16_t CInt(double v, bool* overflow) { return ToWhole<std::int16_t>(v, overflow); }

std::int32_t CLng(double v, bool* overflow) { return ToWhole<std::int32_t>(v, overflow); }

double Int(double v) { return std::floor(v); }

std::string FixedText(std::string_view text, int chars) {
  std::string out;
  int count = 0;
  std::size_t i = 0;
  while (i < text.size() && count < chars) {
    std::size_t n = CharLength(text, i);
    out.append(text.substr(i, n));
    i += n;
    ++count;
  }
  if (count < chars) out.append(static_cast<std::size_t>(chars - count), ' ');
  return out;
}

}  // namespace vx
