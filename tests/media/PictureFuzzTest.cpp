// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged pictures: every fixture with bytes flipped, cut or repeated still gives a picture or an error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "platform/media/Picture.h"
#include "platform/services/ErrorCodes.h"

using namespace vx;

namespace {

// Feeds LoadPicture 300 damaged copies of each fixture and accepts only a picture within the size
// limits or kErrInvalidPicture. ReadFixture gives the intact bytes, each round damages a fresh
// copy of them, and one temporary file carries the result, since the loader takes a path.
std::vector<char> ReadFixture(const std::string& name) {
  std::ifstream f(std::string(VX_SOURCE_DIR) + "/tests/fixtures/" + name, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(f), {});
}

class DamagedPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedPicture, NeverCrashesAndReportsDecodeErrors) {
  const std::vector<char> original = ReadFixture(GetParam());
  // A fixture that can't be opened reads as empty, and the modulo by bytes.size() below would then
  // divide by zero.
  ASSERT_FALSE(original.empty());
  char path[] = "/tmp/vxfuzzXXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  // The fixed seed gives the same damage on each run, so the round number in a failure is enough
  // to repeat it.
  std::mt19937 random(1234);
  int decoded = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<char> bytes = original;
    switch (round % 3) {
      case 0:  // a few bytes changed anywhere, the header included
        for (int k = 0; k < 1 + round % 5; ++k) bytes[random() % bytes.size()] = static_cast<char>(random());
        break;
      case 1:  // cut short
        // The new length runs from 0 to one less than the old, so at least one byte goes and an
        // empty file is possible.
        bytes.resize(random() % bytes.size());
        break;
      case 2:  // a stretch repeated, so sizes and offsets point elsewhere
      {
        std::size_t at = random() % bytes.size(), n = 1 + random() % 64;
        // Copied out first, because insert may not take its source from the vector it grows. The
        // stretch stops at the end: 10 bytes before it, n = 64 still copies 10.
        std::vector<char> part(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + n));
        bytes.insert(bytes.begin() + at, part.begin(), part.end());
        break;
      }
    }
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // LoadPicture opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
    Surface s;
    const int e = LoadPicture(path, s);
    ASSERT_TRUE(e == kErrNone || e == kErrInvalidPicture) << GetParam() << " round " << round << ": " << e;
    if (e == kErrNone) {
      ++decoded;
      EXPECT_GT(s.width(), 0);
      EXPECT_LE(s.width(), kMaxPictureSide);
      EXPECT_LE(s.height(), kMaxPictureSide);
    }
  }
  std::remove(path);
  // Only reported: a fixture none of whose rounds decodes still passes.
  RecordProperty("decoded", decoded);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedPicture,
                         ::testing::Values("plain4.bmp", "plain24.bmp", "rle8.rle", "rle4.bmp", "halves.jpg",
                                           "halves.wmf", "halves.emf"),
                         [](const auto& info) {
                           // GoogleTest refuses dots in these names. The extension stays, as the
                           // three halves files differ only there.
                           std::string n = info.param;
                           for (char& c : n)
                             if (c == '.') c = '_';
                           return n;
                         });

}  // namespace
