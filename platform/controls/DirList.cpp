// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder list: the open folder with its ancestors above and its subfolders below.
#include "platform/controls/DirList.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"
#include "platform/services/ErrorCodes.h"

namespace vx {

DirList::DirList(QWidget* parent) : Control(parent), list_(new QListWidget(this)) {
  setInner(list_);
  ApplyListLook(*list_);
  // Opening a folder is a double click or the Return key, as in the original folder list.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { open(); });
  path_ = FromQt(QDir::currentPath());
  fill();
}

void DirList::open() {
  const int row = list_->currentRow();
  if (row >= 0 && row < static_cast<int>(entries_.size())) setPath(entries_[row]);
}

// Return opens the folder and is used up here: it does not go on to the window (a dialog's accept).
bool DirList::eventFilter(QObject* watched, QEvent* e) {
  if (watched == list_ && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      open();
      return true;
    }
  }
  return Control::eventFilter(watched, e);
}

int DirList::setPath(const std::string& path) {
  const QFileInfo info(ToQt(path));
  if (!info.exists()) return kErrPathNotFound;
  if (!info.isDir()) return kErrPathNotFound;
  const std::string clean = FromQt(QDir::cleanPath(info.absoluteFilePath()));
  const bool changed = clean != path_;
  path_ = clean;
  fill();
  if (changed) {
    if (Change) Change();
    FlushDrawing();
  }
  return kErrNone;
}

void DirList::refresh() { fill(); }

void DirList::fill() {
  entries_.clear();
  QStringList labels;
  // Ancestors from the root down to the open folder.
  const QStringList parts = ToQt(path_).split('/', Qt::SkipEmptyParts);
  QString at = "/";
  entries_.push_back("/");
  labels << "/";
  for (int i = 0; i < parts.size(); ++i) {
    at = at == "/" ? "/" + parts[i] : at + "/" + parts[i];
    entries_.push_back(FromQt(at));
    labels << QString(2 * (i + 1), ' ') + parts[i];
  }
  const int open = static_cast<int>(entries_.size()) - 1;
  QStringList subs = QDir(ToQt(path_)).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable);
  std::sort(subs.begin(), subs.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  const QString indent(2 * (parts.size() + 1), ' ');
  for (const QString& s : subs) {
    entries_.push_back(FromQt(path_ == "/" ? "/" + s : ToQt(path_) + "/" + s));
    labels << indent + s;
  }
  const QSignalBlocker quiet(list_);
  list_->clear();
  list_->addItems(labels);
  list_->setCurrentRow(open);
}

int DirList::listCount() const { return static_cast<int>(entries_.size()); }

std::string DirList::list(int index) const {
  return index >= 0 && index < listCount() ? entries_[index] : std::string();
}

}  // namespace vx
