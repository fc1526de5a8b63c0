// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reader of the sequential comma-separated record files that RecordWriter.h writes: read as UTF-8,
// or as Windows-1252 where the bytes are not valid UTF-8. A doubled quote inside a text reads back as
// one quote.
// Every call returns an error number of ErrorCodes.h (0 = done).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

// More than this is no record file the game wrote (the history's 32767 records of a few dozen bytes
// each): such a file is refused at once with kErrFileTooLarge, so a huge or endless one cannot hold
// up the start.
inline constexpr std::size_t kMaxRecordFileBytes = std::size_t{64} << 20;

class RecordReader {
 public:
  int open(const std::string& path, std::size_t maxBytes = kMaxRecordFileBytes);
  // From now on an item longer than this many bytes is read as damaged (kErrTypeMismatch) and
  // skipped without being copied.
  void limitItems(std::size_t maxBytes) { maxItem_ = maxBytes; }
  // Reads from text already in memory (same decoding as a file).
  void openText(std::string_view bytes);
  bool eof() const;  // true when nothing but blanks and line ends is left
  int readString(std::string& out);
  int readInt16(std::int16_t& out);
  int readInt32(std::int32_t& out);
  int readBool(bool& out);
  int readSingle(float& out);

 private:
  int nextItem(std::string& text);
  void skipDelimiter();
  std::string content_;  // UTF-8
  std::size_t pos_ = 0;
  bool afterComma_ = false;  // the last item ended at a comma, so a line end now is an empty item
  std::size_t maxItem_ = static_cast<std::size_t>(-1);
};

}  // namespace vx
