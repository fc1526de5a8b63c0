// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writer of the sequential comma-separated record files (session and history): strings in double
// quotes, integers in decimal, booleans as #TRUE#/#FALSE#, items separated by commas, lines ended by
// CR LF, all as UTF-8. RecordReader.h reads them back.
// A text cannot break its line: a quote in it is written doubled, a line end or other control
// character is written as a blank, and bytes that are not UTF-8 as U+FFFD.
// Every call returns an error number of ErrorCodes.h (0 = done). A writer keeps its first error: every
// later call returns it and writes nothing, so a caller may write a whole record and check commit().
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace vx {

class RecordWriter {
 public:
  RecordWriter() = default;
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  enum class Mode { Replace, Append, Atomic };
  // Atomic gathers the content and replaces the file whole only in commit() (ReplaceFile's way), so
  // a failure keeps the old file.
  int open(const std::string& path, Mode mode = Mode::Replace);
  // Writes into memory instead of a file: text() then holds the whole content, to be written later.
  void openText();
  const std::string& text() const { return text_; }
  int writeString(std::string_view s);
  int writeInt(std::int32_t v);
  int writeBool(bool v);
  int writeSingle(float v);  // decimal with '.', enough digits to read back the same value
  int endLine();
  int commit();    // flushes and closes; for Atomic, syncs and renames over the target
  void abandon();  // closes and, for Atomic, removes the partial file; the target is untouched

 private:
  void reset(Mode mode, bool toText);  // closes what was open and starts afresh
  int item();                          // writes the separator before an item
  int put(std::string_view text);
  std::FILE* file_ = nullptr;
  std::string line_;  // the line being built; written whole at endLine
  std::string path_, tempPath_;
  std::string text_;     // everything written, for a writer into memory and an atomic one
  bool toText_ = false;  // the lines go to text_
  int fd_ = -1;          // an atomic writer's replacement, open until commit
  Mode mode_ = Mode::Replace;
  bool lineStarted_ = false;  // an item stands on the current line, so the next needs a comma
  bool created_ = false;      // open made the file, so its folder is synced with the first line
  int error_ = 0;
};

}  // namespace vx
