// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the Windows metafile (libwmf) decoder, in this process, with the header checks
// the game applies before its child process decodes.
#include "platform/media/Metafile.h"
#include "tests/fuzz/fuzz_imagen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vxfuzz::DecodeMetafile(data, size, [](const QByteArray& b, QImage& image, long long max) {
    return vx::RenderWmf(b, image, max);
  });
}
