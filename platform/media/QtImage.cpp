// Conversion between Qt images and surfaces: the surface stores RGBX8888 bytes, as Qt does.
#include "platform/media/QtImage.h"

#include <QPainter>
#include <cstring>
#include <new>

namespace vx {

bool SurfaceFromImage(const QImage& image, Surface& out) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return false;
  try {
    QImage rgbx;
    if (image.hasAlphaChannel()) {
      // Metafiles and PNG artwork may leave pixels unpainted: they show the white of a fresh picture.
      rgbx = QImage(image.size(), QImage::Format_RGBX8888);
      if (rgbx.isNull()) return false;
      rgbx.fill(Qt::white);
      QPainter p(&rgbx);
      p.drawImage(0, 0, image);
    } else {
      rgbx = image.convertToFormat(QImage::Format_RGBX8888);
    }
    if (rgbx.isNull()) return false;
    Surface s(rgbx.width(), rgbx.height());
    for (int y = 0; y < rgbx.height(); ++y) {
      const auto* src = reinterpret_cast<const std::uint32_t*>(rgbx.constScanLine(y));
      std::uint32_t* dst = s.row(y);
      // RGBX8888 bytes R, G, B, X read as a little-endian word are 0xXXBBGGRR: the game's colour.
      for (int x = 0; x < rgbx.width(); ++x) dst[x] = Surface::kOpaque | (src[x] & 0xFFFFFFu);
    }
    out = std::move(s);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

QImage ImageFromSurface(const Surface& s) {
  QImage img(s.width(), s.height(), QImage::Format_RGBX8888);
  if (img.isNull()) return img;
  for (int y = 0; y < s.height(); ++y)
    std::memcpy(img.scanLine(y), s.row(y), static_cast<std::size_t>(s.width()) * 4);
  return img;
}

}  // namespace vx
