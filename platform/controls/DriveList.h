// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drive list of the image browser. A drive is a file-system root: "/" and the mount points of
// removable or extra volumes.
#pragma once
#include <functional>
#include <string>

#include "platform/controls/Control.h"

class QComboBox;

namespace vx {

class DriveList : public Control {
  Q_OBJECT
 public:
  explicit DriveList(QWidget* parent = nullptr);
  void refresh();             // reads the drives again
  std::string drive() const;  // the selected drive
  // Selects the drive that holds the path; a drive that is not ready gives error 68 and changes
  // nothing. Change runs when the selection changes.
  int setDrive(const std::string& path);
  int listCount() const;
  std::string list(int index) const;
  QComboBox* widget() const { return combo_; }

  std::function<void()> Change;

 private:
  QComboBox* combo_;
  int current_ = -1;
};

}  // namespace vx
