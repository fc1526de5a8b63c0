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

class RecordReader {
 public:
  int open(const std::string& path);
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
};

}  // namespace vx
