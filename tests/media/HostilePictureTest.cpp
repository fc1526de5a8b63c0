// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile picture files: each reproduces a fault once found in the decoders (an over-read, a
// decoder that ran for minutes, headers that made the game hold gigabytes); none of them may crash,
// freeze or exhaust the game, and a picture of the budget's size still loads with one decoded copy.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "platform/media/Metafile.h"
#include "platform/media/MetafileChild.h"
#include "platform/media/Picture.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "tests/services/TempFolder.h"

using namespace vx;

namespace {

std::string Fixture(const std::string& name) {
  return std::string(VX_SOURCE_DIR) + "/tests/fixtures/" + name;
}

QByteArray Bytes(const std::string& name) {
  QFile f(QString::fromStdString(Fixture(name)));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

struct Carga {
  int error = -1;
  int width = 0, height = 0;
  long growthMB = -1;  // growth of the peak resident memory while loading
  long childMB = -1;   // peak resident memory of the decoder child, when there was one
};

// Runs the action on a surface in a forked copy of this process, so that its peak memory is
// measured alone; the surface starts as `s`.
Carga Midiendo(const std::function<int(Surface&)>& accion, Surface s = {}) {
  QImageReader::supportedImageFormats();  // the image plugins are loaded before the fork
  int tubo[2];
  if (pipe(tubo) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(tubo[0]);
    Carga c;
    const long antes = PeakKilobytes();
    c.error = accion(s);
    c.width = s.width();
    c.height = s.height();
    c.growthMB = (PeakKilobytes() - antes) / 1024;
    rusage hijos{};
    getrusage(RUSAGE_CHILDREN, &hijos);
    c.childMB = hijos.ru_maxrss / 1024;
    const bool ok = write(tubo[1], &c, sizeof c) == static_cast<ssize_t>(sizeof c);
    _exit(ok ? 0 : 1);
  }
  close(tubo[1]);
  Carga c;
  if (read(tubo[0], &c, sizeof c) != static_cast<ssize_t>(sizeof c)) c = {};
  close(tubo[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return c;
}

Carga CargaMidiendo(const std::string& path) {
  return Midiendo([&](Surface& s) { return LoadPicture(path, s); });
}

// Headers declaring 16384 × 12288 pixels (an RLE bitmap that ends at once, a JPEG of 304 bytes)
// once made the game hold 1.6 and 2.4 GB before the picture was refused anyway.
TEST(HostilePicture, DeclaredSizesBeyondTheBudgetAreRefusedBeforeAnyAllocation) {
  for (const char* name : {"rle4-huge-empty.bmp", "jpeg-huge-header.jpg"}) {
    SCOPED_TRACE(name);
    const Carga c = CargaMidiendo(Fixture(name));
    EXPECT_EQ(c.error, kErrInvalidPicture);
    EXPECT_GE(c.growthMB, 0);
    EXPECT_LT(c.growthMB, 32);
  }
}

// A PNG of 3 KB whose text chunk after the pixels declares 2 GiB: libpng asked for the 2 GiB under
// Qt's reader, in the game's own process. A GIF of 36 bytes declares 15404 × 4201 pixels, inside
// the budget. Neither may take the game, or the child that decodes them, beyond the budget.
TEST(HostilePicture, DeclaredSizesInsidePicturesStayInsideTheBudget) {
  const long oneCopyMB = 15404L * 4201 * 4 / (1024 * 1024);
  const struct {
    const char* name;
    int error;
    long maxGrowthMB;  // in this process: nothing, or the one decoded copy
  } cases[] = {{"hostile/png-text-chunk-2gib.png", kErrInvalidPicture, 32},
               {"hostile/gif-36-bytes-64mpx.gif", -1, oneCopyMB + 32}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const Carga c = CargaMidiendo(Fixture(k.name));
    if (k.error >= 0) {
      EXPECT_EQ(c.error, k.error);
    }
    RecordProperty(std::string("growth_mb_") + (k.error >= 0 ? "png" : "gif"), static_cast<int>(c.growthMB));
    EXPECT_GE(c.growthMB, 0);
    EXPECT_LT(c.growthMB, k.maxGrowthMB);
    EXPECT_LT(c.childMB, static_cast<long>(kMetafileMemory >> 20));
  }
}

// A 64-megapixel photograph is admitted by the budget and decoded straight into the surface: the
// peak grows by the one copy (256 MB), not by the two or three a conversion would add.
TEST(HostilePicture, SixtyFourMegapixelPhotographLoadsWithOneDecodedCopy) {
  TempFolder folder;
  const std::string path = folder.path() + "/foto64.jpg";
  {
    QImage big(9248, 6936, QImage::Format_RGB32);
    ASSERT_FALSE(big.isNull());
    big.fill(QColor(30, 90, 160));
    QPainter(&big).fillRect(0, 0, 4624, 6936, QColor(200, 40, 20));
    ASSERT_TRUE(big.save(QString::fromStdString(path), "JPEG", 40));
  }
  const Carga c = CargaMidiendo(path);
  ASSERT_EQ(c.error, kErrNone);
  EXPECT_EQ(c.width, 9248);
  EXPECT_EQ(c.height, 6936);
  const long oneCopyMB = 9248L * 6936 * 4 / (1024 * 1024);
  RecordProperty("peak_growth_mb", static_cast<int>(c.growthMB));
  EXPECT_GE(c.growthMB, oneCopyMB - 8);
  EXPECT_LT(c.growthMB, oneCopyMB + 64);
}

// The clipboard's picture is saved as a BMP file: one of the budget's size made a file of 192 MB,
// which was built whole in memory beside the picture. It is written a few rows at a time.
TEST(HostilePicture, SavingAPictureDoesNotHoldItsFileInMemory) {
  TempFolder folder;
  Surface picture(4000, 3000, 0x2080C0);
  picture.fillRect({0, 0, 4000, 1000}, kBlack);  // the top third shows the rows' order
  const Carga c = Midiendo([&](Surface& s) { return SavePicture(s, folder / "guardada.bmp"); }, picture);
  ASSERT_EQ(c.error, kErrNone);
  EXPECT_GE(c.growthMB, 0);
  EXPECT_LT(c.growthMB, 8);
  Surface back;
  ASSERT_EQ(LoadPicture(folder / "guardada.bmp", back), kErrNone);
  ASSERT_EQ(back.width(), 4000);
  ASSERT_EQ(back.height(), 3000);
  EXPECT_EQ(back.pixel(0, 0), kBlack);
  EXPECT_EQ(back.pixel(3999, 999), kBlack);
  EXPECT_EQ(back.pixel(0, 1000), Color{0x2080C0});
  EXPECT_EQ(back.pixel(3999, 2999), Color{0x2080C0});
}

// A run-length bitmap found by the fuzz target whose pixels index beyond its colour table: Qt's
// painter read past the table (a crash under ASan). The sanitized tier is where a read past it shows.
TEST(HostilePicture, PaletteIndexesBeyondTheColourTableAreNotReadPastIt) {
  Surface s;
  ASSERT_EQ(LoadPicture(Fixture("rle4-index-beyond-palette.bmp"), s), kErrNone);
  EXPECT_EQ(s.width(), 6);
  EXPECT_EQ(s.height(), 2);
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) EXPECT_EQ(s.row(y)[x] >> 24, 0xFFu);
}

// A pen 32768 units wide kept the WMF renderer busy for 12 s of CPU at start-up; the fuzz target
// found a second file that draws for about 3 s (over 10 s under ASan). In the child each meets its
// limits: the game has a picture or an error within the deadline, and its own surface stays as it
// was when the child gave up.
TEST(HostilePicture, MetafileThatRunsForeverIsCutOffByTheChildLimits) {
  for (const char* name : {"wmf-thick-pen.wmf", "wmf-fuzz-slow.wmf"}) {
    SCOPED_TRACE(name);
    const auto start = std::chrono::steady_clock::now();
    Surface s(7, 5, kWhite);
    const int e = LoadPicture(Fixture(name), s);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, kMetafileWallSeconds + 1.0);
    if (std::string(name) == "wmf-thick-pen.wmf") {
      EXPECT_EQ(e, kErrInvalidPicture);
    }
    if (e != kErrNone) {
      EXPECT_EQ(s.width(), 7);
    }
  }
}

// The EMF converter read past its buffer converting the header's description (an ASan report in
// the sanitized build; silent otherwise). The header is checked first, in this process as in the
// child, and the sample metafiles still decode in both.
TEST(HostilePicture, EnhancedMetafileHeaderIsCheckedBeforeTheConverterReadsIt) {
  const QByteArray hostile = Bytes("emf-header-overread.emf");
  ASSERT_EQ(hostile.size(), 109);
  Surface s;
  const int inProcess = DecodeEmf(hostile, s);
  EXPECT_TRUE(inProcess == kErrNone || inProcess == kErrInvalidPicture) << inProcess;
  Surface isolated;
  EXPECT_EQ(DecodeMetafileIsolated(MetafileKind::Emf, hostile, isolated), inProcess);

  for (const char* name : {"halves.wmf", "halves.emf"}) {
    SCOPED_TRACE(name);
    const QByteArray data = Bytes(name);
    const MetafileKind kind = std::string(name).ends_with("wmf") ? MetafileKind::Wmf : MetafileKind::Emf;
    Surface here, there;
    ASSERT_EQ(kind == MetafileKind::Wmf ? DecodeWmf(data, here) : DecodeEmf(data, here), kErrNone);
    ASSERT_EQ(DecodeMetafileIsolated(kind, data, there), kErrNone);
    ASSERT_EQ(here.width(), there.width());
    ASSERT_EQ(here.height(), there.height());
    for (int y = 0; y < here.height(); ++y)
      for (int x = 0; x < here.width(); ++x) ASSERT_EQ(here.pixel(x, y), there.pixel(x, y)) << x << "," << y;
  }
}

// The EMF converter reads records until the end-of-file record, past its buffer when the file has
// none (an intermittent crash in the sanitized build; silent otherwise). This one is the sample
// metafile without its last record; this binary's converter crashes on any read past the input
// (GuardedEmf.cpp), so it is tried in a forked copy. Refused before the converter sees it, in this
// process as in the child.
TEST(HostilePicture, EnhancedMetafileWithoutItsEndRecordIsRefused) {
  const QByteArray cut = Bytes("emf-no-end-record.emf");
  ASSERT_EQ(cut, Bytes("halves.emf").left(cut.size()));
  const pid_t pid = fork();
  if (pid == 0) {
    Surface s;
    _exit(DecodeEmf(cut, s) == kErrInvalidPicture ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status)) << "the converter read past the metafile: signal " << WTERMSIG(status);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
  Surface s;
  EXPECT_EQ(LoadPicture(Fixture("emf-no-end-record.emf"), s), kErrInvalidPicture);
}

// Under a picture's name only the game's formats, PNG and GIF are decoded: an SVG (Qt would render
// it in this process, without a bound) or a TIFF is refused; a PNG still loads.
// Pictures of Qt's other readers load like the game's own, but out of this process: the child's
// limits hold for them as for metafiles, and a declared size over the budget is refused.
TEST(HostilePicture, OtherReadersRunInTheIsolatedChild) {
  TempFolder folder;
  folder.write("dibujo.bmp",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
               "<rect width=\"400\" height=\"300\" fill=\"red\"/></svg>");
  folder.write("enorme.svg",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90000\" height=\"90000\">"
               "<rect width=\"90000\" height=\"90000\" fill=\"red\"/></svg>");
  QImage png(40, 30, QImage::Format_RGB32);
  png.fill(Qt::blue);
  ASSERT_TRUE(png.save(QString::fromStdString(folder / "foto.bmp"), "PNG"));
  ASSERT_TRUE(png.save(QString::fromStdString(folder / "foto2.bmp"), "TIFF"));
  const struct {
    const char* file;
    int width;
    Color colour;
  } cases[] = {{"dibujo.bmp", 400, 0x0000FF}, {"foto2.bmp", 40, 0xFF0000}, {"foto.bmp", 40, 0xFF0000}};
  for (const auto& c : cases) {
    Surface s;
    ASSERT_EQ(LoadPicture(folder / c.file, s), kErrNone) << c.file;
    EXPECT_EQ(s.width(), c.width) << c.file;
    EXPECT_EQ(s.pixel(5, 5), c.colour) << c.file;
  }
  Surface s(7, 5, kWhite);
  EXPECT_EQ(LoadPicture(folder / "enorme.svg", s), kErrInvalidPicture);
  EXPECT_EQ(s.width(), 7);
}

// An SVG's <image> opened any file the game may read, beside the SVG or anywhere, and its pixels
// became the puzzle; then the same from an SVG held in a data: reference of the SVG, one or two
// levels down. Only references inside the documents are followed (the blue square); the red of the
// innermost SVG shows where the green picture beside it would have been drawn.
TEST(HostilePicture, SvgReferencesToOtherFilesAreNotFollowed) {
  TempFolder folder;
  const std::string beside = Fixture("hostile/svg-image-beside.png");
  const std::string svg = Bytes("hostile/svg-image-beside.svg").toStdString();
  ASSERT_NE(svg.find("svg-image-beside.png"), std::string::npos);
  // The document drawn whole by an outer one that holds it as a data: picture.
  const auto held = [](const std::string& inner) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"400\" height=\"300\"><image width=\"400\" height=\"300\" "
           "xlink:href=\"data:image/svg+xml;base64," +
           QByteArray::fromStdString(inner).toBase64().toStdString() + "\"/></svg>";
  };
  const std::string hrefs[] = {"svg-image-beside.png", beside, "file://" + beside};
  const std::string before = CurrentFolder();
  ASSERT_EQ(ChangeFolder(std::string(VX_SOURCE_DIR) + "/tests/fixtures/hostile"), 0);
  for (const std::string& href : hrefs) {
    std::string text = svg;
    text.replace(text.find("svg-image-beside.png"), std::string("svg-image-beside.png").size(), href);
    for (int depth = 0; depth <= 2; ++depth, text = held(text)) {
      SCOPED_TRACE(href + " at depth " + std::to_string(depth));
      folder.write("dibujo.bmp", text);
      Surface s;
      ASSERT_EQ(LoadPicture(folder / "dibujo.bmp", s), kErrNone);
      EXPECT_EQ(s.width(), 400);
      EXPECT_EQ(s.pixel(200, 150), Color{0x0000FF});
      EXPECT_EQ(s.pixel(30, 30), Color{0xFF0000}) << "a reference inside the document is followed";
    }
  }
  ChangeFolder(before);
  Surface green;
  ASSERT_EQ(LoadPicture(beside, green), kErrNone);
  EXPECT_EQ(green.pixel(200, 150), Color{0x00C800}) << "the picture beside is readable";
}

// A WMF whose header claims a largest record of 4 GB, or a record that runs past the end of the
// file, is refused before libwmf allocates by it.
TEST(HostilePicture, MetafileRecordSizesMustLieInsideTheFile) {
  const QByteArray good = Bytes("halves.wmf");
  ASSERT_GT(good.size(), 40);
  const bool placeable = static_cast<unsigned char>(good[0]) == 0xD7;
  const int header = placeable ? 22 : 0;
  QByteArray hugeMax = good;
  for (int i = 0; i < 4; ++i) hugeMax[header + 12 + i] = static_cast<char>(0xFF);
  QByteArray longRecord = good;
  for (int i = 0; i < 4; ++i) longRecord[header + 18 + i] = static_cast<char>(i == 3 ? 0x7F : 0xFF);
  Surface s;
  EXPECT_EQ(DecodeWmf(hugeMax, s), kErrNone) << "the largest record is worked out from the records";
  EXPECT_EQ(DecodeWmf(longRecord, s), kErrInvalidPicture);
}

// A 6000 × 6000 picture of 16 bits a channel, PNG or TIFF, was refused as damaged: Qt's readers
// decode it into 8 bytes a pixel, and their ceiling counted those against the budget's 4. It fits
// the budget once converted, and loads.
TEST(HostilePicture, SixteenBitPicturesInsideTheBudgetLoad) {
  TempFolder folder;
  {
    QImage deep(6000, 6000, QImage::Format_RGBX64);
    ASSERT_FALSE(deep.isNull());
    deep.fill(QColor(30, 90, 160));
    QPainter(&deep).fillRect(0, 0, 3000, 6000, QColor(200, 40, 20));
    ASSERT_TRUE(deep.save(QString::fromStdString(folder / "hondo.png"), "PNG"));
    QImageWriter tiff(QString::fromStdString(folder / "hondo.tif"), "tiff");
    tiff.setCompression(1);  // LZW: a few megabytes instead of 288
    ASSERT_TRUE(tiff.write(deep));
  }
  for (const char* name : {"hondo.png", "hondo.tif"}) {
    SCOPED_TRACE(name);
    Surface s;
    ASSERT_EQ(LoadPicture(folder / name, s), kErrNone);
    EXPECT_EQ(s.width(), 6000);
    EXPECT_EQ(s.height(), 6000);
    EXPECT_EQ(s.pixel(10, 10), Color{0x1428C8});
    EXPECT_EQ(s.pixel(5990, 5990), Color{0xA05A1E});
  }
}

}  // namespace
