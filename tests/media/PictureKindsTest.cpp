// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's picture kinds: its own always, Qt's only where a reader is installed, and every kind
// listed on this system really loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <filesystem>
#include <fstream>

#include "platform/controls/PatternSet.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureKinds.h"
#include "platform/services/ErrorCodes.h"

using namespace vx;

namespace {

const char* const kAllNames[] = {"a.bmp", "a.rle", "a.wmf",  "a.emf", "a.jpg",  "a.jpeg",
                                 "a.png", "a.gif", "a.webp", "a.tif", "a.tiff", "a.svg"};

TEST(PictureKinds, OwnKindsAlwaysOthersOnlyWithTheirReader) {
  const struct {
    QList<QByteArray> readers;
    std::vector<std::string> listed;  // of kAllNames
  } cases[] = {
      {{}, {"a.bmp", "a.rle", "a.wmf", "a.emf", "a.jpg", "a.jpeg"}},
      {{"png", "gif"}, {"a.bmp", "a.rle", "a.wmf", "a.emf", "a.jpg", "a.jpeg", "a.png", "a.gif"}},
      {{"tiff", "svgz", "xpm"}, {"a.bmp", "a.rle", "a.wmf", "a.emf", "a.jpg", "a.jpeg", "a.tif", "a.tiff"}},
      {{"png", "gif", "webp", "tiff", "svg"},
       {"a.bmp", "a.rle", "a.wmf", "a.emf", "a.jpg", "a.jpeg", "a.png", "a.gif", "a.webp", "a.tif", "a.tiff",
        "a.svg"}},
  };
  for (const auto& c : cases) {
    const std::string pattern = PictureFilePattern(c.readers);
    SCOPED_TRACE(pattern);
    std::vector<std::string> listed;
    for (const char* name : kAllNames)
      if (MatchesPattern(name, pattern)) listed.push_back(name);
    EXPECT_EQ(listed, c.listed);
    EXPECT_FALSE(MatchesPattern("a.svgz", pattern)) << "compressed SVG is refused by the game";
  }
}

// Every kind the browser lists here opens: a file of it, written by Qt or by hand, loads.
TEST(PictureKinds, EveryKindListedOnThisSystemLoads) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("vx-kinds-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string pattern = PictureFilePattern();
  QImage image(24, 16, QImage::Format_RGB32);
  image.fill(0xFF2080C0u);
  int tried = 0;
  for (const char* format : {"png", "gif", "webp", "tif", "svg"}) {
    const std::string name = std::string("kind.") + format;
    if (!MatchesPattern(name, pattern)) continue;
    const std::string path = (dir / name).string();
    if (std::string(format) == "svg") {
      std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='16'>"
                             "<rect width='24' height='16' fill='#2080c0'/></svg>";
    } else {
      QImageWriter writer(QString::fromStdString(path), std::string(format) == "tif" ? "tiff" : format);
      if (!writer.canWrite()) continue;  // Qt reads GIF but does not write it
      ASSERT_TRUE(writer.write(image)) << name;
    }
    ++tried;
    Surface s;
    EXPECT_EQ(LoadPicture(path, s), kErrNone) << name << " is listed but does not load";
    EXPECT_EQ(s.width(), 24) << name;
    EXPECT_EQ(s.height(), 16) << name;
  }
  fs::remove_all(dir);
  EXPECT_GT(tried, 0) << "PNG at least is listed on every system";
}

}  // namespace
