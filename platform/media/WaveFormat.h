// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The RIFF WAVE header: where the PCM samples of a wave file lie and how they are laid out.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

struct WaveInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::size_t dataOffset = 0;  // of the first sample, from the start of the file
  std::size_t dataSize = 0;    // in bytes, within the file
};

// True for an uncompressed PCM wave of 8 or 16 bits, 1 or 2 channels; a data chunk that claims more
// than the file holds is cut to what is there.
bool ParseWave(const std::uint8_t* bytes, std::size_t size, WaveInfo& out);

// The samples of a parsed wave as signed 16-bit values, channels interleaved. Unsigned 8-bit samples
// are centred on 0: a sound server fills an idle stream with zero bytes, and in unsigned 8-bit that
// is full scale, not silence.
std::vector<std::int16_t> SamplesAsSigned16(const std::uint8_t* bytes, const WaveInfo& info);

}  // namespace vx
