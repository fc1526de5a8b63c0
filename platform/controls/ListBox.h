// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A list box of text entries, optionally kept sorted as text the way a Spanish reader sorts it.
#pragma once
#include <QString>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/raster/Geometry.h"

class QListWidget;

namespace vx {

class ListBox : public Control {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  void setSorted(bool on);  // entries added from now on go to their place in text order
  bool sorted() const { return sorted_; }

  int addItem(const std::string& text);  // returns the index it was placed at
  // Many entries at once, each placed as addItem would place it, in one pass.
  void addItems(const std::vector<std::string>& texts);
  void removeItem(int index);
  void clear();
  int listCount() const;
  std::string list(int index) const;  // empty outside the list
  int listIndex() const;              // -1 when nothing is selected
  void setListIndex(int index);       // -1 clears the selection; runs Click when it changes
  std::string text() const;           // the selected entry, empty when none

  void setForeColor(Color c);
  void setBackColor(Color c);
  void setFontPixels(int pixelSize, bool bold = false);
  QListWidget* widget() const { return list_; }

  std::function<void()> Click;  // the selection changed, by the player or from code
  std::function<void()> DblClick;

 private:
  QListWidget* list_;
  bool sorted_ = false;
};

// The sorted lists' order of text, as a Spanish reader expects it: letter case ignored, accents
// folded into their letter (á with a, ü with u), ñ a letter of its own between n and o. Keys that
// compare equal are texts that sort as equal.
std::u32string TextSortKey(const QString& text);
// Whether a sorts before b in that order.
bool ListTextLess(const std::string& a, const std::string& b);

}  // namespace vx
