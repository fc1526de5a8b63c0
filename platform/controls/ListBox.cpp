// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// List boxes; a sorted one places each new entry in the order a Spanish reader sorts text.
#include "platform/controls/ListBox.h"

#include <QListWidget>
#include <algorithm>

#include "platform/controls/Controls.h"
#include "platform/controls/EventMapping.h"

namespace vx {

std::u32string TextSortKey(const QString& text) {
  // Every character becomes twice its case-folded code, so that ñ finds room between n and o.
  constexpr char32_t kN = 2 * U'n';
  const QString decomposed = text.normalized(QString::NormalizationForm_D);
  std::u32string key;
  key.reserve(static_cast<std::size_t>(decomposed.size()));
  for (const char32_t c : decomposed.toUcs4()) {
    if (QChar::category(c) == QChar::Mark_NonSpacing) {
      if (c == U'\u0303' && !key.empty() && key.back() == kN) key.back() = kN + 1;  // ñ
      continue;  // an accent: the letter alone
    }
    key.push_back(2 * QChar::toCaseFolded(c));
  }
  return key;
}

bool ListTextLess(const std::string& a, const std::string& b) {
  return TextSortKey(ToQt(a)) < TextSortKey(ToQt(b));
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
  // after the equal entries already in the list. Each text's key is made once instead of at every
  // comparison.
  struct Entry {
    std::u32string folded;
    QString text;
  };
  std::vector<Entry> all;
  all.reserve(static_cast<std::size_t>(list_->count()) + texts.size());
  for (int i = 0; i < list_->count(); ++i) {
    const QString t = list_->item(i)->text();
    all.push_back({TextSortKey(t), t});
  }
  const auto kept = static_cast<std::ptrdiff_t>(all.size());
  for (const std::string& t : texts) {
    QString q = ToQt(t);
    all.push_back({TextSortKey(q), std::move(q)});
  }
  auto less = [](const Entry& a, const Entry& b) { return a.folded < b.folded; };
  std::stable_sort(all.begin() + kept, all.end(), less);
  std::inplace_merge(all.begin(), all.begin() + kept, all.end(), less);
  QStringList merged;
  merged.reserve(static_cast<qsizetype>(all.size()));
  for (Entry& e : all) merged.append(std::move(e.text));
  list_->clear();
  list_->addItems(merged);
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
