// The file list: the files of one folder whose names match the pattern, in name order.
#include <QDir>
#include <QListWidget>
#include <algorithm>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"

namespace vx {

FileList::FileList(QWidget* parent) : ListBox(parent) {
  path_ = FromQt(QDir::currentPath());
  refresh();
}

void FileList::setPath(const std::string& path) {
  path_ = path;
  refresh();
}

void FileList::setPattern(const std::string& patterns) {
  pattern_ = patterns;
  refresh();
}

void FileList::refresh() {
  QStringList names;
  for (const QString& n : QDir(ToQt(path_)).entryList(QDir::Files | QDir::Readable))
    if (MatchesPattern(FromQt(n), pattern_)) names << n;
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  // Listing again is no choice of a file: no Click, and nothing stays selected.
  QListWidget& list = *widget();
  const QSignalBlocker quiet(list);
  list.clear();
  list.addItems(names);
  list.setCurrentRow(-1);
}

}  // namespace vx
