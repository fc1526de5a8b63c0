// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the JPEG decoder.
#include "platform/media/Picture.h"
#include "tests/fuzz/fuzz_imagen.h"

// Runs the JPEG decoder on each input under the shared pixel limit; Decode traps on bad results.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vxfuzz::Decode(data, size, [](const QByteArray& b, vx::Surface& s) {
    return vx::DecodeJpeg(b, s, vxfuzz::kMaxPixels);
  });
}
