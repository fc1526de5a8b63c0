// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the child's decoder for every format that is not the game's own (PNG, GIF, SVG,
// TIFF, WebP...), in this process, with the checks the child applies before Qt's readers see the
// bytes.
#include "platform/media/Metafile.h"
#include "tests/fuzz/fuzz_imagen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vxfuzz::DecodeMetafile(data, size, [](const QByteArray& b, QImage& image, long long max) {
    return vx::RenderOtherPicture(b, image, max);
  });
}
