// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the picture fixtures of the decoder tests: BMPs of every depth and compression, a JPEG,
// a WMF and an EMF, byte by byte, plus damaged files. Usage: tool_make_fixtures <folder>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& v, std::uint16_t x) {
  v.push_back(x & 0xFF);
  v.push_back(x >> 8);
}
void Put32(Bytes& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back((x >> (8 * i)) & 0xFF);
}
void Set32(Bytes& v, std::size_t at, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = (x >> (8 * i)) & 0xFF;
}

bool Write(const std::string& path, const Bytes& b) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  return std::fclose(f) == 0 && ok;
}

// The test palette, as 0xRRGGBB: black, red, green, blue, white, yellow, then greys.
constexpr std::uint32_t kPalette[16] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFFFF00,
                                        0x101010, 0x202020, 0x303030, 0x404040, 0x505050, 0x606060,
                                        0x707070, 0x808080, 0x909090, 0xA0A0A0};

// A BMP with a BITMAPINFOHEADER: `pixels` are the stored rows (already padded or RLE-coded).
Bytes Bmp(int w, int h, int bpp, int compression, int paletteSize, const Bytes& pixels) {
  Bytes b{'B', 'M'};
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 14 + 40 + 4 * paletteSize);
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(w));
  Put32(b, static_cast<std::uint32_t>(h));
  Put16(b, 1);
  Put16(b, static_cast<std::uint16_t>(bpp));
  Put32(b, static_cast<std::uint32_t>(compression));
  Put32(b, static_cast<std::uint32_t>(pixels.size()));
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, static_cast<std::uint32_t>(paletteSize));
  Put32(b, 0);
  for (int i = 0; i < paletteSize; ++i) Put32(b, kPalette[i]);  // B, G, R, 0 in the file
  b.insert(b.end(), pixels.begin(), pixels.end());
  Set32(b, 2, static_cast<std::uint32_t>(b.size()));
  return b;
}

// The 4 × 2 picture every plain BMP holds, by palette index: top row red, green, blue, white;
// bottom row black, yellow, white, red.
constexpr int kIndex[2][4] = {{1, 2, 3, 4}, {0, 5, 4, 1}};

Bytes PaddedRow(Bytes row) {
  while (row.size() % 4) row.push_back(0);
  return row;
}

Bytes PlainBmp(int bpp) {
  Bytes px;
  for (int y = 1; y >= 0; --y) {  // bottom-up
    Bytes row;
    for (int x = 0; x < 4; ++x) {
      int i = kIndex[y][x];
      std::uint32_t c = kPalette[i];
      if (bpp == 24 || bpp == 32) {
        row.push_back(c & 0xFF);
        row.push_back((c >> 8) & 0xFF);
        row.push_back((c >> 16) & 0xFF);
        if (bpp == 32) row.push_back(0);
      } else if (bpp == 8) {
        row.push_back(static_cast<std::uint8_t>(i));
      } else if (bpp == 4) {
        if (x % 2 == 0)
          row.push_back(static_cast<std::uint8_t>(i << 4));
        else
          row.back() |= static_cast<std::uint8_t>(i);
      }
    }
    px = [&] {
      Bytes all = px;
      Bytes padded = PaddedRow(row);
      all.insert(all.end(), padded.begin(), padded.end());
      return all;
    }();
  }
  int paletteSize = bpp == 8 ? 16 : bpp == 4 ? 16 : 0;
  return Bmp(4, 2, bpp, 0, paletteSize, px);
}

// 1 bit: a 3 × 2 chequer of black (0) and white (1), palette black, white.
Bytes MonoBmp() {
  Bytes px = {0b01000000, 0, 0, 0, 0b10100000, 0, 0, 0};  // bottom row 0,1,0; top row 1,0,1
  Bytes b{'B', 'M'};
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 14 + 40 + 8);
  Put32(b, 40);
  Put32(b, 3);
  Put32(b, 2);
  Put16(b, 1);
  Put16(b, 1);
  Put32(b, 0);
  Put32(b, static_cast<std::uint32_t>(px.size()));
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 2);
  Put32(b, 0);
  Put32(b, 0x000000);
  Put32(b, 0xFFFFFF);
  b.insert(b.end(), px.begin(), px.end());
  Set32(b, 2, static_cast<std::uint32_t>(b.size()));
  return b;
}

// RLE8, 6 × 2: bottom row a run of 3 red, then absolute green, blue, white (padded to a word);
// top row a run of 6 yellow.
Bytes Rle8Bmp() {
  Bytes px = {3, 1, 0, 3, 2, 3, 4, 0, 0, 0,  // run, absolute, end of line
              6, 5, 0, 1};                   // run, end of bitmap
  return Bmp(6, 2, 8, 1, 16, px);
}

// RLE4, 6 × 2: bottom row a run of 3 alternating red, green, red, then absolute blue, white, red;
// top row a run of 6 yellow.
Bytes Rle4Bmp() {
  Bytes px = {3, 0x12, 0, 3, 0x34, 0x10, 0, 0,  // run, absolute (two bytes: already a word), end of line
              6, 0x55, 0, 1};
  return Bmp(6, 2, 4, 2, 16, px);
}

Bytes HugeBmpHeader() {
  Bytes b = Bmp(100000, 100000, 24, 0, 0, Bytes(16, 0));
  Set32(b, 34, 0);
  return b;
}

// A placeable WMF of 960 × 640 units at 960 units per inch, so 96 × 64 pixels at 96 dpi:
// the left half red, the right half blue, filled with a null pen.
Bytes Wmf() {
  Bytes rec;
  auto record = [&](std::uint16_t fn, std::vector<std::int16_t> params) {
    Put32(rec, static_cast<std::uint32_t>(3 + params.size()));
    Put16(rec, fn);
    for (auto p : params) Put16(rec, static_cast<std::uint16_t>(p));
  };
  record(0x0103, {8});                     // SetMapMode MM_ANISOTROPIC
  record(0x020B, {0, 0});                  // SetWindowOrg (y, x)
  record(0x020C, {640, 960});              // SetWindowExt (y, x)
  record(0x02FA, {5, 0, 0, 0, 0});         // CreatePenIndirect PS_NULL
  record(0x012D, {0});                     // SelectObject 0
  record(0x02FC, {0, 0x00FF, 0x0000, 0});  // CreateBrushIndirect solid, colour 0x0000FF (red)
  record(0x012D, {1});
  record(0x041B,
         {641, 481, 0, 0});  // Rectangle (bottom, right, top, left); a null pen draws right/bottom exclusive
  record(0x01F0, {1});       // DeleteObject 1
  record(0x02FC, {0, 0x0000, 0x00FF, 0});  // solid brush 0xFF0000 (blue)
  record(0x012D, {1});
  record(0x041B, {641, 961, 0, 480});
  record(0x0000, {});  // end of file

  const std::uint32_t maxRecord = 8;  // words of the longest record, CreatePenIndirect
  Bytes b;
  Put32(b, 0x9AC6CDD7u);
  Put16(b, 0);
  Put16(b, 0);
  Put16(b, 0);
  Put16(b, 960);
  Put16(b, 640);
  Put16(b, 960);  // units per inch
  Put32(b, 0);
  std::uint16_t checksum = 0;
  for (std::size_t i = 0; i < 20; i += 2) checksum ^= static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8));
  Put16(b, checksum);
  Put16(b, 1);  // memory metafile
  Put16(b, 9);  // header words
  Put16(b, 0x0300);
  Put32(b, static_cast<std::uint32_t>((18 + rec.size()) / 2));
  Put16(b, 2);  // objects
  Put32(b, maxRecord);
  Put16(b, 0);
  b.insert(b.end(), rec.begin(), rec.end());
  return b;
}

// An EMF of 80 × 40 reference pixels: left half green, right half yellow, filled with a null pen.
Bytes Emf() {
  Bytes rec;
  int records = 0;
  auto record = [&](std::uint32_t type, std::vector<std::int32_t> params) {
    Put32(rec, type);
    Put32(rec, static_cast<std::uint32_t>(8 + 4 * params.size()));
    for (auto p : params) Put32(rec, static_cast<std::uint32_t>(p));
    ++records;
  };
  record(37, {static_cast<std::int32_t>(0x80000008)});  // SelectObject NULL_PEN
  record(39, {1, 0, 0x0000FF00, 0});                    // CreateBrushIndirect 1: solid green (0x00BBGGRR)
  record(37, {1});
  record(43, {0, 0, 41, 41});         // Rectangle, right/bottom exclusive with a null pen
  record(39, {2, 0, 0x0000FFFF, 0});  // brush 2: solid yellow
  record(37, {2});
  record(43, {40, 0, 81, 41});
  record(14, {0, 0, 20});  // EOF: no palette
  const int headerSize = 88;
  Bytes b;
  Put32(b, 1);
  Put32(b, headerSize);
  for (std::int32_t v : {0, 0, 79, 39}) Put32(b, static_cast<std::uint32_t>(v));  // bounds, inclusive
  // Frame in hundredths of a millimetre on a device of 1 pixel per 0.25 mm: 80 × 40 pixels.
  for (std::int32_t v : {0, 0, 2000, 1000}) Put32(b, static_cast<std::uint32_t>(v));
  Put32(b, 0x464D4520);  // " EMF"
  Put32(b, 0x00010000);
  Put32(b, 0);  // total size, set below
  Put32(b, 0);  // records, set below
  Put16(b, 3);  // handles
  Put16(b, 0);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 1024);  // reference device: 1024 × 768 pixels
  Put32(b, 768);
  Put32(b, 256);  // on 256 × 192 millimetres
  Put32(b, 192);
  b.insert(b.end(), rec.begin(), rec.end());
  Set32(b, 48, static_cast<std::uint32_t>(b.size()));
  Set32(b, 52, static_cast<std::uint32_t>(records + 1));
  return b;
}

// Headers that claim an absurd picture size, over a few bytes of content.
Bytes HugeWmf() {
  Bytes b = Wmf();
  b[10] = 0xFF, b[11] = 0x7F;  // right = 32767 units
  b[14] = 1, b[15] = 0;        // at one unit per inch
  std::uint16_t checksum = 0;
  for (std::size_t i = 0; i < 20; i += 2) checksum ^= static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8));
  b[20] = checksum & 0xFF, b[21] = checksum >> 8;
  return b;
}

Bytes HugeEmf() {
  Bytes b = Emf();
  Set32(b, 16, 199999);   // bounds 200000 pixels wide
  Set32(b, 32, 5000000);  // frame 50 m wide
  return b;
}

// The JPEG's frame header rewritten to 60000 × 60000.
Bytes HugeJpeg(Bytes jpeg) {
  for (std::size_t i = 0; i + 9 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = 0xEA, jpeg[i + 6] = 0x60;
      jpeg[i + 7] = 0xEA, jpeg[i + 8] = 0x60;
      break;
    }
  return jpeg;
}

Bytes Jpeg() {
  QImage img(32, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) img.setPixel(x, y, x < 16 ? 0xFFFF0000u : 0xFF0000FFu);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "JPEG", 95);
  return Bytes(data.begin(), data.end());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  Bytes jpeg = Jpeg();
  Bytes bmp24 = PlainBmp(24);
  Bytes rle8 = Rle8Bmp();
  std::mt19937 random(20240611u);
  Bytes noise(600);
  for (auto& n : noise) n = static_cast<std::uint8_t>(random());

  struct Out {
    const char* name;
    Bytes bytes;
  } outs[] = {
      {"plain1.bmp", MonoBmp()},
      {"plain4.bmp", PlainBmp(4)},
      {"plain8.bmp", PlainBmp(8)},
      {"plain24.bmp", bmp24},
      {"plain32.bmp", PlainBmp(32)},
      {"rle8.rle", rle8},
      {"rle4.bmp", Rle4Bmp()},
      {"halves.jpg", jpeg},
      {"halves.wmf", Wmf()},
      {"halves.emf", Emf()},
      {"huge.bmp", HugeBmpHeader()},
      {"huge.wmf", HugeWmf()},
      {"huge.emf", HugeEmf()},
      {"huge.jpg", HugeJpeg(jpeg)},
      {"truncated.bmp", Bytes(bmp24.begin(), bmp24.begin() + 60)},
      {"truncated.jpg", Bytes(jpeg.begin(), jpeg.end() - 40)},
      {"truncated.rle", Bytes(rle8.begin(), rle8.end() - 5)},
      {"noise.bmp", noise},
  };
  for (const auto& o : outs) {
    if (!Write(dir + o.name, o.bytes)) {
      std::fprintf(stderr, "cannot write %s%s\n", dir.c_str(), o.name);
      return 1;
    }
  }
  return 0;
}
