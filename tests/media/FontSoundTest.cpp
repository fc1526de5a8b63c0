// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The embedded font drawn into surfaces, the wave parser, sound without a device, the clipboard image
// and the compiled-in resources.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/media/Clipboard.h"
#include "platform/media/Fonts.h"
#include "platform/media/Resources.h"
#include "platform/media/Sound.h"
#include "platform/media/WaveFormat.h"

using namespace vx;

namespace {

// A colour holds red in its low byte and blue in its third, so this is blue 128 with no red or
// green.
constexpr Color kNavy = 0x800000;

// Columns of the surface that hold at least one pixel of colour c.
std::pair<int, int> InkColumns(const Surface& s, Color c) {
  // Without a pixel of that colour the result stays {width, -1}, left greater than right, which
  // the callers' checks on the left column then reject.
  int left = s.width(), right = -1;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.pixel(x, y) == c) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return {left, right};
}

TEST(Fonts, TextIsDrawnCrispAndAsWideAsMeasured) {
  for (int px : {11, 13, 16}) {
    for (bool bold : {false, true}) {
      const Font& f = EmbeddedFont(px, bold);
      Surface s(300, 40, kWhite);
      const std::string text = "Histórico Velocidad";
      f.draw(s, 20, 5, text, kNavy);
      // Each pixel must be exactly the ink or exactly the background. A blended edge would be
      // neither and would land in `other`.
      int ink = 0, other = 0;
      for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
          Color c = s.pixel(x, y);
          if (c == kNavy)
            ++ink;
          else if (c != kWhite)
            ++other;
        }
      EXPECT_GT(ink, 40) << px;
      EXPECT_EQ(other, 0) << "no antialiased shades at " << px;
      auto [left, right] = InkColumns(s, kNavy);
      const int width = f.textWidth(text);
      EXPECT_GE(left, 20) << px;
      EXPECT_LE(left, 22) << px;
      // `right` is the last inked column, so one is added before taking away the pen's start at
      // 20. The slack of 3 allows for blank columns that the measured width may count around the
      // glyphs.
      EXPECT_NEAR(right + 1 - 20, width, 3) << px;
      EXPECT_GE(f.textHeight(), px) << px;
      // The ceiling is about one and a half times the size in whole numbers: 17 for 11, 20 for 13,
      // 25 for 16.
      EXPECT_LE(f.textHeight(), px + px / 2 + 1) << px;
    }
  }
}

TEST(Fonts, SizesDifferAndBoldIsWider) {
  const std::string text = "Rectángulos";
  EXPECT_LT(EmbeddedFont(11).textWidth(text), EmbeddedFont(16).textWidth(text));
  EXPECT_LT(EmbeddedFont(13).textWidth(text), EmbeddedFont(13, true).textWidth(text));
  // Addresses are compared, not contents: two calls with the same size and weight must give the
  // same object.
  EXPECT_EQ(&EmbeddedFont(13), &EmbeddedFont(13)) << "fonts are cached";
  EXPECT_EQ(EmbeddedFont(11).textWidth(""), 0);
}

TEST(Fonts, DrawingHonoursTheClipAndTheSurfaceEdges) {
  Surface s(60, 20, kWhite);
  Region clip(Rect{0, 0, 30, 20});
  s.selectClip(&clip);
  EmbeddedFont(13).draw(s, -5, 2, "WWWWWWWWWWWW", kBlack);  // starts off the left edge, runs past the clip
  s.selectClip(nullptr);
  auto [left, right] = InkColumns(s, kBlack);
  EXPECT_EQ(left, 0);
  EXPECT_LE(right, 29);
}

// Builds a one-channel RIFF file in memory. `samples` is the length of the data in bytes whatever
// `bits` says, so four 16-bit samples need 8. The data chunk comes last, which lets the tests cut
// it short or overwrite it from the end.
std::vector<std::uint8_t> Wave(int rate, std::size_t samples, std::uint16_t bits = 8,
                               std::uint16_t format = 1) {
  // Bytes go out lowest first, as RIFF wants, whatever the order of the machine.
  auto put32 = [](std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back((x >> (8 * i)) & 0xFF);
  };
  auto put16 = [](std::vector<std::uint8_t>& v, std::uint16_t x) {
    v.push_back(x & 0xFF);
    v.push_back(x >> 8);
  };
  std::vector<std::uint8_t> w = {'R', 'I', 'F', 'F'};
  put32(w, static_cast<std::uint32_t>(36 + 8 + samples));
  for (char c : std::string("WAVEfmt ")) w.push_back(static_cast<std::uint8_t>(c));
  put32(w, 16);
  put16(w, format);
  put16(w, 1);
  put32(w, static_cast<std::uint32_t>(rate));
  put32(w, static_cast<std::uint32_t>(rate * bits / 8));
  put16(w, static_cast<std::uint16_t>(bits / 8));
  put16(w, bits);
  for (char c : std::string("LIST")) w.push_back(static_cast<std::uint8_t>(c));  // a chunk to step over
  // The size says 3 but four bytes follow. A parser that stepped by 3 would look for the next
  // chunk's name one byte early and never find "data".
  put32(w, 3);
  w.insert(w.end(), {'a', 'b', 'c', 0});  // odd size: padded
  for (char c : std::string("data")) w.push_back(static_cast<std::uint8_t>(c));
  put32(w, static_cast<std::uint32_t>(samples));
  // A square wave around the 8-bit silence of 128: ten bytes of 88, then ten of 168, and so on.
  for (std::size_t i = 0; i < samples; ++i)
    w.push_back(static_cast<std::uint8_t>(128 + ((i / 10) % 2 ? 40 : -40)));
  return w;
}

TEST(WaveFormat, ParsesPcmAndRejectsTheRest) {
  auto w = Wave(11025, 500);
  WaveInfo info;
  ASSERT_TRUE(ParseWave(w.data(), w.size(), info));
  EXPECT_EQ(info.sampleRate, 11025);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.bitsPerSample, 8);
  EXPECT_EQ(info.dataSize, 500u);
  // The data starts at byte 56: 12 of RIFF header, 24 of format chunk, 12 of the padded LIST chunk
  // and 8 of the data chunk's own header.
  EXPECT_EQ(w[info.dataOffset], w[w.size() - 500]);

  auto shortData = Wave(8000, 500);
  shortData.resize(shortData.size() - 100);  // the data chunk claims more than there is
  ASSERT_TRUE(ParseWave(shortData.data(), shortData.size(), info));
  EXPECT_EQ(info.dataSize, 400u);
  EXPECT_EQ(info.sampleRate, 8000);

  // Only the format tag differs from a good file, so the refusal can come from nothing else.
  auto adpcm = Wave(11025, 100, 8, 2);
  EXPECT_FALSE(ParseWave(adpcm.data(), adpcm.size(), info));
  auto noHeader = Wave(11025, 100);
  // Thirty bytes end inside the format chunk, whose body runs from 20 to 36.
  EXPECT_FALSE(ParseWave(noHeader.data(), 30, info));
  EXPECT_FALSE(ParseWave(nullptr, 0, info));
  auto hugeChunk = Wave(11025, 100);
  // These four bytes are the format chunk's size. Added to the body's offset in 32 bits, 20 +
  // 0xFFFFFFFF would wrap to 19 and seem to fit.
  hugeChunk[16] = 0xFF, hugeChunk[17] = 0xFF, hugeChunk[18] = 0xFF, hugeChunk[19] = 0xFF;
  EXPECT_FALSE(ParseWave(hugeChunk.data(), hugeChunk.size(), info));
}

// Played samples are signed 16-bit: 8-bit ones are centred, so that the byte 128 (the 8-bit silence)
// and the zero a server pads an idle stream with are the same silence.
TEST(WaveFormat, SamplesBecomeSigned16) {
  struct Case {
    const char* name;
    std::uint16_t bits;
    std::vector<std::uint8_t> data;
    std::vector<std::int16_t> samples;
  };
  // An 8-bit sample becomes (byte - 128) * 256, so 255 gives 127 * 256 = 32512. The 16-bit ones
  // are read low byte first, and an odd last byte is dropped.
  const Case cases[] = {
      {"8 bits", 8, {128, 0, 255, 1, 129}, {0, -32768, 32512, -32512, 256}},
      {"16 bits", 16, {0x00, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0x34, 0x12}, {0, 32767, -32768, 0x1234}},
      {"16 bits, a byte short", 16, {0x01, 0x00, 0xFF}, {1}},
  };
  for (const Case& c : cases) {
    auto w = Wave(11025, c.data.size(), c.bits);
    std::copy(c.data.begin(), c.data.end(), w.end() - static_cast<std::ptrdiff_t>(c.data.size()));
    WaveInfo info;
    ASSERT_TRUE(ParseWave(w.data(), w.size(), info)) << c.name;
    EXPECT_EQ(SamplesAsSigned16(w.data(), info), c.samples) << c.name;
  }
}

TEST(Sound, PlayReturnsAtOnceAndCounts) {
  // The count belongs to the whole process, so only its growth is compared.
  const int before = SoundsStartedForTesting();
  const auto long_sound = Wave(11025, 11025 * 5);  // five seconds
  const auto start = std::chrono::steady_clock::now();
  PlayWave(long_sound);
  PlayWave(Wave(8000, 800));  // cuts off the first
  PlayWave({1, 2, 3});        // not a wave: nothing heard, nothing reported
  StopSound();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The limit lies well under the first sound's five seconds, so waiting for it to end would fail
  // here.
  EXPECT_LT(seconds, 2.0) << "playback never blocks for the sound's length";
  // The three bytes that are no wave count too.
  EXPECT_EQ(SoundsStartedForTesting(), before + 3);
}

TEST(Clipboard, ImageOnTheClipboardIsRead) {
  QImage img(6, 4, QImage::Format_RGB32);
  img.fill(QColor(0x12, 0x34, 0x56));
  img.setPixel(5, 3, qRgb(255, 0, 0));
  QGuiApplication::clipboard()->setImage(img);
  ASSERT_TRUE(ClipboardHasBitmap());
  Surface s;
  ASSERT_TRUE(ClipboardBitmap(s));
  EXPECT_EQ(s.width(), 6);
  EXPECT_EQ(s.height(), 4);
  EXPECT_EQ(s.pixel(0, 0), 0x563412u);
  // The last pixel of the last row shows that the picture is neither flipped nor mirrored.
  EXPECT_EQ(s.pixel(5, 3), 0x0000FFu);

  QGuiApplication::clipboard()->setText("texto");
  EXPECT_FALSE(ClipboardHasBitmap());
  // A failed read must leave the caller's surface as it was.
  Surface kept(2, 2, kNavy);
  EXPECT_FALSE(ClipboardBitmap(kept));
  EXPECT_EQ(kept.pixel(0, 0), kNavy);
}

TEST(Resources, MissingOnesAreEmpty) {
  EXPECT_TRUE(LoadSoundResource(0).empty());
  // 0 and 13 lie just outside the sound numbers, 1 to 12.
  EXPECT_TRUE(LoadSoundResource(13).empty());
  Surface s(3, 3, kNavy);
  EXPECT_FALSE(LoadImageResource("NoSuchArtwork", s));
  EXPECT_EQ(s.width(), 3);
}

// Every sound and picture of the assets folder is compiled in and reads back as the file holds it.
TEST(Resources, CompiledInAssetsMatchTheirFiles) {
  const std::string assets = std::string(VX_SOURCE_DIR) + "/assets/";
  int found = 0;
  for (int id = 1; id <= 12; ++id) {
    std::ifstream f(assets + "sounds/" + std::to_string(id) + ".wav", std::ios::binary);
    // A number without a file is skipped, so gaps are allowed; the count at the end keeps the test
    // from passing with nothing compared.
    if (!f) continue;
    ++found;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(f), {}};
    EXPECT_EQ(LoadSoundResource(id), bytes) << id;
  }
  for (const auto& entry : std::filesystem::directory_iterator(assets + "images")) {
    const std::string name = entry.path().stem().string();
    QImage file(QString::fromStdString(entry.path().string()));
    if (file.isNull()) continue;
    ++found;
    Surface s;
    ASSERT_TRUE(LoadImageResource(name, s)) << name;
    EXPECT_EQ(s.width(), file.width()) << name;
    EXPECT_EQ(s.height(), file.height()) << name;
    const QRgb p = file.pixel(file.width() / 2, file.height() / 2);
    // Only an opaque centre pixel has its colour compared, since a translucent one has no single
    // expected value here.
    if (qAlpha(p) == 255) {
      EXPECT_EQ(s.pixel(file.width() / 2, file.height() / 2),
                static_cast<Color>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16)))
          << name;
    }
  }
  EXPECT_GT(found, 0) << "the assets folder holds sounds and artwork";
}

}  // namespace
