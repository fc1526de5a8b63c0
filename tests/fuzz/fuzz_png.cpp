// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the PNG and GIF readers as the child runs them. The first byte picks the format and
// its signature is put in front of the rest, so that every mutation reaches the decoder instead of
// failing the format detection.
#include "platform/media/Metafile.h"
#include "tests/fuzz/fuzz_imagen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  QByteArray bytes(data[0] & 1 ? "GIF89a" : "\x89PNG\r\n\x1A\n");
  bytes.append(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  return vxfuzz::DecodeMetafile(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size()),
                                [](const QByteArray& b, QImage& image, long long max) {
                                  return vx::RenderOtherPicture(b, image, max);
                                });
}
