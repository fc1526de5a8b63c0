// A list box of text entries, optionally kept sorted as text without regard to case.
#pragma once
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

// Whether a sorts before b as the sorted lists order text: without regard to case.
bool ListTextLess(const std::string& a, const std::string& b);

}  // namespace vx
