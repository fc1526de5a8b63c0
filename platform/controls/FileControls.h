// The drive list, the folder list and the pattern-filtered file list of the image browser.
// A drive is a file-system root: "/" and the mount points of removable or extra volumes.
#pragma once
#include <QStringList>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/ListBox.h"
#include "platform/services/Files.h"  // ListDrives

class QComboBox;
class QListWidget;

namespace vx {

// Whether a file name matches one of the patterns separated by ';' ('*' and '?'), without regard to case.
bool MatchesPattern(const std::string& name, const std::string& patterns);

// The same patterns read once, for testing many names.
class PatternSet {
 public:
  explicit PatternSet(const std::string& patterns);
  bool matches(const std::string& name) const;

 private:
  bool all_ = false;
  QStringList folded_;
};

class DriveList : public Control {
  Q_OBJECT
 public:
  explicit DriveList(QWidget* parent = nullptr);
  void refresh();             // reads the drives again
  std::string drive() const;  // the selected drive
  // Selects the drive that holds the path; a drive that is not ready gives error 68 and changes
  // nothing. Change runs when the selection changes.
  int setDrive(const std::string& path);
  int listCount() const;
  std::string list(int index) const;
  QComboBox* widget() const { return combo_; }

  std::function<void()> Change;

 private:
  QComboBox* combo_;
  int current_ = -1;
};

class DirList : public Control {
  Q_OBJECT
 public:
  explicit DirList(QWidget* parent = nullptr);
  std::string path() const { return path_; }
  // Shows the folder: its ancestors, itself and its subfolders. A missing folder gives error 76
  // and changes nothing. Change runs when the path changes.
  int setPath(const std::string& path);
  void refresh();
  int listCount() const;
  std::string list(int index) const;  // full path of an entry
  QListWidget* widget() const { return list_; }

  std::function<void()> Change;

 private:
  void fill();
  QListWidget* list_;
  std::string path_;
  std::vector<std::string> entries_;
};

// A list box that lists the files itself; its choice is the file name.
class FileList : public ListBox {
  Q_OBJECT
 public:
  explicit FileList(QWidget* parent = nullptr);
  std::string path() const { return path_; }
  void setPath(const std::string& path);  // lists the folder again
  std::string pattern() const { return pattern_; }
  void setPattern(const std::string& patterns);  // "*.bmp;*.jpg"
  void refresh();
  // The selected file's name as the folder holds it (its bytes, also where they are not UTF-8);
  // empty when none. The list shows names that are not UTF-8 read as Windows-1252.
  std::string fileName() const { return fileNameAt(listIndex()); }
  std::string fileNameAt(int index) const;

 private:
  std::string path_;
  std::vector<std::string> names_;  // in list order
  std::string pattern_ = "*.*";
};

}  // namespace vx
