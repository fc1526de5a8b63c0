// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The nine sample pictures of the program folder: readable by the game and within its size limits.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/media/Picture.h"
#include "platform/raster/Surface.h"

namespace {

// A file that can't be opened gives an empty vector, not an error, so callers check the size
// before they index into the result.
std::vector<std::uint8_t> Bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The top byte is cast before its shift because a byte promotes to int, where 0x80 << 24 would not
// fit. There is no bounds check: at + 4 must not exceed the size.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Start-of-frame marker of a JPEG: 0xC0 is baseline, 0xC2 progressive.
int FrameMarker(const std::vector<std::uint8_t>& b) {
  size_t at = 2;
  while (at + 4 <= b.size() && b[at] == 0xFF) {
    const int marker = b[at + 1];
    // C4, C8 and CC lie inside the range but do not start a frame, so the walk steps over them.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return marker;
    // The big-endian length counts its own two bytes but not the marker's: a length of 00 10 moves
    // on 2 + 16 = 18 bytes.
    at += 2 + (b[at + 2] << 8 | b[at + 3]);
  }
  return -1;
}

const std::string kApp = VX_SOURCE_DIR "/assets/app/";

TEST(Muestras, AllNineLoadAtAnAdmittedSize) {
  for (const char* nombre : {"123.BMP", "FORMAS.BMP", "CAMPANA.JPG", "CASA.JPG", "CATEDRAL.JPG", "FUENTE.JPG",
                             "PALMERAS.JPG", "PUERTA.JPG", "TRANVIA.JPG"}) {
    vx::Surface imagen;
    ASSERT_EQ(vx::LoadPicture(kApp + nombre, imagen), 0) << nombre;
    EXPECT_GE(imagen.width(), 640) << nombre;
    EXPECT_LE(imagen.width(), 1024) << nombre;
    EXPECT_GE(imagen.height(), 480) << nombre;
    EXPECT_LE(imagen.height(), 768) << nombre;
  }
}

TEST(Muestras, BitmapsAreStoredAsTheirNamesPromise) {
  const struct {
    const char* nombre;
    int bits;
    std::uint32_t compresion;
  } casos[] = {{"123.BMP", 8, 1}, {"FORMAS.BMP", 24, 0}};
  for (const auto& c : casos) {
    const std::vector<std::uint8_t> b = Bytes(kApp + c.nombre);
    // 54 bytes are the 14-byte file header plus a 40-byte info header, enough for every fixed
    // offset read below.
    ASSERT_GE(b.size(), 54u) << c.nombre;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Le32(b, 2), b.size()) << c.nombre;
    EXPECT_EQ(b[28] | b[29] << 8, c.bits) << c.nombre;
    // Compression 1 is 8-bit run-length coding, 0 is plain pixels.
    EXPECT_EQ(Le32(b, 30), c.compresion) << c.nombre;
  }
}

TEST(Muestras, PhotographsAreSmallBaselineJpegs) {
  for (const char* nombre : {"CAMPANA.JPG", "CASA.JPG", "CATEDRAL.JPG", "FUENTE.JPG", "PALMERAS.JPG",
                             "PUERTA.JPG", "TRANVIA.JPG"}) {
    const std::vector<std::uint8_t> b = Bytes(kApp + nombre);
    ASSERT_GE(b.size(), 4u) << nombre;
    EXPECT_EQ(b[0], 0xFF);
    EXPECT_EQ(b[1], 0xD8);
    // A file whose walk meets no frame header gives -1 and fails here too.
    EXPECT_EQ(FrameMarker(b), 0xC0) << nombre;
    EXPECT_LE(b.size(), 250u * 1024) << nombre;
  }
}

}  // namespace
