// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The file list: the files of one folder whose names match the pattern, in name order.
#include "platform/controls/FileList.h"

#include <unistd.h>

#include <QEvent>
#include <QListWidget>
#include <algorithm>
#include <filesystem>
#include <numeric>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"
#include "platform/services/Files.h"
#include "platform/services/Utf8.h"

namespace vx {

namespace {

// A name whose bytes are not UTF-8 comes from an older system: read it as Windows-1252.
QString ShownName(const std::string& name) { return ToQt(ShownText(name)); }

}  // namespace

FileList::FileList(QWidget* parent) : ListBox(parent) {
  path_ = CurrentFolder();
  refresh();
  // A click on the entry already chosen is no change of the selection, but it chooses the file again.
  connect(widget(), &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = widget()->row(item);
    if (row < 0 || row != rowAtPress_ || row != listIndex()) return;
    rowAtPress_ = -1;
    if (Click) Click();
    FlushDrawing();
  });
}

bool FileList::eventFilter(QObject* watched, QEvent* e) {
  if (watched == widget()->viewport()) {
    if (e->type() == QEvent::MouseButtonPress)
      rowAtPress_ = listIndex();
    else if (e->type() == QEvent::MouseButtonDblClick)
      rowAtPress_ = -1;  // the double click chooses the file itself
  }
  return ListBox::eventFilter(watched, e);
}

void FileList::setPath(const std::string& path) {
  path_ = path;
  refresh();
}

void FileList::setPattern(const std::string& patterns) {
  pattern_ = patterns;
  refresh();
}

std::string FileList::fileNameAt(int index) const {
  return index >= 0 && index < static_cast<int>(names_.size()) ? names_[index] : std::string();
}

void FileList::refresh() {
  // The folder is read by its entries' own types, without a look at every file: thousands of
  // files list at once. Names are kept as their bytes, so that any of them can be opened.
  namespace fs = std::filesystem;
  const PatternSet patterns(pattern_);
  std::vector<std::string> names;
  std::error_code e;
  for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, e), end;
       !e && it != end; it.increment(e)) {
    std::error_code f;
    if (!it->is_regular_file(f)) continue;
    std::string name = it->path().filename().native();
    if (!patterns.matches(name)) continue;
    if (::access(it->path().c_str(), R_OK) != 0) continue;
    names.push_back(std::move(name));
  }
  std::vector<QString> shown;
  shown.reserve(names.size());
  for (const std::string& n : names) shown.push_back(ShownName(n));
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  // In the order of the sorted lists, as a Spanish reader expects; names that sort as equal by the
  // order of their characters.
  std::vector<std::u32string> keys;
  keys.reserve(shown.size());
  for (const QString& s : shown) keys.push_back(TextSortKey(s));
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return keys[a] != keys[b] ? keys[a] < keys[b] : shown[a] < shown[b];
  });
  names_.clear();
  QStringList labels;
  for (std::size_t i : order) {
    names_.push_back(names[i]);
    labels << shown[i];
  }
  // Listing again is no choice of a file: no Click, and nothing stays selected.
  QListWidget& list = *widget();
  const QSignalBlocker quiet(list);
  list.clear();
  list.addItems(labels);
  list.setCurrentRow(-1);
}

}  // namespace vx
