// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drive list: the file-system roots, one of them selected.
#include "platform/controls/DriveList.h"

#include <QComboBox>
#include <QFileInfo>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"  // ListDrives

namespace vx {

namespace {
// The longest drive that holds the path, compared folder by folder.
int DriveIndexOf(const QComboBox& combo, const std::string& path) {
  int best = -1;
  std::size_t bestLength = 0;
  for (int i = 0; i < combo.count(); ++i) {
    const std::string d = FromQt(combo.itemText(i));
    const bool holds =
        d == "/" || path == d || (path.rfind(d, 0) == 0 && path.size() > d.size() && path[d.size()] == '/');
    if (holds && (best < 0 || d.size() > bestLength)) {
      best = i;
      bestLength = d.size();
    }
  }
  return best;
}

bool Ready(const std::string& drive) {
  const QFileInfo info(ToQt(drive));
  return info.isDir() && info.isReadable() && info.isExecutable();
}
}  // namespace

DriveList::DriveList(QWidget* parent) : Control(parent), combo_(new QComboBox(this)) {
  setInner(combo_);
  combo_->setEditable(false);
  refresh();
  connect(combo_, &QComboBox::activated, this, [this](int index) {
    // A drive that is not ready keeps the list's own selection only; the handler decides.
    current_ = index;
    if (Change) Change();
    FlushDrawing();
  });
}

void DriveList::refresh() {
  const std::string keep = drive();
  const QSignalBlocker quiet(combo_);
  combo_->clear();
  for (const std::string& d : ListDrives()) combo_->addItem(ToQt(d));
  int at = keep.empty() ? 0 : combo_->findText(ToQt(keep));
  if (at < 0) at = 0;
  combo_->setCurrentIndex(at);
  current_ = at;
}

std::string DriveList::drive() const {
  return combo_->currentIndex() < 0 ? std::string() : FromQt(combo_->currentText());
}

int DriveList::setDrive(const std::string& path) {
  int index = DriveIndexOf(*combo_, path);
  if (index < 0 || (FromQt(combo_->itemText(index)) != "/" && !Ready(FromQt(combo_->itemText(index))))) {
    refresh();  // a volume may have come or gone since the list was read
    index = DriveIndexOf(*combo_, path);
  }
  if (index < 0) index = 0;
  if (!Ready(FromQt(combo_->itemText(index)))) return kErrDeviceUnavailable;
  if (index == current_) return kErrNone;
  {
    const QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(index);
  }
  current_ = index;
  if (Change) Change();
  FlushDrawing();
  return kErrNone;
}

int DriveList::listCount() const { return combo_->count(); }

std::string DriveList::list(int index) const {
  return index >= 0 && index < combo_->count() ? FromQt(combo_->itemText(index)) : std::string();
}

}  // namespace vx
