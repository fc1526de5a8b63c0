// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// RIFF WAVE header parsing: chunks walked by their sizes, every size checked against the file.
#include "platform/media/WaveFormat.h"

#include <cstring>

namespace vx {
namespace {

// Finds the PCM samples in a wave file held in memory and converts them to signed 16-bit values.
// ParseWave records the layout and the sample range in a WaveInfo, and SamplesAsSigned16 relies on
// that range without checking it again, so it must get the same bytes and only after ParseWave
// returned true. Multi-byte fields are assembled byte by byte, low byte first, so neither
// alignment nor host byte order matters.
std::uint32_t U32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool ParseWave(const std::uint8_t* bytes, std::size_t size, WaveInfo& out) {
  if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return false;
  bool haveFormat = false;
  WaveInfo info;
  std::size_t pos = 12;
  while (pos + 8 <= size) {
    const std::uint8_t* chunk = bytes + pos;
    std::size_t length = U32(chunk + 4);
    std::size_t body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16 || body + 16 > size) return false;
      if (U16(bytes + body) != 1) return false;  // PCM only
      info.channels = U16(bytes + body + 2);
      // A rate above the int range turns negative here and fails the lower limit checked at the
      // data chunk.
      info.sampleRate = static_cast<int>(U32(bytes + body + 4));
      info.bitsPerSample = U16(bytes + body + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return false;
      info.dataOffset = body;
      // The loop condition keeps body within size, so the subtraction cannot wrap.
      info.dataSize = length <= size - body ? length : size - body;
      if (info.channels < 1 || info.channels > 2 || info.sampleRate < 1000 || info.sampleRate > 192000 ||
          (info.bitsPerSample != 8 && info.bitsPerSample != 16))
        return false;
      // Written only on success; a failed parse leaves the caller's WaveInfo untouched.
      out = info;
      return true;
    }
    if (length > size - body) return false;
    // A length of 5 advances by 6.
    pos = body + length + (length & 1);  // chunks are padded to even sizes
  }
  return false;
}

std::vector<std::int16_t> SamplesAsSigned16(const std::uint8_t* bytes, const WaveInfo& info) {
  const std::uint8_t* data = bytes + info.dataOffset;
  std::vector<std::int16_t> out;
  if (info.bitsPerSample == 8) {
    out.reserve(info.dataSize);
    for (std::size_t i = 0; i < info.dataSize; ++i)
      out.push_back(static_cast<std::int16_t>((data[i] - 128) * 256));
  } else {
    out.reserve(info.dataSize / 2);
    // An odd last byte is dropped: 5 bytes give 2 samples.
    for (std::size_t i = 0; i + 1 < info.dataSize; i += 2)
      out.push_back(static_cast<std::int16_t>(U16(data + i)));
  }
  return out;
}

}  // namespace vx
