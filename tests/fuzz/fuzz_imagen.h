// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture fuzz targets: one decoder each, on pictures kept small so that every run is fast.
// Whatever the bytes, a decoder gives a picture of a size it may have, or an error.
#pragma once
#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>

#include "platform/media/QtImage.h"
#include "platform/raster/Surface.h"
#include "platform/services/ErrorCodes.h"

namespace vxfuzz {

constexpr long long kMaxPixels = 1024 * 1024;

template <typename Decoder>
int Decode(const std::uint8_t* data, std::size_t size, Decoder decode) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  vx::Surface s;
  const int e = decode(bytes, s);
  if (e != vx::kErrNone && e != vx::kErrInvalidPicture && e != vx::kErrOutOfMemory) __builtin_trap();
  if (e == vx::kErrNone) {
    if (s.width() < 1 || s.height() < 1 || static_cast<long long>(s.width()) * s.height() > kMaxPixels)
      __builtin_trap();
    for (int y = 0; y < s.height(); ++y)
      if ((s.row(y)[0] >> 24) != 0xFF || (s.row(y)[s.width() - 1] >> 24) != 0xFF) __builtin_trap();
  }
  return 0;
}

// A renderer of the child, its image laid over white into a surface a row at a time as the child
// writes it to the game (a 16-bit picture is converted there, row by row).
template <typename Render>
int DecodeMetafile(const std::uint8_t* data, std::size_t size, Render render) {
  return Decode(data, size, [render](const QByteArray& b, vx::Surface& s) -> int {
    QImage image;
    const int e = render(b, image, kMaxPixels);
    if (e != vx::kErrNone) return e;
    if (image.isNull() || static_cast<long long>(image.width()) * image.height() > kMaxPixels)
      return vx::kErrInvalidPicture;
    vx::Surface laid(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) vx::RowOverWhite(image, y, laid.row(y));
    s = std::move(laid);
    return vx::kErrNone;
  });
}

}  // namespace vxfuzz
