// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Metafile decoders: WMF rendered by libwmf's raster device, EMF converted by libemf2svg and drawn
// by Qt SVG. Both at their natural size, which is checked before anything is drawn.
#include "platform/media/Metafile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

#include "platform/media/Picture.h"
#include "platform/media/QtImage.h"
#include "platform/services/ErrorCodes.h"

namespace vx {
namespace {

// Fonts and Qt's image plugins need an application; a process without one (the child that decodes
// pictures in isolation, a fuzz target) starts an offscreen one when it first needs it.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "voldrix";
  static char* argv[] = {name, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

std::int32_t I32(const unsigned char* p) {
  return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                   (static_cast<std::uint32_t>(p[3]) << 24));
}

// libwmf's raster device hands its picture over as PNG through this sink; asking for the device's
// own image instead leaks that image, as libwmf exports no call to free it.
int CollectPng(void* context, char* buffer, int length) {
  static_cast<QByteArray*>(context)->append(buffer, length);
  return length;
}

// libwmf draws text with the PostScript standard fonts; Debian's metric-compatible faces stand in.
wmfMapping* StandardFonts() {
  static const char* const kFaces[][2] = {
      {"Times-Roman", "Serif-Regular"}, {"Times-Italic", "Serif-Italic"},
      {"Times-Bold", "Serif-Bold"},     {"Times-BoldItalic", "Serif-BoldItalic"},
      {"Helvetica", "Sans-Regular"},    {"Helvetica-Oblique", "Sans-Italic"},
      {"Helvetica-Bold", "Sans-Bold"},  {"Helvetica-BoldOblique", "Sans-BoldItalic"},
      {"Courier", "Mono-Regular"},      {"Courier-Oblique", "Mono-Italic"},
      {"Courier-Bold", "Mono-Bold"},    {"Courier-BoldOblique", "Mono-BoldItalic"},
      {"Symbol", "Sans-Regular"},       {"ZapfDingbats", "Sans-Regular"}};
  static std::vector<std::string> files;
  static std::vector<wmfMapping> map;
  if (map.empty()) {
    for (const auto& face : kFaces)
      files.push_back(std::string("/usr/share/fonts/truetype/liberation2/Liberation") + face[1] + ".ttf");
    for (std::size_t i = 0; i < std::size(kFaces); ++i)
      map.push_back({const_cast<char*>(kFaces[i][0]), files[i].data(), FT_ENCODING_NONE});
    map.push_back({nullptr, nullptr, FT_ENCODING_NONE});
  }
  return map.data();
}

std::uint32_t Le32(const unsigned char* p) { return static_cast<std::uint32_t>(I32(p)); }
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
void Put32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// libwmf trusts the header's largest-record field and every record's size, and allocates by them.
// Every record must lie inside the file; the header then states the largest one there is.
bool CheckWmf(QByteArray& copy) {
  auto* b = reinterpret_cast<unsigned char*>(copy.data());
  const std::size_t size = static_cast<std::size_t>(copy.size());
  std::size_t at = size >= 4 && Le32(b) == 0x9AC6CDD7u ? 22 : 0;  // after the placeable header
  if (at + 18 > size) return false;
  const std::size_t header = at;
  const std::size_t headerWords = Le16(b + at + 2);
  if (headerWords < 9) return false;
  at += headerWords * 2;
  std::uint32_t largest = 0;
  while (at + 6 <= size) {
    const std::uint32_t words = Le32(b + at);
    const std::uint16_t function = Le16(b + at + 4);
    if (words < 3 || words > (size - at) / 2) return false;
    largest = std::max(largest, words);
    at += std::size_t{words} * 2;
    if (function == 0) break;  // the end-of-file record
  }
  if (largest == 0) return false;
  Put32(b + header + 12, largest);
  return true;
}

// libemf2svg reads the header's description up to a zero when the header gives it no length, past
// the buffer, and reads records until the end-of-file record, past the buffer when there is none.
// The header and every record up to the end-of-file record must lie inside the file, a description
// inside the header.
bool CheckEmf(QByteArray& copy) {
  auto* b = reinterpret_cast<unsigned char*>(copy.data());
  const std::size_t size = static_cast<std::size_t>(copy.size());
  if (size < 88) return false;
  const std::uint32_t headerSize = Le32(b + 4);
  if (headerSize < 88 || headerSize > size || headerSize % 4 != 0) return false;
  const std::uint32_t chars = Le32(b + 60), offset = Le32(b + 64);
  if (chars == 0) {
    Put32(b + 64, 0);
  } else if (offset < 88 || offset > headerSize || chars > (headerSize - offset) / 2) {
    return false;
  }
  std::size_t at = headerSize;
  while (at + 8 <= size) {
    const std::uint32_t type = Le32(b + at), bytes = Le32(b + at + 4);
    if (bytes < 8 || bytes % 4 != 0 || bytes > size - at) return false;
    at += bytes;
    if (type == 14) return true;  // the end-of-file record
  }
  return false;
}

// libpng allocates a chunk's declared length before it reads the chunk (2 GiB for a text chunk in a
// file of 3 KB). Every chunk must lie inside the file, up to the end chunk.
bool CheckPng(const QByteArray& data) {
  const auto* b = reinterpret_cast<const unsigned char*>(data.constData());
  const std::size_t size = static_cast<std::size_t>(data.size());
  std::size_t at = 8;
  while (at + 12 <= size) {
    const std::uint32_t length =
        static_cast<std::uint32_t>(b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8) | b[at + 3];
    if (length > size - at - 12) return false;
    if (std::memcmp(b + at + 4, "IEND", 4) == 0) return true;
    at += 12 + std::size_t{length};
  }
  return false;
}

// How deep SVG pictures may lie inside one another's data: references; a deeper one is dropped.
constexpr int kMaxSvgNesting = 8;

bool SvgWithoutExternalReferences(const QByteArray& svg, QByteArray& out, int depth = 0);

// What an href keeps: a reference inside the document ("#id"), or a picture held in a data:
// reference, read as Qt SVG reads it (the base64 text after the last "base64,", its format from its
// content). An SVG held so is itself copied without its references, and held again; any other
// reference is dropped (a null string).
QString KeptReference(const QString& value, int depth) {
  if (value.startsWith(QLatin1Char('#'))) return value;
  if (!value.startsWith(QLatin1String("data"))) return {};
  const qsizetype at = value.lastIndexOf(QLatin1String("base64,"));
  if (at < 0) return {};
  const QByteArray held = QByteArray::fromBase64(value.mid(at + 7).toLatin1());
  QBuffer buffer;
  buffer.setData(held);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader(&buffer).format();
  if (!format.startsWith("svg")) return value;
  QByteArray inner;
  if (format != "svg" || depth >= kMaxSvgNesting || !SvgWithoutExternalReferences(held, inner, depth + 1))
    return {};
  return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(inner.toBase64());
}

// An SVG draws `<image>` references to other files, local ones included: whatever file the game may
// read would become the puzzle. The document is copied without any reference that leads outside it,
// also from inside an SVG its data: references hold (KeptReference), and without its DTD, whose
// entities could bring one back in. False when it is not well-formed XML.
bool SvgWithoutExternalReferences(const QByteArray& svg, QByteArray& out, int depth) {
  QXmlStreamReader in(svg);
  QXmlStreamWriter copy(&out);
  while (!in.atEnd()) {
    const QXmlStreamReader::TokenType token = in.readNext();
    if (token == QXmlStreamReader::Invalid) return false;
    if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) continue;
    if (token != QXmlStreamReader::StartElement) {
      copy.writeCurrentToken(in);
      continue;
    }
    // The declarations come first, so that the element keeps its own prefixes (a default namespace
    // would otherwise become a prefix of the writer's making).
    for (const QXmlStreamNamespaceDeclaration& ns : in.namespaceDeclarations()) {
      if (ns.prefix().isEmpty())
        copy.writeDefaultNamespace(ns.namespaceUri().toString());
      else
        copy.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
    }
    copy.writeStartElement(in.namespaceUri().toString(), in.name().toString());
    for (const QXmlStreamAttribute& a : in.attributes()) {
      if (a.name() != QLatin1String("href")) {
        copy.writeAttribute(a);
        continue;
      }
      const QString value = a.value().trimmed().toString();
      const QString kept = KeptReference(value, depth);
      if (kept.isNull()) continue;
      copy.writeAttribute(a.qualifiedName().toString(), kept);
    }
  }
  return !in.hasError();
}

}  // namespace

int DecodeWmf(const QByteArray& data, Surface& out) {
  QImage image;
  if (int e = RenderWmf(data, image)) return e;
  return SurfaceFromImage(image, out) ? kErrNone : kErrOutOfMemory;
}

int DecodeEmf(const QByteArray& data, Surface& out) {
  QImage image;
  if (int e = RenderEmf(data, image)) return e;
  return SurfaceFromImage(image, out) ? kErrNone : kErrOutOfMemory;
}

int RenderWmf(const QByteArray& data, QImage& out, long long maxPixels) {
  QByteArray copy = data;  // libwmf reads through a non-const pointer; the header is corrected here
  if (!CheckWmf(copy)) return kErrInvalidPicture;
  wmfAPI_Options options;
  std::memset(&options, 0, sizeof options);
  options.function = wmf_gd_function;
  options.font.ps = StandardFonts();
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_FONTMAP | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* api = nullptr;
  if (wmf_api_create(&api, flags, &options) != wmf_E_None || !api) {
    if (api) wmf_api_destroy(api);
    return kErrInvalidPicture;
  }
  QByteArray png;
  wmfD_Rect bbox;
  unsigned int w = 0, h = 0;
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(copy.data()), static_cast<long>(copy.size())) ==
          wmf_E_None &&
      wmf_scan(api, 0, &bbox) == wmf_E_None && wmf_display_size(api, &w, &h, 96, 96) == wmf_E_None) {
    if (PictureSizeAllowed(w, h, maxPixels)) {
      wmf_gd_t* device = WMF_GD_GetData(api);
      device->type = wmf_gd_png;
      device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
      device->sink.context = &png;
      device->sink.function = CollectPng;
      device->width = w;
      device->height = h;
      device->bbox = bbox;
      if (wmf_play(api, 0, &bbox) != wmf_E_None) png.clear();
    }
  }
  wmf_mem_close(api);
  wmf_api_destroy(api);
  if (png.isEmpty()) return kErrInvalidPicture;
  QImage image;
  if (!image.loadFromData(png, "PNG") || image.width() != static_cast<int>(w) ||
      image.height() != static_cast<int>(h))
    return kErrInvalidPicture;
  png.clear();
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
  if (image.isNull()) return kErrOutOfMemory;
  out = std::move(image);
  return kErrNone;
}

int RenderEmf(const QByteArray& data, QImage& out, long long maxPixels) {
  QByteArray copy = data;
  if (!CheckEmf(copy)) return kErrInvalidPicture;
  const auto* b = reinterpret_cast<const unsigned char*>(copy.constData());
  // Natural size: the picture frame (hundredths of a millimetre) on the reference device's pixels,
  // or the bounds (device pixels, inclusive) when the header carries no usable frame.
  const double frameW = double(I32(b + 32)) - I32(b + 24), frameH = double(I32(b + 36)) - I32(b + 28);
  const double devW = I32(b + 72), devH = I32(b + 76), mmW = I32(b + 80), mmH = I32(b + 84);
  double w = 0, h = 0;
  if (frameW > 0 && frameH > 0 && devW > 0 && devH > 0 && mmW > 0 && mmH > 0) {
    w = std::round(frameW * devW / (mmW * 100.0));
    h = std::round(frameH * devH / (mmH * 100.0));
  }
  if (w < 1 || h < 1) {
    w = double(I32(b + 16)) - I32(b + 8) + 1;
    h = double(I32(b + 20)) - I32(b + 12) + 1;
  }
  if (!PictureSizeAllowed(w, h, maxPixels)) return kErrInvalidPicture;

  generatorOptions options;
  std::memset(&options, 0, sizeof options);
  // No namespace prefix: the library keeps its own copy of a prefix and never frees it.
  options.nameSpace = nullptr;
  options.verbose = false;
  options.emfplus = true;
  options.svgDelimiter = true;
  options.imgWidth = w;
  options.imgHeight = h;
  char* svg = nullptr;
  size_t svgLength = 0;
  int ok = emf2svg(copy.data(), static_cast<size_t>(copy.size()), &svg, &svgLength, &options);
  QByteArray svgText = ok && svg ? QByteArray(svg, static_cast<qsizetype>(svgLength)) : QByteArray();
  std::free(svg);
  if (svgText.isEmpty()) return kErrInvalidPicture;

  // Text is drawn with Qt's fonts, which need an application; a process without one (the metafile
  // child, a fuzz target) starts one only for a picture that has text.
  if (svgText.contains("<text")) EnsureApplication();
  QSvgRenderer renderer(svgText);
  if (!renderer.isValid()) return kErrInvalidPicture;
  QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return kErrOutOfMemory;
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, w, h));
  }
  out = std::move(image);
  return kErrNone;
}

int RenderOtherPicture(const QByteArray& data, QImage& out, long long maxPixels) {
  EnsureApplication();
  if (data.startsWith("\x89PNG\r\n\x1A\n") && !CheckPng(data)) return kErrInvalidPicture;
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader probe(&buffer);
  const QByteArray format = probe.format();
  // A compressed SVG would have to be inflated to be checked; it is refused instead.
  if (format == "svgz") return kErrInvalidPicture;
  QByteArray svg;
  if (format == "svg" && !SvgWithoutExternalReferences(data, svg)) return kErrInvalidPicture;
  QBuffer checked;
  checked.setData(format == "svg" ? svg : data);
  checked.open(QIODevice::ReadOnly);
  QImageReader reader(&checked, format);
  reader.setAutoTransform(false);
  const QSize declared = reader.size();
  if (declared.isValid() && !PictureSizeAllowed(declared.width(), declared.height(), maxPixels))
    return kErrInvalidPicture;
  QImage image;
  if (!reader.read(&image) || image.isNull()) return kErrInvalidPicture;
  if (!PictureSizeAllowed(image.width(), image.height(), maxPixels)) return kErrInvalidPicture;
  // The formats RowOverWhite reads in place are kept as they are, and so are the deeper ones of 16
  // bits a channel, which it converts a row at a time: a converted copy beside them would take
  // twice or three times the memory a picture of the budget's size takes once converted.
  const QImage::Format f = image.format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied &&
      image.depth() <= 32)
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) return kErrOutOfMemory;
  out = std::move(image);
  return kErrNone;
}

}  // namespace vx
