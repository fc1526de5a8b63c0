// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture files: the format sniffed from the content, the size checked before decoding, then decoded.
#include "platform/media/Picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/media/Metafile.h"
#include "platform/media/MetafileChild.h"
#include "platform/media/QtImage.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"

namespace vx {
namespace {

// Larger files than this are no picture the game could use, whatever their header says: a bitmap
// of the pixel budget at 32 bits a pixel, with room for its headers.
constexpr off_t kMaxFileBytes = off_t{kMaxPicturePixels} * 4 + (off_t{1} << 20);

enum class Kind { Bmp, Jpeg, Wmf, Emf, Isolated };

std::uint32_t U32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

Kind Sniff(const QByteArray& data) {
  const auto* b = reinterpret_cast<const unsigned char*>(data.constData());
  const qsizetype n = data.size();
  if (n >= 2 && b[0] == 'B' && b[1] == 'M') return Kind::Bmp;
  if (n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return Kind::Jpeg;
  if (n >= 4 && U32(b) == 0x9AC6CDD7u) return Kind::Wmf;  // placeable metafile key
  if (n >= 6 && (U16(b) == 1 || U16(b) == 2) && U16(b + 2) == 9 &&
      (U16(b + 4) == 0x0100 || U16(b + 4) == 0x0300))
    return Kind::Wmf;
  if (n >= 44 && U32(b) == 1 && std::memcmp(b + 40, " EMF", 4) == 0) return Kind::Emf;
  // Every other picture (PNG, GIF, SVG, TIFF, WebP...) goes to Qt's readers in the isolated child:
  // their headers give no bound on what decoding allocates (libpng allocates by the declared size
  // of any chunk, and inflates compressed ones), so the child's limits hold for them.
  return Kind::Isolated;
}

// The BMP header's size, read before anything is decoded.
bool BmpSize(const QByteArray& data, std::int64_t& w, std::int64_t& h) {
  const auto* b = reinterpret_cast<const unsigned char*>(data.constData());
  if (data.size() < 26) return false;
  std::uint32_t headerSize = U32(b + 14);
  if (headerSize == 12) {
    w = U16(b + 18);
    h = U16(b + 20);
    return true;
  }
  if (headerSize < 40 || data.size() < 30) return false;
  w = static_cast<std::int32_t>(U32(b + 18));
  std::int32_t sh = static_cast<std::int32_t>(U32(b + 22));
  h = sh < 0 ? -static_cast<std::int64_t>(sh) : sh;
  return true;
}

// Qt's BMP reader fills what a short file lacks; a bitmap whose pixel data ends early is refused.
bool BmpDataComplete(const QByteArray& data, std::int64_t w, std::int64_t h) {
  const auto* b = reinterpret_cast<const unsigned char*>(data.constData());
  const std::size_t size = static_cast<std::size_t>(data.size());
  const std::uint32_t headerSize = U32(b + 14);
  if (headerSize < 40 || size < 34) return true;  // old OS/2 headers: left to Qt
  const std::size_t offset = U32(b + 10);
  const int bpp = U16(b + 28);
  const std::uint32_t compression = U32(b + 30);
  if (offset >= size) return false;
  if (compression == 0 || compression == 3) {
    const std::size_t stride = ((static_cast<std::size_t>(w) * bpp + 31) / 32) * 4;
    return offset + stride * static_cast<std::size_t>(h) <= size;
  }
  if (compression != 1 && compression != 2) return true;
  // Walk the run-length codes: every code must be whole, up to the end-of-bitmap code.
  const bool rle4 = compression == 2;
  std::size_t i = offset;
  std::int64_t lineEnds = 0;
  while (i + 2 <= size) {
    const unsigned count = b[i], code = b[i + 1];
    i += 2;
    if (count > 0) continue;
    if (code == 0) {
      ++lineEnds;
    } else if (code == 1) {
      return true;
    } else if (code == 2) {
      if (i + 2 > size) return false;
      i += 2;
    } else {
      std::size_t bytes = rle4 ? (code + 1) / 2 : code;
      i += bytes + (bytes & 1);
      if (i > size) return false;
    }
  }
  return i == size && lineEnds >= h - 1;  // no end code, but every line is there
}

// A JPEG cut short has no end-of-image marker after its scan; libjpeg would fill in grey.
bool JpegComplete(const QByteArray& data) {
  const qsizetype scan = data.indexOf(QByteArray("\xFF\xDA", 2));
  return scan >= 0 && data.indexOf(QByteArray("\xFF\xD9", 2), scan + 2) >= 0;
}

// The file's bytes, bounded by the budget before a byte is read; a file too large for any admitted
// picture is no picture.
int ReadPictureFile(const std::string& path, std::string& out) {
  const int e = ReadWholeFile(path, out, static_cast<std::size_t>(kMaxFileBytes));
  return e == kErrFileTooLarge || e == kErrOutOfMemory ? kErrInvalidPicture : e;
}

// BMP and JPEG through Qt's readers, the size asked of the header first.
int DecodeWithQt(const QByteArray& data, const char* format, Kind kind, Surface& out, long long maxPixels) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoTransform(false);
  std::int64_t w = 0, h = 0;
  if (kind == Kind::Bmp) {
    if (!BmpSize(data, w, h)) return kErrInvalidPicture;
  } else {
    QSize size = reader.size();
    w = size.width();
    h = size.height();
  }
  if (!PictureSizeAllowed(double(w), double(h), maxPixels)) return kErrInvalidPicture;
  if (kind == Kind::Bmp && !BmpDataComplete(data, w, h)) return kErrInvalidPicture;
  if (kind == Kind::Jpeg && !JpegComplete(data)) return kErrInvalidPicture;
  // Colour photographs and true-colour bitmaps are decoded straight into the surface's pixels, then
  // turned into its byte order in place: one decoded copy. Palette and grey pictures take a byte a
  // pixel before they are spread into the surface.
  const QImage::Format decoded = reader.imageFormat();
  if (decoded == QImage::Format_RGB32 || decoded == QImage::Format_ARGB32) {
    Surface s;
    try {
      s = Surface(static_cast<int>(w), static_cast<int>(h));
    } catch (const std::bad_alloc&) {
      return kErrOutOfMemory;
    }
    auto* pixels = reinterpret_cast<uchar*>(s.row(0));
    QImage view(pixels, s.width(), s.height(), s.width() * 4, decoded);
    if (!reader.read(&view) || view.isNull() || view.size() != QSize(s.width(), s.height()))
      return kErrInvalidPicture;
    if (view.constBits() != pixels) {  // the reader chose an image of its own after all
      return SurfaceFromImage(view, out) ? kErrNone : kErrOutOfMemory;
    }
    for (int y = 0; y < s.height(); ++y) RowOverWhite(view, y, s.row(y));
    out = std::move(s);
    return kErrNone;
  }
  QImage image;
  if (!reader.read(&image) || image.isNull()) return kErrInvalidPicture;
  if (!SurfaceFromImage(image, out)) return kErrOutOfMemory;
  return kErrNone;
}

void Put16(std::vector<unsigned char>& v, std::size_t at, std::uint16_t x) {
  v[at] = x & 0xFF;
  v[at + 1] = x >> 8;
}
void Put32(std::vector<unsigned char>& v, std::size_t at, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = (x >> (8 * i)) & 0xFF;
}

}  // namespace

int DecodeBmp(const QByteArray& data, Surface& out, long long maxPixels) {
  return DecodeWithQt(data, "bmp", Kind::Bmp, out, maxPixels);
}

int DecodeJpeg(const QByteArray& data, Surface& out, long long maxPixels) {
  return DecodeWithQt(data, "jpeg", Kind::Jpeg, out, maxPixels);
}

bool PictureHeaderSize(const QByteArray& data, int& width, int& height) {
  const auto* b = reinterpret_cast<const unsigned char*>(data.constData());
  std::int64_t w = 0, h = 0;
  switch (Sniff(data)) {
    case Kind::Bmp:
      if (!BmpSize(data, w, h)) return false;
      break;
    case Kind::Jpeg: {
      QBuffer buffer;
      buffer.setData(data);
      buffer.open(QIODevice::ReadOnly);
      const QSize size = QImageReader(&buffer, "jpeg").size();
      w = size.width();
      h = size.height();
      break;
    }
    default:
      if (data.size() >= 24 && data.startsWith("\x89PNG\r\n\x1A\n")) {
        w = (std::uint32_t{b[16]} << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
        h = (std::uint32_t{b[20]} << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
      } else if (data.size() >= 10 && (data.startsWith("GIF87a") || data.startsWith("GIF89a"))) {
        w = U16(b + 6);
        h = U16(b + 8);
      }
  }
  if (w < 1 || h < 1 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

int LoadPicture(const std::string& path, Surface& out) {
  std::string bytes;
  if (int e = ReadPictureFile(path, bytes)) return e;
  // The decoders read the bytes where they are; one that changes them works on its own copy.
  return DecodePicture(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), out);
}

int DecodePicture(const QByteArray& data, Surface& out) {
  if (data.size() > kMaxFileBytes) return kErrInvalidPicture;
  switch (Sniff(data)) {
    // Every picture from outside is decoded in the child, under its limits: a progressive JPEG of
    // thousands of scans decodes for minutes, and no header tells it beforehand.
    case Kind::Bmp:
      return DecodeMetafileIsolated(MetafileKind::Bmp, data, out);
    case Kind::Jpeg:
      return DecodeMetafileIsolated(MetafileKind::Jpeg, data, out);
    case Kind::Wmf:
      return DecodeMetafileIsolated(MetafileKind::Wmf, data, out);
    case Kind::Emf:
      return DecodeMetafileIsolated(MetafileKind::Emf, data, out);
    case Kind::Isolated:
      return DecodeMetafileIsolated(MetafileKind::Other, data, out);
  }
  return kErrInvalidPicture;
}

int PictureSize(const std::string& path, int& width, int& height) {
  std::string bytes;
  if (int e = ReadPictureFile(path, bytes)) return e;
  const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // Sides this long are a damaged header, whatever the file holds; they also keep the size of the
  // pixel data below from overflowing.
  constexpr int kMaxSide = 1 << 24;
  int w = 0, h = 0;
  if (!PictureHeaderSize(data, w, h) || w > kMaxSide || h > kMaxSide) return kErrInvalidPicture;
  // A file its decoder would refuse whatever its size: cut short, or a PNG not opened by its header chunk.
  const Kind kind = Sniff(data);
  if (kind == Kind::Bmp && !BmpDataComplete(data, w, h)) return kErrInvalidPicture;
  if (kind == Kind::Jpeg && !JpegComplete(data)) return kErrInvalidPicture;
  if (data.startsWith("\x89PNG\r\n\x1A\n") && data.mid(12, 4) != "IHDR") return kErrInvalidPicture;
  width = w;
  height = h;
  return kErrNone;
}

int SavePicture(const Surface& picture, const std::string& path) {
  const int w = picture.width(), h = picture.height();
  if (w <= 0 || h <= 0) return kErrInvalidPicture;
  const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  const std::size_t imageBytes = stride * static_cast<std::size_t>(h);
  if (imageBytes > 0xFFFFFFFFu - 54) return kErrInvalidPicture;
  // The file is written a few rows at a time: a picture of the budget's size makes a 192 MB file,
  // which is never held in memory beside the picture.
  const std::size_t rowsPerWrite = std::max<std::size_t>(1, (std::size_t{1} << 20) / stride);
  std::vector<unsigned char> buffer;
  try {
    buffer.assign(std::max<std::size_t>(54, stride * rowsPerWrite), 0);
  } catch (const std::bad_alloc&) {
    return kErrOutOfMemory;
  }
  buffer[0] = 'B';
  buffer[1] = 'M';
  Put32(buffer, 2, static_cast<std::uint32_t>(54 + imageBytes));
  Put32(buffer, 10, 54);
  Put32(buffer, 14, 40);
  Put32(buffer, 18, static_cast<std::uint32_t>(w));
  Put32(buffer, 22, static_cast<std::uint32_t>(h));
  Put16(buffer, 26, 1);
  Put16(buffer, 28, 24);
  Put32(buffer, 34, static_cast<std::uint32_t>(imageBytes));
  Put32(buffer, 38, 3780);  // 96 dots per inch
  Put32(buffer, 42, 3780);
  // Written beside the target and renamed over it, so a failed save keeps the earlier picture.
  std::string temp;
  int fd = -1;
  if (int e = CreateReplacement(path, temp, fd)) return e;
  int e = WriteAll(fd, buffer.data(), 54);
  std::fill(buffer.begin(), buffer.end(), 0);
  for (int y = h - 1; y >= 0 && !e;) {  // bottom row first
    std::size_t rows = 0;
    for (; rows < rowsPerWrite && y >= 0; ++rows, --y) {
      const std::uint32_t* src = picture.row(y);
      unsigned char* dst = buffer.data() + stride * rows;
      for (int x = 0; x < w; ++x) {
        const std::uint32_t c = src[x];  // 0xBBGGRR
        dst[3 * x] = (c >> 16) & 0xFF;
        dst[3 * x + 1] = (c >> 8) & 0xFF;
        dst[3 * x + 2] = c & 0xFF;
      }
    }
    e = WriteAll(fd, buffer.data(), stride * rows);
  }
  return CompleteReplacement(fd, temp, path, {}, e);
}

}  // namespace vx
