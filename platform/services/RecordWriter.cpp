// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writer of the comma-separated record files (session and history).
#include "platform/services/RecordWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <new>

#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "platform/services/Utf8.h"

namespace vx {
namespace {

// The text item as it can stand between quotes: a quote doubled, as the reader takes it back; a line
// end or other control character as a blank, so that a record stays on its line; bytes that are not
// UTF-8 as U+FFFD, so that the file's other texts keep their encoding.
std::string QuotedForm(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (c == '"')
        out += "\"\"";
      else
        out += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
      ++i;
      continue;
    }
    std::size_t n = 1;
    while (n < 4 && i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    // The longest valid sequence from here, else one byte replaced.
    std::size_t ok = 0;
    for (std::size_t k = n; k >= 2 && !ok; --k)
      if (ValidUtf8(s.substr(i, k))) ok = k;
    if (ok) {
      out.append(s.substr(i, ok));
      i += ok;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

}  // namespace

RecordWriter::~RecordWriter() {
  if (mode_ == Mode::Atomic)
    abandon();
  else if (file_)
    commit();
}

void RecordWriter::reset(Mode mode, bool toText) {
  abandon();
  mode_ = mode;
  lineStarted_ = false;
  line_.clear();
  text_.clear();
  error_ = kErrNone;
  toText_ = toText;
}

int RecordWriter::open(const std::string& path, Mode mode) {
  // An atomic file is gathered in memory and written whole by the one replacement helper at commit.
  reset(mode, mode == Mode::Atomic);
  path_ = path;
  if (mode == Mode::Atomic) {
    if (int e = CreateReplacement(path, tempPath_, fd_)) {
      toText_ = false;
      return error_ = e;
    }
    return kErrNone;
  }
  // Without blocking: a named pipe in the file's place would hold the open until a reader came. Not
  // through a link: a link in the file's place could send the lines into anybody's file (as root).
  int flags =
      O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | (mode == Mode::Append ? O_APPEND : O_TRUNC);
  struct stat st {};
  created_ = ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
  int fd = FileFault(path, FileStep::Open) ? -1 : ::open(path.c_str(), flags, 0666);
  if (fd < 0) {
    int err = errno;
    if (err == ELOOP || err == ENXIO) return error_ = kErrPathFileAccess;  // a link, a socket
    return error_ = err == ENOENT ? kErrPathNotFound : ErrorFromErrno(err);
  }
  if (::fstat(fd, &st) != 0 || S_ISFIFO(st.st_mode)) {
    ::close(fd);
    return error_ = kErrPathFileAccess;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  file_ = ::fdopen(fd, mode == Mode::Append ? "a" : "w");
  if (!file_) {
    ::close(fd);
    return error_ = kErrOutOfMemory;
  }
  return kErrNone;
}

void RecordWriter::openText() {
  reset(Mode::Replace, true);
  path_.clear();
}

int RecordWriter::put(std::string_view text) {
  if (!file_ && !toText_) return error_ ? error_ : kErrPathFileAccess;
  if (error_) return error_;
  try {
    line_.append(text);
  } catch (const std::bad_alloc&) {
    return error_ = kErrOutOfMemory;
  }
  return kErrNone;
}

int RecordWriter::item() {
  int e = lineStarted_ ? put(",") : put("");
  lineStarted_ = true;
  return e;
}

int RecordWriter::writeString(std::string_view s) {
  if (int e = item()) return e;
  put("\"");
  put(QuotedForm(s));
  return put("\"");
}

int RecordWriter::writeInt(std::int32_t v) {
  if (int e = item()) return e;
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return put(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

int RecordWriter::writeBool(bool v) {
  if (int e = item()) return e;
  return put(v ? "#TRUE#" : "#FALSE#");
}

int RecordWriter::writeSingle(float v) {
  if (int e = item()) return e;
  char buf[64];
  // The shortest fixed form that reads back the same float, always with '.'.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (r.ec != std::errc()) r = std::to_chars(buf, buf + sizeof buf, v);
  return put(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

int RecordWriter::endLine() {
  if (int e = put("\r\n")) return e;
  lineStarted_ = false;
  int e = kErrNone;
  if (toText_) {
    try {
      text_.append(line_);
    } catch (const std::bad_alloc&) {
      e = kErrOutOfMemory;
    }
  } else if (mode_ == Mode::Append) {
    // One write call per line, then to disk, so a crash never leaves earlier lines damaged.
    if (std::fflush(file_) != 0) e = ErrorFromErrno(errno);
    const int fd = ::fileno(file_);
    const off_t before = e ? -1 : ::lseek(fd, 0, SEEK_END);
    if (!e) e = WriteAll(fd, line_.data(), line_.size());
    if (!e && (FileFault(path_, FileStep::Sync) || (::fsync(fd) != 0 && errno != EINVAL)))
      e = ErrorFromErrno(errno);
    // A file made here is on the disk only once its folder is.
    if (!e && created_) e = SyncFolderOf(path_);
    // A line cut short (a full disk) or not on the disk is taken back: the file never holds a torn
    // record, nor one the caller is told was not added.
    if (e && before >= 0) ::ftruncate(fd, before);
    if (!e) created_ = false;
  } else if (std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size()) {
    e = ErrorFromErrno(errno);
  }
  line_.clear();
  return error_ = e;
}

int RecordWriter::commit() {
  if (!line_.empty() && !error_ && (file_ || toText_)) endLine();  // a last line without its line end
  if (mode_ == Mode::Atomic && fd_ >= 0) {
    error_ = CompleteReplacement(fd_, tempPath_, path_, text_, error_);
    fd_ = -1;
    tempPath_.clear();
    text_.clear();
    toText_ = false;
    return error_;
  }
  if (toText_) return error_;
  if (!file_) return error_ ? error_ : kErrPathFileAccess;
  int e = error_;
  // An appended line was synced whole at endLine: nothing is left for the close to fail on after it.
  if (std::fflush(file_) != 0 && !e) e = ErrorFromErrno(errno);
  if (std::fclose(file_) != 0 && !e) e = ErrorFromErrno(errno);
  file_ = nullptr;
  line_.clear();
  return error_ = e;
}

void RecordWriter::abandon() {
  text_.clear();
  line_.clear();
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) {
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
  }
  if (mode_ == Mode::Atomic) toText_ = false;
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

}  // namespace vx
