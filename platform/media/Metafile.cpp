// Metafile decoders: WMF rendered by libwmf's raster device, EMF converted by libemf2svg and drawn
// by Qt SVG. Both at their natural size, which is checked before anything is drawn.
#include "platform/media/Metafile.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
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

}  // namespace

int DecodeWmf(const QByteArray& data, Surface& out) {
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
  QByteArray copy = data;  // libwmf reads through a non-const pointer
  QByteArray png;
  wmfD_Rect bbox;
  unsigned int w = 0, h = 0;
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(copy.data()), static_cast<long>(copy.size())) ==
          wmf_E_None &&
      wmf_scan(api, 0, &bbox) == wmf_E_None && wmf_display_size(api, &w, &h, 96, 96) == wmf_E_None) {
    if (PictureSizeAllowed(w, h)) {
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
  return SurfaceFromImage(image, out) ? kErrNone : kErrOutOfMemory;
}

int DecodeEmf(const QByteArray& data, Surface& out) {
  const auto* b = reinterpret_cast<const unsigned char*>(data.constData());
  if (data.size() < 88) return kErrInvalidPicture;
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
  if (!PictureSizeAllowed(w, h)) return kErrInvalidPicture;

  generatorOptions options;
  std::memset(&options, 0, sizeof options);
  options.nameSpace = const_cast<char*>("svg");
  options.verbose = false;
  options.emfplus = true;
  options.svgDelimiter = true;
  options.imgWidth = w;
  options.imgHeight = h;
  QByteArray copy = data;
  char* svg = nullptr;
  size_t svgLength = 0;
  int ok = emf2svg(copy.data(), static_cast<size_t>(copy.size()), &svg, &svgLength, &options);
  QByteArray svgText = ok && svg ? QByteArray(svg, static_cast<qsizetype>(svgLength)) : QByteArray();
  std::free(svg);
  if (svgText.isEmpty()) return kErrInvalidPicture;

  QSvgRenderer renderer(svgText);
  if (!renderer.isValid()) return kErrInvalidPicture;
  QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return kErrOutOfMemory;
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, w, h));
  }
  return SurfaceFromImage(image, out) ? kErrNone : kErrOutOfMemory;
}

}  // namespace vx
