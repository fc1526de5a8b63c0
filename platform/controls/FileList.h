// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The file list of the image browser: the files of one folder that match a pattern.
#pragma once
#include <string>
#include <vector>

#include "platform/controls/ListBox.h"

namespace vx {

// A list box that lists the files itself; its choice is the file name.
class FileList : public ListBox {
  Q_OBJECT
 public:
  explicit FileList(QWidget* parent = nullptr);
  std::string path() const { return path_; }
  void setPath(const std::string& path);  // lists the folder again
  std::string pattern() const { return pattern_; }
  void setPattern(const std::string& patterns);  // "*.bmp;*.jpg"
  void refresh();
  // The selected file's name as the folder holds it (its bytes, also where they are not UTF-8);
  // empty when none. The list shows names that are not UTF-8 read as Windows-1252.
  std::string fileName() const { return fileNameAt(listIndex()); }
  std::string fileNameAt(int index) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::string path_;
  int rowAtPress_ = -1;  // the entry chosen when the button went down: a click on it chooses it again
  std::vector<std::string> names_;  // in list order
  std::string pattern_ = "*.*";
};

}  // namespace vx
