// The file list: the files of one folder whose names match the pattern, in name order.
#include <QDir>
#include <QListWidget>
#include <algorithm>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"

namespace vx {

FileList::FileList(QWidget* parent) : Control(parent), list_(new QListWidget(this)) {
  setInner(list_);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setUniformItemSizes(true);
  QPalette pal = list_->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  list_->setPalette(pal);
  // The selection, not the current row: focusing an empty choice moves the current row only.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    if (listIndex() < 0) return;
    if (Click) Click();
    FlushDrawing();
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
    if (DblClick) DblClick();
    FlushDrawing();
  });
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
  const QSignalBlocker quiet(list_);
  list_->clear();
  list_->addItems(names);
  list_->setCurrentRow(-1);
}

int FileList::listCount() const { return list_->count(); }

std::string FileList::list(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item ? FromQt(item->text()) : std::string();
}

int FileList::listIndex() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void FileList::setListIndex(int index) {
  if (index < -1 || index >= list_->count()) return;
  if (index < 0) {
    const QSignalBlocker quiet(list_);
    list_->clearSelection();
    list_->setCurrentRow(-1);
    return;
  }
  list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

std::string FileList::fileName() const { return list(listIndex()); }

}  // namespace vx
