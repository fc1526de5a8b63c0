// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Makes a uniquely named folder on construction, deletes it on destruction, and writes and reads
// small files in it by name, byte for byte.
class TempFolder {
 public:
  TempFolder() {
    char tmpl[] = "/tmp/vxsvcXXXXXX";
    // mkdtemp fills in the X characters in place, so the template has to be a writable array.
    path_ = mkdtemp(tmpl) ? tmpl : "";
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code form does not throw for file system errors, which would end the program from
    // a destructor.
    std::filesystem::remove_all(path_, ec);
  }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    // A file that cannot be opened reads as empty text, not as an error.
    std::ifstream f(path_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

 private:
  std::string path_;
};
