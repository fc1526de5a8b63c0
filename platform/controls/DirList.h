// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder list of the image browser: the open folder, its ancestors and its subfolders.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/Control.h"

class QListWidget;

namespace vx {

class DirList : public Control {
  Q_OBJECT
 public:
  explicit DirList(QWidget* parent = nullptr);
  std::string path() const { return path_; }
  // Shows the folder: its ancestors, itself and its subfolders. A missing folder gives error 76
  // and changes nothing. Change runs when the path changes.
  int setPath(const std::string& path);
  void refresh();
  int listCount() const;
  std::string list(int index) const;  // full path of an entry
  QListWidget* widget() const { return list_; }

  std::function<void()> Change;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void open();
  void fill();
  QListWidget* list_;
  std::string path_;
  std::vector<std::string> entries_;
};

}  // namespace vx
