// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversion between Qt images and surfaces: the surface stores RGBX8888 bytes, as Qt does.
#include "platform/media/QtImage.h"

#include <QImageReader>
#include <QPainter>
#include <new>

#include "platform/media/Picture.h"

namespace vx {
namespace {

// Qt's readers refuse images above a ceiling of their own (256 MB by default). It is set here, once,
// before any picture is read, so that files, metafiles, the clipboard and the artwork all meet the
// same one: the largest picture the budget admits, in the eight bytes a pixel a 16-bit PNG or TIFF
// is decoded into before it becomes the surface's four.
[[maybe_unused]] const bool kLimiteQt = [] {
  SetReaderAllocationLimit();
  return true;
}();

// One of Qt's 0xAARRGGBB words, its alpha not premultiplied, laid over white as a surface pixel.
std::uint32_t StraightOverWhite(std::uint32_t p) {
  const std::uint32_t a = p >> 24, white = 255 * (255 - a);
  const std::uint32_t r = ((((p >> 16) & 0xFF) * a + white + 127) / 255);
  const std::uint32_t g = ((((p >> 8) & 0xFF) * a + white + 127) / 255);
  const std::uint32_t b = (((p & 0xFF) * a + white + 127) / 255);
  return Surface::kOpaque | (b << 16) | (g << 8) | r;
}

}  // namespace

void SetReaderAllocationLimit() {
  QImageReader::setAllocationLimit(static_cast<int>(kMaxPicturePixels * 8 / (1024 * 1024)) + 1);
}

bool SurfaceFromImage(const QImage& picture, Surface& out) {
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return false;
  try {
    // A damaged palette bitmap may hold indexes beyond its colour table, which Qt's painter would
    // read past; the table is made whole first, the missing colours opaque black as Qt's own
    // conversions give them. Setting the table copies the pixels, at one byte a pixel.
    QImage image = picture;
    const int needed = picture.format() == QImage::Format_Indexed8 ? 256
                       : picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB
                           ? 2
                           : 0;
    if (picture.colorCount() < needed) {
      QList<QRgb> table = picture.colorTable();
      table.resize(needed, 0xFF000000u);
      image.setColorTable(table);
    }
    // A fresh surface is white: pixels a metafile or PNG artwork leaves unpainted show that white.
    Surface s(image.width(), image.height());
    QImage view(reinterpret_cast<uchar*>(s.row(0)), s.width(), s.height(), s.width() * 4,
                QImage::Format_RGBX8888);
    {
      QPainter p(&view);
      p.drawImage(0, 0, image);
    }
    s.makeOpaque();
    out = std::move(s);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void RowOverWhite(const QImage& image, int y, std::uint32_t* dst) {
  const QImage::Format f = image.format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) {
    // Another format (16 bits a channel) is converted a row at a time: converted whole, a picture
    // of the budget's size would be held twice.
    QImage row(image.constScanLine(y), image.width(), 1, image.bytesPerLine(), f);
    if (image.colorCount() > 0) row.setColorTable(image.colorTable());
    const QImage straight = row.convertToFormat(QImage::Format_ARGB32);
    RowOverWhite(straight, 0, dst);
    return;
  }
  const auto* src = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
  if (f == QImage::Format_ARGB32) {
    for (int x = 0; x < image.width(); ++x) dst[x] = StraightOverWhite(src[x]);
    return;
  }
  const bool premultiplied = f == QImage::Format_ARGB32_Premultiplied;
  for (int x = 0; x < image.width(); ++x) {
    std::uint32_t p = src[x];  // 0xAARRGGBB
    if (premultiplied) {
      // Over white: every premultiplied channel gains what the alpha leaves uncovered.
      const std::uint32_t uncovered = 255 - (p >> 24);
      p = ((((p >> 16) & 0xFF) + uncovered) << 16) | ((((p >> 8) & 0xFF) + uncovered) << 8) |
          ((p & 0xFF) + uncovered);
    }
    dst[x] = Surface::kOpaque | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
  }
}

}  // namespace vx
