// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding the picture fixtures (every BMP depth and compression, JPEG, WMF, EMF) and saving BMPs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/media/Picture.h"
#include "platform/services/ErrorCodes.h"

using namespace vx;

namespace {

std::string Fixture(const char* name) { return std::string(VX_SOURCE_DIR) + "/tests/fixtures/" + name; }

constexpr Color kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF;

struct PixelCase {
  const char* file;
  int width, height;
  std::vector<std::vector<Color>> rows;  // top row first
};
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.file; }

class DecodeExact : public ::testing::TestWithParam<PixelCase> {};

TEST_P(DecodeExact, SizeAndEveryPixel) {
  const PixelCase& c = GetParam();
  Surface s;
  ASSERT_EQ(LoadPicture(Fixture(c.file), s), kErrNone) << c.file;
  ASSERT_EQ(s.width(), c.width);
  ASSERT_EQ(s.height(), c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      EXPECT_EQ(s.pixel(x, y), c.rows[y][x]) << c.file << " at " << x << "," << y;
      EXPECT_EQ(s.row(y)[x] >> 24, 0xFFu) << "storage keeps the opaque top byte";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bitmaps, DecodeExact,
    ::testing::Values(
        PixelCase{"plain1.bmp", 3, 2, {{kWhite, kBlack, kWhite}, {kBlack, kWhite, kBlack}}},
        PixelCase{"plain4.bmp", 4, 2, {{kRed, kGreen, kBlue, kWhite}, {kBlack, kYellow, kWhite, kRed}}},
        PixelCase{"plain8.bmp", 4, 2, {{kRed, kGreen, kBlue, kWhite}, {kBlack, kYellow, kWhite, kRed}}},
        PixelCase{"plain24.bmp", 4, 2, {{kRed, kGreen, kBlue, kWhite}, {kBlack, kYellow, kWhite, kRed}}},
        PixelCase{"plain32.bmp", 4, 2, {{kRed, kGreen, kBlue, kWhite}, {kBlack, kYellow, kWhite, kRed}}},
        PixelCase{
            "rle8.rle", 6, 2, {std::vector<Color>(6, kYellow), {kRed, kRed, kRed, kGreen, kBlue, kWhite}}},
        PixelCase{
            "rle4.bmp", 6, 2, {std::vector<Color>(6, kYellow), {kRed, kGreen, kRed, kBlue, kWhite, kRed}}}),
    [](const auto& info) {
      std::string n = info.param.file;
      return n.substr(0, n.find('.'));
    });

// A picture of two halves: the left of one colour, the right of another (samples away from the seam).
struct HalvesCase {
  const char* file;
  int width, height;
  Color left, right;
  int tolerance;  // per channel; lossy JPEG only
};
void PrintTo(const HalvesCase& c, std::ostream* os) { *os << c.file; }

class DecodeHalves : public ::testing::TestWithParam<HalvesCase> {};

int ChannelDistance(Color a, Color b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return d;
}

TEST_P(DecodeHalves, NaturalSizeAndColours) {
  const HalvesCase& c = GetParam();
  Surface s;
  ASSERT_EQ(LoadPicture(Fixture(c.file), s), kErrNone) << c.file;
  ASSERT_EQ(s.width(), c.width);
  ASSERT_EQ(s.height(), c.height);
  for (int y = 2; y < c.height - 2; y += 3) {
    for (int x = 2; x < c.width / 2 - 2; x += 3)
      ASSERT_LE(ChannelDistance(s.pixel(x, y), c.left), c.tolerance) << c.file << " " << x << "," << y;
    for (int x = c.width / 2 + 2; x < c.width - 2; x += 3)
      ASSERT_LE(ChannelDistance(s.pixel(x, y), c.right), c.tolerance) << c.file << " " << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodeHalves,
                         ::testing::Values(HalvesCase{"halves.jpg", 32, 16, kRed, kBlue, 24},
                                           HalvesCase{"halves.wmf", 96, 64, kRed, kBlue, 0},
                                           HalvesCase{"halves.emf", 80, 40, kGreen, kYellow, 0}),
                         [](const auto& info) {
                           std::string n = info.param.file;
                           return n.substr(n.find('.') + 1);
                         });

// The format comes from the content: a JPEG named .bmp still decodes, and a BMP named .wmf.
TEST(Picture, FormatIsSniffedFromContent) {
  char dir[] = "/tmp/vxpicXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::pair<const char*, const char*> swaps[] = {{"halves.jpg", "/foto.BMP"},
                                                       {"plain24.bmp", "/dibujo.wmf"}};
  for (auto [from, to] : swaps) {
    std::ifstream in(Fixture(from), std::ios::binary);
    std::ofstream(std::string(dir) + to, std::ios::binary) << in.rdbuf();
  }
  Surface a, b;
  EXPECT_EQ(LoadPicture(std::string(dir) + "/foto.BMP", a), kErrNone);
  EXPECT_EQ(a.width(), 32);
  EXPECT_EQ(LoadPicture(std::string(dir) + "/dibujo.wmf", b), kErrNone);
  EXPECT_EQ(b.pixel(0, 0), kRed);
  std::system((std::string("rm -rf ") + dir).c_str());
}

TEST(Picture, DamagedFilesAreErrorsAndLeaveTheSurface) {
  for (const char* name : {"truncated.bmp", "truncated.rle", "truncated.jpg", "noise.bmp"}) {
    Surface s(7, 5, kGreen);
    EXPECT_EQ(LoadPicture(Fixture(name), s), kErrInvalidPicture) << name;
    EXPECT_EQ(s.width(), 7) << name;
    EXPECT_EQ(s.pixel(3, 3), kGreen) << name;
  }
}

// Headers claiming 100000 × 100000 pixels and the like are refused from the header alone: the files
// are a few bytes, and decoding them would need gigabytes.
TEST(Picture, AbsurdSizesAreRefusedBeforeDecoding) {
  for (const char* name : {"huge.bmp", "huge.wmf", "huge.emf", "huge.jpg"}) {
    Surface s(7, 5, kGreen);
    EXPECT_EQ(LoadPicture(Fixture(name), s), kErrInvalidPicture) << name;
    EXPECT_EQ(s.width(), 7) << name;
  }
}

TEST(Picture, MissingFileAndFolder) {
  Surface s;
  EXPECT_EQ(LoadPicture(Fixture("no-such-picture.bmp"), s), kErrFileNotFound);
  EXPECT_EQ(LoadPicture("/no-such-folder-vx/x.bmp", s), kErrPathNotFound);
  EXPECT_EQ(LoadPicture(std::string(VX_SOURCE_DIR) + "/tests/fixtures", s), kErrPathFileAccess);
}

// A 32-bit bitmap with an alpha channel, decoded in the surface's own pixels: the alpha is laid over
// white there, as everywhere else.
TEST(Picture, AlphaOfATrueColourBitmapIsLaidOverWhite) {
  QByteArray bmp(122, '\0');
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(10, 122);  // the pixels after a 108-byte header
  put32(14, 108);
  put32(18, 3);  // 3 x 1
  put32(22, 1);
  put32(26, 1 | (32 << 16));  // one plane, 32 bits a pixel
  put32(30, 3);               // by bit masks, alpha included
  put32(54, 0x00FF0000);
  put32(58, 0x0000FF00);
  put32(62, 0x000000FF);
  put32(66, 0xFF000000);
  // Blue, green, red, alpha: opaque red, black at half cover, nothing at all.
  for (const char c : {0, 0, 255, 255, 0, 0, 0, 128, 0, 0, 0, 0}) bmp.append(c);
  Surface s;
  ASSERT_EQ(DecodeBmp(bmp, s), kErrNone);
  ASSERT_EQ(s.width(), 3);
  EXPECT_EQ(s.pixel(0, 0), kRed);
  EXPECT_EQ(s.pixel(1, 0), Color{0x7F7F7F});
  EXPECT_EQ(s.pixel(2, 0), kWhite);
}

TEST(Picture, SavedBmpReadsBackExactly) {
  Surface s(5, 3, kWhite);  // odd width: rows need padding
  const Color colours[] = {kRed, kGreen, kBlue, kYellow, 0x123456, 0xABCDEF, kBlack};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) s.setPixel(x, y, colours[(x + 2 * y) % 7]);
  char path[] = "/tmp/vxsaveXXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  ASSERT_EQ(SavePicture(s, path), kErrNone);
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  EXPECT_EQ(static_cast<long>(f.tellg()), 54 + 3 * 16);  // 24-bit rows of 15 bytes padded to 16
  Surface back;
  ASSERT_EQ(LoadPicture(path, back), kErrNone);
  ASSERT_EQ(back.width(), 5);
  ASSERT_EQ(back.height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(back.pixel(x, y), s.pixel(x, y)) << x << "," << y;
  std::remove(path);
}

TEST(Picture, SaveIntoMissingFolderFails) {
  Surface s(2, 2);
  EXPECT_EQ(SavePicture(s, "/no-such-folder-vx/vxportap.bmp"), kErrPathNotFound);
  EXPECT_NE(SavePicture(Surface(), "/tmp/vx-empty.bmp"), kErrNone);
}

}  // namespace

// The size a file declares, read from its header without decoding it: also far beyond what the
// decoders take in, and never from a file that is not a picture.
TEST(PictureSizeTest, ReadsTheDeclaredSizeOfEachKind) {
  const struct {
    const char* file;
    int error, width, height;
  } casos[] = {
      {"plain24.bmp", kErrNone, 0, 0},
      {"halves.jpg", kErrNone, 0, 0},
      {"solid400x300.gif", kErrNone, 400, 300},
      {"hostile/png-20000x20000-header.png", kErrNone, 20000, 20000},
      {"hostile/png-text-chunk-2gib.png", kErrNone, 640, 480},
      {"hostile/gif-36-bytes-64mpx.gif", kErrNone, 15404, 4201},
      {"halves.wmf", kErrInvalidPicture, 0, 0},
      {"hostile/session-fewer-piece-lines.ini", kErrInvalidPicture, 0, 0},
  };
  for (const auto& c : casos) {
    int w = -1, h = -1;
    ASSERT_EQ(PictureSize(Fixture(c.file), w, h), c.error) << c.file;
    if (c.error != kErrNone) continue;
    if (c.width > 0) {
      EXPECT_EQ(w, c.width) << c.file;
      EXPECT_EQ(h, c.height) << c.file;
      continue;
    }
    // The others: the size their decoder gives them.
    Surface s;
    ASSERT_EQ(LoadPicture(Fixture(c.file), s), kErrNone) << c.file;
    EXPECT_EQ(w, s.width()) << c.file;
    EXPECT_EQ(h, s.height()) << c.file;
  }
}
