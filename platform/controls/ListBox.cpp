// List boxes; a sorted one places each new entry in text order without regard to case.
#include "platform/controls/ListBox.h"

#include <QListWidget>
#include <algorithm>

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

void ListBox::addItems(const std::vector<std::string>& texts) {
  const QSignalBlocker quiet(list_);
  if (!sorted_) {
    for (const std::string& t : texts) list_->addItem(ToQt(t));
    return;
  }
  // The same places as one addItem after another: equal entries keep the order they came in,
  // after the equal entries already in the list. Each text is folded once instead of at every
  // comparison (the case-insensitive order is the order of the case-folded texts).
  struct Entrada {
    QString plegado, texto;
  };
  std::vector<Entrada> todas;
  todas.reserve(static_cast<std::size_t>(list_->count()) + texts.size());
  for (int i = 0; i < list_->count(); ++i) {
    const QString t = list_->item(i)->text();
    todas.push_back({t.toCaseFolded(), t});
  }
  const auto viejas = static_cast<std::ptrdiff_t>(todas.size());
  for (const std::string& t : texts) {
    QString q = ToQt(t);
    todas.push_back({q.toCaseFolded(), std::move(q)});
  }
  auto menor = [](const Entrada& a, const Entrada& b) { return a.plegado < b.plegado; };
  std::stable_sort(todas.begin() + viejas, todas.end(), menor);
  std::inplace_merge(todas.begin(), todas.begin() + viejas, todas.end(), menor);
  QStringList unidas;
  unidas.reserve(static_cast<qsizetype>(todas.size()));
  for (Entrada& e : todas) unidas.append(std::move(e.texto));
  list_->clear();
  list_->addItems(unidas);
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

void ListBox::setForeColor(Color c) { SetWidgetColor(*list_, QPalette::Text, c); }

void ListBox::setBackColor(Color c) { SetWidgetColor(*list_, QPalette::Base, c); }

void ListBox::setFontPixels(int pixelSize, bool bold) { list_->setFont(WidgetFont(pixelSize, bold)); }

}  // namespace vx
