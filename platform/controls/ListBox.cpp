// List boxes; a sorted one places each new entry in text order without regard to case.
#include "platform/controls/ListBox.h"

#include <QListWidget>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"

namespace vx {

bool ListTextLess(const std::string& a, const std::string& b) {
  return QString::compare(ToQt(a), ToQt(b), Qt::CaseInsensitive) < 0;
}

ListBox::ListBox(QWidget* parent) : Control(parent), list_(new QListWidget(this)) {
  setInner(list_);
  ApplyListLook(*list_);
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
}

void ListBox::setSorted(bool on) { sorted_ = on; }

int ListBox::addItem(const std::string& text) {
  int at = list_->count();
  if (sorted_) {
    // After every entry that does not sort after it: equal entries keep the order they came in.
    int lo = 0, hi = list_->count();
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (ListTextLess(text, list(mid)))
        hi = mid;
      else
        lo = mid + 1;
    }
    at = lo;
  }
  const QSignalBlocker quiet(list_);
  list_->insertItem(at, ToQt(text));
  return at;
}

void ListBox::removeItem(int index) {
  if (index < 0 || index >= list_->count()) return;
  // Removing entries changes the selection without it being a choice: no Click.
  const QSignalBlocker quiet(list_);
  delete list_->takeItem(index);
}

void ListBox::clear() {
  const QSignalBlocker quiet(list_);
  list_->clear();
}
int ListBox::listCount() const { return list_->count(); }

std::string ListBox::list(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item ? FromQt(item->text()) : std::string();
}

int ListBox::listIndex() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void ListBox::setListIndex(int index) {
  if (index < -1 || index >= list_->count()) return;
  if (index < 0) {
    const QSignalBlocker quiet(list_);
    list_->clearSelection();
    list_->setCurrentRow(-1);
    return;
  }
  list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

std::string ListBox::text() const { return list(listIndex()); }

void ListBox::setForeColor(Color c) {
  SetWidgetColor(*list_, QPalette::Text, c);
}

void ListBox::setBackColor(Color c) {
  SetWidgetColor(*list_, QPalette::Base, c);
}

void ListBox::setFontPixels(int pixelSize, bool bold) { list_->setFont(WidgetFont(pixelSize, bold)); }

}  // namespace vx
