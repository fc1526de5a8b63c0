// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reader of the comma-separated record files (session and history).
#include "platform/services/RecordReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "platform/services/Format.h"
#include "platform/services/Utf8.h"

namespace vx {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// Digits after an optional sign: keeps "inf" and "nan" from reading as numbers.
bool LooksNumeric(std::string_view t) {
  std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i < t.size() && t[i] == '.') ++i;
  return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

// A number item: decimal with optional sign, fraction and exponent, or a boolean literal.
bool ParseNumber(std::string_view text, double& out) {
  if (text.empty()) {  // an empty item reads as zero
    out = 0;
    return true;
  }
  if (EqualsNoCase(text, "#TRUE#")) {
    out = -1;
    return true;
  }
  if (EqualsNoCase(text, "#FALSE#")) {
    out = 0;
    return true;
  }
  std::string_view body = text;
  if (!LooksNumeric(body)) return false;
  if (body[0] == '+') body.remove_prefix(1);
  auto r = std::from_chars(body.data(), body.data() + body.size(), out, std::chars_format::general);
  if (r.ptr != body.data() + body.size()) return false;
  if (r.ec == std::errc::result_out_of_range)
    out = body[0] == '-' ? -HUGE_VAL : HUGE_VAL;
  else if (r.ec != std::errc())
    return false;
  return true;
}

// A whole-number item, converted as the game converts numbers; out of range it is an overflow.
template <typename T>
int WholeItem(const std::string& text, T (*convert)(double, bool*), T& out) {
  double d;
  if (!ParseNumber(text, d)) return kErrTypeMismatch;
  bool overflow;
  const T v = convert(d, &overflow);
  if (overflow) return kErrOverflow;
  out = v;
  return kErrNone;
}

}  // namespace

int RecordReader::open(const std::string& path, std::size_t maxBytes) {
  content_.clear();
  pos_ = 0;
  afterComma_ = false;
  std::string bytes;
  if (int e = ReadWholeFile(path, bytes, maxBytes)) return e;
  try {
    openText(bytes);
  } catch (const std::bad_alloc&) {
    return kErrOutOfMemory;
  }
  return kErrNone;
}

void RecordReader::openText(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  content_ = ShownText(bytes);  // files of older copies of the game are in Windows-1252
  pos_ = 0;
  afterComma_ = false;
}

bool RecordReader::eof() const {
  for (std::size_t i = pos_; i < content_.size(); ++i) {
    char c = content_[i];
    if (!IsBlank(c) && !IsLineEnd(c) && c != '\x1A') return false;
  }
  return true;
}

// Consumes what ends an item: a comma, or one line end; what stands before it is dropped.
void RecordReader::skipDelimiter() {
  while (pos_ < content_.size() && content_[pos_] != ',' && !IsLineEnd(content_[pos_])) ++pos_;
  afterComma_ = false;
  if (pos_ >= content_.size()) return;
  if (content_[pos_] == ',') {
    ++pos_;
    afterComma_ = true;
    return;
  }
  if (content_[pos_] == '\r' && pos_ + 1 < content_.size() && content_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
}

int RecordReader::nextItem(std::string& text) {
  text.clear();
  // Blanks, and whole line ends unless the last item stopped at a comma, come before an item.
  for (;;) {
    while (pos_ < content_.size() && IsBlank(content_[pos_])) ++pos_;
    if (pos_ < content_.size() && IsLineEnd(content_[pos_]) && !afterComma_) {
      ++pos_;
      continue;
    }
    break;
  }
  if (pos_ >= content_.size() || (content_[pos_] == '\x1A' && !afterComma_)) {
    if (!afterComma_) return kErrInputPastEnd;
    afterComma_ = false;
    return kErrNone;  // a comma at the very end gives one last empty item
  }
  if (content_[pos_] == '"') {
    // A doubled quote inside the text is one quote; files written before never hold one.
    bool tooLong = false;
    std::size_t from = pos_ + 1;
    for (;;) {
      std::size_t close = content_.find('"', from);
      if (close == std::string::npos) close = content_.size();
      if (text.size() + (close - from) > maxItem_) tooLong = true;
      if (!tooLong) text.append(content_, from, close - from);
      if (close + 1 < content_.size() && content_[close + 1] == '"') {
        if (!tooLong) text += '"';
        from = close + 2;
        continue;
      }
      pos_ = close < content_.size() ? close + 1 : close;
      break;
    }
    skipDelimiter();
    if (tooLong) text.clear();
    return tooLong ? kErrTypeMismatch : kErrNone;
  }
  std::size_t start = pos_;
  while (pos_ < content_.size() && content_[pos_] != ',' && !IsLineEnd(content_[pos_])) ++pos_;
  std::size_t end = pos_;
  while (end > start && IsBlank(content_[end - 1])) --end;
  skipDelimiter();
  if (end - start > maxItem_) return kErrTypeMismatch;
  text.assign(content_, start, end - start);
  return kErrNone;
}

int RecordReader::readString(std::string& out) {
  std::string text;
  if (int e = nextItem(text)) return e;
  out = std::move(text);
  return kErrNone;
}

int RecordReader::readInt16(std::int16_t& out) {
  std::string text;
  if (int e = nextItem(text)) return e;
  return WholeItem(text, CInt, out);
}

int RecordReader::readInt32(std::int32_t& out) {
  std::string text;
  if (int e = nextItem(text)) return e;
  return WholeItem(text, CLng, out);
}

int RecordReader::readBool(bool& out) {
  std::string text;
  if (int e = nextItem(text)) return e;
  if (EqualsNoCase(text, "#TRUE#") || EqualsNoCase(text, "TRUE")) {
    out = true;
    return kErrNone;
  }
  if (EqualsNoCase(text, "#FALSE#") || EqualsNoCase(text, "FALSE")) {
    out = false;
    return kErrNone;
  }
  double d;
  if (!ParseNumber(text, d)) return kErrTypeMismatch;
  out = d != 0;
  return kErrNone;
}

int RecordReader::readSingle(float& out) {
  std::string text;
  if (int e = nextItem(text)) return e;
  if (EqualsNoCase(text, "#TRUE#") || EqualsNoCase(text, "#FALSE#") || text.empty()) {
    double d;
    ParseNumber(text, d);
    out = static_cast<float>(d);
    return kErrNone;
  }
  std::string_view body = text;
  if (!LooksNumeric(body)) return kErrTypeMismatch;
  if (body[0] == '+') body.remove_prefix(1);
  float f;
  auto r = std::from_chars(body.data(), body.data() + body.size(), f, std::chars_format::general);
  if (r.ptr != body.data() + body.size()) return kErrTypeMismatch;
  if (r.ec == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large is an overflow.
    double d = std::strtod(std::string(body).c_str(), nullptr);
    if (std::fabs(d) > 1.0) return kErrOverflow;
    out = 0.0f;
    return kErrNone;
  }
  if (r.ec != std::errc() || !std::isfinite(f)) return kErrTypeMismatch;
  out = f;
  return kErrNone;
}

}  // namespace vx
