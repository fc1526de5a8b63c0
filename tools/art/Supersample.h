// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Smooth edges whose bytes do not depend on the processor: the generators paint their soft parts
// here without Qt's smoothing, at k times the size, and each k × k block is averaged back with
// integer arithmetic of our own.
//
// Why: Qt's antialiased painting and its conversions of non-premultiplied images run through
// blend code chosen at run time for the processor's vector units, whose rounding differs by one
// from machine to machine. Without smoothing and with opaque colours, Qt only decides which
// samples a shape covers (fixed-point scan conversion) and stores plain colours, which is the same
// everywhere; the averaging below is ours.
#pragma once

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <vector>

namespace art {

// Samples per pixel along each side: 64 levels of coverage, finer than the eye reads at these sizes.
constexpr int kMuestras = 8;

namespace detail {

inline std::uint32_t Premultiplica(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  auto c = [&](int shift) { return (((argb >> shift) & 0xFF) * a + 127) / 255; };
  return a << 24 | c(16) << 16 | c(8) << 8 | c(0);
}

}  // namespace detail

// Paints `paint` over `img` (Format_RGB32 or Format_ARGB32) as if with smoothing, inside `zona`
// (the whole image when empty). The painter it is given works in the image's own coordinates; it
// must paint opaque colours only and must not turn smoothing on. Pixels it leaves alone keep their
// value (exactly, where they are opaque or clear).
inline void PintaSuave(QImage& img, const std::function<void(QPainter&)>& paint, QRect zona = {},
                       int k = kMuestras) {
  const bool alfa = img.format() == QImage::Format_ARGB32;
  zona = zona.isEmpty() ? img.rect() : zona & img.rect();
  if (zona.isEmpty()) return;
  const int x0 = zona.x(), y0 = zona.y(), w = zona.width(), h = zona.height();
  // The canvas is premultiplied, by our own arithmetic, so that Qt converts nothing on its way in.
  QImage grande(w * k, h * k, alfa ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    const auto* fila = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y0 + y)) + x0;
    for (int dy = 0; dy < k; ++dy) {
      auto* destino = reinterpret_cast<std::uint32_t*>(grande.scanLine(y * k + dy));
      for (int x = 0; x < w; ++x) {
        const std::uint32_t v = alfa ? detail::Premultiplica(fila[x]) : (fila[x] | 0xFF000000u);
        for (int dx = 0; dx < k; ++dx) destino[x * k + dx] = v;
      }
    }
  }
  {
    QPainter p(&grande);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.scale(k, k);
    p.translate(-x0, -y0);
    paint(p);
  }
  const std::uint32_t n = static_cast<std::uint32_t>(k * k);
  for (int y = 0; y < h; ++y) {
    auto* salida = reinterpret_cast<std::uint32_t*>(img.scanLine(y0 + y)) + x0;
    for (int x = 0; x < w; ++x) {
      std::uint32_t suma[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < k; ++dy) {
        const auto* fila = reinterpret_cast<const std::uint32_t*>(grande.constScanLine(y * k + dy));
        for (int dx = 0; dx < k; ++dx) {
          const std::uint32_t v = fila[x * k + dx];
          for (int c = 0; c < 4; ++c) suma[c] += (v >> (8 * c)) & 0xFF;
        }
      }
      if (!alfa) {
        std::uint32_t v = 0xFF000000u;
        for (int c = 0; c < 3; ++c) v |= ((suma[c] + n / 2) / n) << (8 * c);
        salida[x] = v;
        continue;
      }
      const std::uint32_t a = (suma[3] + n / 2) / n;
      std::uint32_t v = a << 24;
      if (a > 0)
        for (int c = 0; c < 3; ++c) {
          // Back from premultiplied: the covered samples' mean colour.
          const std::uint32_t ch = (suma[c] * 255 + suma[3] / 2) / suma[3];
          v |= (ch > 255 ? 255 : ch) << (8 * c);
        }
      salida[x] = v;
    }
  }
}

// A device that hands every path, pen, brush and transform painted on it to `destino`, and drops the
// smoothing hints: for painters that turn smoothing on themselves (the SVG renderer does).
class SinSuavizado : public QPaintDevice {
 public:
  SinSuavizado(QPainter& destino, int w, int h) : motor_(destino), w_(w), h_(h) {}
  QPaintEngine* paintEngine() const override { return &motor_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return w_;
      case PdmHeight:
        return h_;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      default:
        return 0;
    }
  }

 private:
  class Motor : public QPaintEngine {
   public:
    explicit Motor(QPainter& d) : QPaintEngine(AllFeatures), d_(d), base_(d.transform()) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& s) override {
      const DirtyFlags f = s.state();
      if (f & DirtyPen) d_.setPen(s.pen());
      if (f & DirtyBrush) d_.setBrush(s.brush());
      if (f & DirtyBrushOrigin) d_.setBrushOrigin(s.brushOrigin());
      if (f & DirtyTransform) d_.setTransform(s.transform() * base_);
    }
    void drawPath(const QPainterPath& p) override { d_.drawPath(p); }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode m) override {
      if (m == PolylineMode)
        d_.drawPolyline(p, n);
      else
        d_.drawPolygon(p, n, m == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
      d_.drawPixmap(r, pm, sr);
    }

   private:
    QPainter& d_;
    const QTransform base_;
  };
  mutable Motor motor_;
  const int w_, h_;
};

}  // namespace art
