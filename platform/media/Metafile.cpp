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
#include <unordered_set>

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
  return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

bool SizeAllowed(double w, double h) {
  return w >= 1 && h >= 1 && w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= double(kMaxPicturePixels);
}

// libwmf's allocations, tracked so that whatever it keeps after it is destroyed (the raster device's
// image) is released with it.
struct Allocations {
  std::unordered_set<void*> live;
  ~Allocations() {
    for (void* p : live) std::free(p);
  }
};

void* TrackedMalloc(void* context, size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (p) static_cast<Allocations*>(context)->live.insert(p);
  return p;
}

void* TrackedRealloc(void* context, void* mem, size_t size) {
  auto* a = static_cast<Allocations*>(context);
  void* p = std::realloc(mem, size ? size : 1);
  if (p) {
    if (mem) a->live.erase(mem);
    a->live.insert(p);
  }
  return p;
}

void TrackedFree(void* context, void* mem) {
  if (!mem) return;
  static_cast<Allocations*>(context)->live.erase(mem);
  std::free(mem);
}

}  // namespace

int DecodeWmf(const QByteArray& data, Surface& out) {
  Allocations allocations;
  wmfAPI_Options options;
  std::memset(&options, 0, sizeof options);
  options.context = &allocations;
  options.malloc = TrackedMalloc;
  options.realloc = TrackedRealloc;
  options.free = TrackedFree;
  options.function = wmf_gd_function;
  const unsigned long flags = WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR |
                              WMF_OPT_NO_DEBUG;
  wmfAPI* api = nullptr;
  if (wmf_api_create(&api, flags, &options) != wmf_E_None || !api) {
    if (api) wmf_api_destroy(api);
    return kErrInvalidPicture;
  }
  int result = kErrInvalidPicture;
  QByteArray copy = data;  // libwmf reads through a non-const pointer
  wmfD_Rect bbox;
  unsigned int w = 0, h = 0;
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(copy.data()), static_cast<long>(copy.size())) ==
          wmf_E_None &&
      wmf_scan(api, 0, &bbox) == wmf_E_None && wmf_display_size(api, &w, &h, 96, 96) == wmf_E_None &&
      SizeAllowed(w, h)) {
    wmf_gd_t* device = WMF_GD_GetData(api);
    device->type = wmf_gd_image;
    device->width = w;
    device->height = h;
    device->bbox = bbox;
    if (wmf_play(api, 0, &bbox) == wmf_E_None && device->gd_image) {
      const int* pixels = wmf_gd_image_pixels(device->gd_image);
      try {
        Surface s(static_cast<int>(w), static_cast<int>(h));
        for (unsigned int y = 0; y < h; ++y) {
          std::uint32_t* row = s.row(static_cast<int>(y));
          for (unsigned int x = 0; x < w; ++x) {
            // True-colour pixels 0x7F RRGGBB, the top bits a transparency: unpainted shows white.
            std::uint32_t p = static_cast<std::uint32_t>(pixels[static_cast<std::size_t>(y) * w + x]);
            std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (((p >> 24) & 0x7F) == 0x7F) r = g = b = 0xFF;
            row[x] = Surface::kOpaque | (b << 16) | (g << 8) | r;
          }
        }
        out = std::move(s);
        result = kErrNone;
      } catch (const std::bad_alloc&) {
        result = kErrOutOfMemory;
      }
    }
  }
  wmf_mem_close(api);
  wmf_api_destroy(api);
  return result;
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
  if (!SizeAllowed(w, h)) return kErrInvalidPicture;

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
