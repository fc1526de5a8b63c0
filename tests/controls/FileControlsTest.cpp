// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The image browser's lists: drives from the mounts table, folders, and pattern-filtered files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/controls/Controls.h"
#include "platform/services/ErrorCodes.h"
#include "tests/controls/Input.h"

using namespace vx;

namespace {

// The whole name has to fit one of the patterns: "copia.bmp.txt" contains ".bmp" but goes on after
// it, and "bmp" lacks the dot that "*.bmp" asks for. Blanks around a pattern do not count, and an
// empty pattern list matches nothing.
TEST(PatternTest, PatternsSeparatedBySemicolonsMatchWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* patterns;
    bool matches;
  };
  // "*.*" takes "sin punto" although the name has no dot, so it stands for every name and is not
  // read literally. A "?" takes exactly one character: "foto1.jpg" fits "foto?.jpg", "foto12.jpg"
  // has one too many.
  const Case cases[] = {
      {"GATO.BMP", "*.bmp;*.jpg", true},
      {"perro.Jpg", "*.bmp;*.jpg", true},
      {"dibujo.png", "*.bmp;*.jpg", false},
      {"copia.bmp.txt", "*.bmp;*.jpg", false},
      {"bmp", "*.bmp;*.jpg", false},
      {"a.rle", "*.bmp;*.rle;*.wmf;*.emf;*.jpg", true},
      {"Ñandú.EMF", "*.bmp;*.rle;*.wmf;*.emf;*.jpg", true},
      {"sin punto", "*.*", true},
      {"foto1.jpg", "foto?.jpg", true},
      {"foto12.jpg", "foto?.jpg", false},
      {"x.jpg", " *.bmp ; *.jpg ", true},
      {"x.jpg", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesPattern(c.name, c.patterns), c.matches) << c.name << " / " << c.patterns;
}

TEST(DriveListTest, TheRootIsAlwaysListedAndSelectingItIsReady) {
  DriveList drives;
  ASSERT_GE(drives.listCount(), 1);
  EXPECT_EQ(drives.list(0), "/");
  int changes = 0;
  drives.Change = [&] { ++changes; };
  // A path inside a drive is accepted and resolves to the drive that holds it, here "/".
  EXPECT_EQ(drives.setDrive("/usr/share"), kErrNone);
  EXPECT_EQ(drives.drive(), "/");
  EXPECT_EQ(changes, 0) << "the root was already selected";
}

// A folder with pictures named in mixed case, other files and subfolders.
class BrowserFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    // The names are created out of order and in mixed case, so a list that kept creation order or
    // compared bytes would fail the tests below.
    for (const char* name : {"GATO.BMP", "perro.jpg", "Loro.Jpg", "nota.txt", "abeja.bmp", "copia.bmp.txt"}) {
      QFile f(root.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(root.path()).mkdir("zeta");
    QDir(root.path()).mkdir("Alfa");
    QDir(root.path()).mkdir("carpeta.bmp");  // a folder is never listed as a file
  }
  // Cleaned so that it compares equal, character for character, with the paths that the lists
  // report.
  std::string path() const { return QDir::cleanPath(root.path()).toStdString(); }
  // Each test gets a fixture of its own, and the folder is deleted with it, so files added by one
  // test are not seen by another.
  QTemporaryDir root;
};

TEST_F(BrowserFolderTest, TheFileListShowsOnlyMatchingFilesInNameOrder) {
  FileList files;
  files.setPattern("*.bmp;*.jpg");
  files.setPath(path());
  std::vector<std::string> names;
  for (int i = 0; i < files.listCount(); ++i) names.push_back(files.list(i));
  // Compared by bytes, "GATO.BMP" and "Loro.Jpg" would come before "abeja.bmp", as capitals have
  // lower codes.
  EXPECT_EQ(names, (std::vector<std::string>{"abeja.bmp", "GATO.BMP", "Loro.Jpg", "perro.jpg"}));
  EXPECT_EQ(files.listIndex(), -1);
  EXPECT_EQ(files.fileName(), "");
}

TEST_F(BrowserFolderTest, TheFileListOrdersNamesAsASpanishReaderDoes) {
  ASSERT_TRUE(QDir(root.path()).mkdir("es"));
  for (const char* name : {"Zoe.bmp", "\u00D1u.bmp", "\u00C1baco.bmp", "nube.bmp", "oso.bmp", "abeto.bmp"}) {
    QFile f(root.filePath(QString("es/") + QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  FileList files;
  files.setPattern("*.bmp");
  files.setPath(path() + "/es");
  std::vector<std::string> names;
  for (int i = 0; i < files.listCount(); ++i) names.push_back(files.list(i));
  // Á sorts as A, so the third letter decides between "Ábaco" and "abeto", and Ñ has its own place
  // between N and O. By code point both accented names would come after "Zoe.bmp".
  EXPECT_EQ(names, (std::vector<std::string>{"\u00C1baco.bmp", "abeto.bmp", "nube.bmp", "\u00D1u.bmp",
                                             "oso.bmp", "Zoe.bmp"}));
}

TEST_F(BrowserFolderTest, SelectingAFileFromCodeRunsClickAndListingAgainDoesNot) {
  FileList files;
  files.setPattern("*.bmp;*.jpg");
  std::vector<std::string> clicks;
  files.Click = [&] { clicks.push_back(files.fileName()); };
  files.setPath(path());
  // Index 2 of the sorted list (abeja, GATO, Loro, perro) is "Loro.Jpg". The handler reads
  // fileName(), so the new selection must be in place before Click runs.
  files.setListIndex(2);
  // Listing again drops the selection; a Click here would add a second, empty name to clicks.
  files.refresh();
  EXPECT_EQ(files.listIndex(), -1);
  files.setPath(path() + "/Alfa");
  EXPECT_EQ(files.listCount(), 0);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Loro.Jpg"}));
}

TEST_F(BrowserFolderTest, TheFolderListShowsAncestorsThenSubfoldersAndReportsChanges) {
  DirList dirs;
  int changes = 0;
  dirs.Change = [&] { ++changes; };
  ASSERT_EQ(dirs.setPath(path()), kErrNone);
  EXPECT_EQ(dirs.path(), path());
  EXPECT_EQ(changes, 1);
  // The number of ancestors depends on where the temporary folder lies, so entries are counted
  // from the end: the folder itself at n - 4, then its three subfolders in name order.
  const int n = dirs.listCount();
  ASSERT_GE(n, 4);
  EXPECT_EQ(dirs.list(0), "/");
  EXPECT_EQ(dirs.list(n - 4), path());
  EXPECT_EQ(dirs.list(n - 3), path() + "/Alfa");
  EXPECT_EQ(dirs.list(n - 2), path() + "/carpeta.bmp");
  EXPECT_EQ(dirs.list(n - 1), path() + "/zeta");

  EXPECT_EQ(dirs.setPath(path() + "/"), kErrNone);
  EXPECT_EQ(changes, 1) << "the same folder is no change";
  // A missing folder and a plain file give the same error, and a failed move leaves path() as it
  // was without running Change.
  EXPECT_EQ(dirs.setPath(path() + "/no-existe"), kErrPathNotFound);
  EXPECT_EQ(dirs.setPath(path() + "/GATO.BMP"), kErrPathNotFound);
  EXPECT_EQ(dirs.path(), path());
  EXPECT_EQ(changes, 1);
}

TEST_F(BrowserFolderTest, OpeningAnEntryOfTheFolderListMovesIntoIt) {
  DirList dirs;
  ASSERT_EQ(dirs.setPath(path()), kErrNone);
  std::string changedTo;
  dirs.Change = [&] { changedTo = dirs.path(); };
  QListWidget* w = dirs.widget();
  w->setCurrentRow(dirs.listCount() - 1);
  QKeyEvent retorno(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  // sendEvent delivers the key before it returns and does not take ownership, so the event can
  // live on the stack and be examined afterwards.
  QCoreApplication::sendEvent(w, &retorno);
  EXPECT_EQ(changedTo, path() + "/zeta");
  EXPECT_TRUE(retorno.isAccepted()) << "Return is used up: it does not go on to accept a dialog";
  EXPECT_EQ(dirs.list(dirs.listCount() - 1), path() + "/zeta") << "an empty folder is the last entry";
}

}  // namespace
