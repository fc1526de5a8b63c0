// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Surface: a 32-bit pixel buffer with the raster operations, primitives and fills the game draws with.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/raster/Geometry.h"
#include "platform/raster/PixelStore.h"
#include "platform/raster/Region.h"

namespace vx {

class Font;

// Told of every rectangle a drawing operation may have changed (after clipping), so that a visible
// control can put exactly those rectangles on the screen.
class SurfaceObserver {
 public:
  virtual ~SurfaceObserver() = default;
  virtual void touched(const Rect& r) = 0;
};

// Pixels are stored as 0xFF000000 | colour, that is bytes R, G, B, 0xFF in memory (Qt's RGBX8888),
// which a visible control turns into the window's own order as it paints. Every operation works on
// the 24 colour bits and keeps the top byte 0xFF. All coordinates are pixels; every operation is
// clipped to the surface (and the source surface) and to the selected clip region.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Color fill = kWhite);
  Surface(const Surface& o);
  Surface& operator=(const Surface& o);
  Surface(Surface&&) noexcept = default;
  // Assignment takes the pixels and the clip; the observer stays with this surface and is told.
  Surface& operator=(Surface&&) noexcept;
  virtual ~Surface() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  Rect bounds() const { return {0, 0, width_, height_}; }
  // Keeps the top-left content that still fits; new pixels take the fill colour.
  void resize(int width, int height, Color fill = kWhite);

  static constexpr std::uint32_t kOpaque = 0xFF000000u;
  // A row to draw on: pixels shared with a copy are made this surface's own first.
  std::uint32_t* row(int y) { return writable() + static_cast<std::size_t>(y) * width_; }
  // Pixels written straight into the rows from outside (a decoder's) take the stored form: opaque.
  void makeOpaque();
  const std::uint32_t* row(int y) const { return data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* data() const {
    if (!pixels_ && width_ > 0) holdPixels();
    return pixels_ ? pixels_->data() : nullptr;
  }
  // The colour of every pixel while the surface has only been filled whole since it was made or
  // last filled: it holds no pixels then, until something draws on it or reads its rows.
  std::optional<Color> uniformColor() const;

  // Clip region (SelectClipRgn): a copy of the region is kept; nullptr removes the clipping.
  void selectClip(const Region* region);
  const Region* clip() const { return clip_.get(); }

  // Whole-surface fill, honouring the clip region.
  void fill(Color c);
  void fillRect(const Rect& r, Color c, DrawMode mode = DrawMode::Copy);

  // BitBlt: w × h from (sx, sy) of src to (x, y) of this surface. src may be this surface.
  void bitBlt(int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop = Rop::Copy);
  // What a masked picture over its background comes to, in one pass: this = (back & mask) ^ image,
  // back read at (x, y) like this surface, mask and image from (0, 0). Only for a whole rectangle on
  // both surfaces and no clip region: false, and nothing drawn, otherwise.
  bool maskedBlt(int x, int y, int w, int h, const Surface& back, const Surface& mask, const Surface& image);
  // StretchBlt in colour-on-colour mode: whole pixels dropped or repeated, never blended.
  void stretchBlt(int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh);

  void setPixel(int x, int y, Color c, DrawMode mode = DrawMode::Copy);
  Color pixel(int x, int y) const;  // kNoColor outside the surface

  // Line from (x1, y1) to (x2, y2), rounded to whole pixels; the end point is not drawn.
  void line(double x1, double y1, double x2, double y2, Color c, DrawMode mode = DrawMode::Copy);
  // Outline of the box with corners (x1, y1) and (x2, y2), both included.
  void box(int x1, int y1, int x2, int y2, Color c, DrawMode mode = DrawMode::Copy);
  void fillBox(int x1, int y1, int x2, int y2, Color c, DrawMode mode = DrawMode::Copy);

  // Arcs and ellipses. Angles in degrees, counter-clockwise from 3 o'clock as seen on the screen,
  // running counter-clockwise from start to end (300 → 60 passes through 0). Aspect ≥ 1: vertical
  // radius r, horizontal r / aspect; aspect < 1: horizontal r, vertical r · aspect.
  void arc(double cx, double cy, double r, double startDeg, double endDeg, double aspect, Color c,
           DrawMode mode = DrawMode::Copy);
  // Whole ellipse; when filled, fill and outline cover the same pixels as the outline alone bounds.
  void ellipse(double cx, double cy, double r, double aspect, Color outline, bool filled = false,
               Color fillColor = kBlack, DrawMode mode = DrawMode::Copy);

  // FloodFill: paints the 4-connected area around (x, y) bounded by the colour `border`.
  void floodFill(int x, int y, Color border, Color fill);
  // ExtFloodFill FLOODFILLSURFACE: paints the 4-connected area of colour `surface` around (x, y).
  void floodFillSurface(int x, int y, Color surface, Color fill);

  // Text through a font (see Font.h). drawMask is what fonts draw with: every non-zero byte of the
  // w × h mask (rows `stride` bytes apart) sets the pixel at (x + i, y + j).
  void drawText(int x, int y, std::string_view text, const Font& font, Color c,
                DrawMode mode = DrawMode::Copy);
  void drawMask(int x, int y, const std::uint8_t* mask, int w, int h, int stride, Color c,
                DrawMode mode = DrawMode::Copy);

  void setObserver(SurfaceObserver* o) { observer_ = o; }
  SurfaceObserver* observer() const { return observer_; }

  // A run of pixels on one row, x1 excluded.
  struct Span {
    int y, x0, x1;
  };

 protected:
  void touch(const Rect& r) {
    if (observer_ && !r.empty()) observer_->touched(r);
  }
  // Between these, what the operations change is reported once, as one rectangle, at the end, so that
  // a compound operation (clear then redraw, fill then outline) reaches the observer as one.
  void beginBatch() { ++batchDepth_; }
  void endBatch();

 private:
  void report(const Rect& r);
  // The parts of r inside the surface and the clip region, as disjoint rectangles.
  void clipPieces(const Rect& r, std::vector<Rect>& out) const;
  bool clipContains(int x, int y) const { return !clip_ || clip_->contains(x, y); }
  // Paints disjoint spans (clipped here) in the colour or inverting, and reports them once.
  void paintSpans(const std::vector<Span>& spans, Color c, DrawMode mode);
  void paintSpan(int y, int x0, int x1, Color c, DrawMode mode, Rect& painted);
  void scanFill(int x, int y, bool byBorder, Color key, Color fill);

  std::uint32_t* writable() {
    if (!pixels_) {
      if (width_ == 0) return nullptr;
      holdPixels();
    } else if (pixels_.use_count() > 1) {
      pixels_ = std::make_shared<PixelStore>(*pixels_);
    }
    return pixels_->data();
  }
  void holdPixels() const;  // a surface of one colour takes its pixels

  int width_ = 0, height_ = 0;
  // Copies share their pixels until one of them draws: a kept picture, a snapshot or a picture
  // given to another box costs no memory while it equals its source. None while the surface is of
  // one colour (uniform_), as a sheet that is only cleared, or never drawn on, is.
  mutable std::shared_ptr<PixelStore> pixels_;
  std::uint32_t uniform_ = kOpaque;
  std::unique_ptr<Region> clip_;
  SurfaceObserver* observer_ = nullptr;
  int batchDepth_ = 0;
  Rect batched_;
  // Fonts call drawMask with the colour only; drawText lends them its draw mode.
  DrawMode textMode_ = DrawMode::Copy;
};

}  // namespace vx
