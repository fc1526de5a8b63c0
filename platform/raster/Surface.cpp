// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Surface storage, clip region, change reports, fills and single pixels.
#include "platform/raster/Surface.h"

#include <algorithm>

namespace vx {

namespace {

constexpr std::uint32_t kColorBits = 0x00FFFFFFu;

// The caller's top byte is dropped, so 0x120000FF is stored as 0xFF0000FF.
std::uint32_t stored(Color c) { return Surface::kOpaque | (c & kColorBits); }

void fillSpan(std::uint32_t* p, int n, std::uint32_t v) { std::fill(p, p + n, v); }

// XOR with the colour bits is its own undo: inverting the same pixels twice restores them, so a
// pixel must be visited once per operation.
void invertSpan(std::uint32_t* p, int n) {
  for (int i = 0; i < n; ++i) p[i] = (p[i] ^ kColorBits) | Surface::kOpaque;
}

}  // namespace

Surface::Surface(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // One zero side makes both zero, so testing width_ alone is enough to recognise an empty
  // surface.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  uniform_ = stored(fill);
}

// Const because reading rows can trigger it; pixels_ is mutable for this. Once pixels_ is set,
// uniform_ no longer describes the content.
void Surface::holdPixels() const {
  pixels_ = std::make_shared<PixelStore>(static_cast<std::size_t>(width_) * height_, uniform_);
}

std::optional<Color> Surface::uniformColor() const {
  if (pixels_ || width_ == 0) return std::nullopt;
  return uniform_ & kColorBits;
}

// Pixels are shared until one side draws, while the clip region is duplicated. The observer and
// any open batch are not carried over.
Surface::Surface(const Surface& o)
    : width_(o.width_),
      height_(o.height_),
      pixels_(o.pixels_),
      uniform_(o.uniform_),
      clip_(o.clip_ ? std::make_unique<Region>(*o.clip_) : nullptr) {}

// The observer belongs to this object, not to the pixels: it stays and is told of the new content.
Surface& Surface::operator=(const Surface& o) {
  if (this == &o) return *this;
  width_ = o.width_;
  height_ = o.height_;
  pixels_ = o.pixels_;
  uniform_ = o.uniform_;
  clip_ = o.clip_ ? std::make_unique<Region>(*o.clip_) : nullptr;
  report(bounds());
  return *this;
}

Surface& Surface::operator=(Surface&& o) noexcept {
  if (this == &o) return *this;
  width_ = o.width_;
  height_ = o.height_;
  pixels_ = std::move(o.pixels_);
  uniform_ = o.uniform_;
  clip_ = std::move(o.clip_);
  // With its pixels gone, a source that kept its size would read as a surface filled with
  // uniform_; zero size makes it empty instead.
  o.width_ = o.height_ = 0;
  o.pixels_.reset();
  report(bounds());
  return *this;
}

void Surface::resize(int width, int height, Color fill) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == 0 || height == 0) width = height = 0;
  if (width == width_ && height == height_) return;
  // An empty surface also qualifies, whatever its old uniform_, since it has no content to keep.
  if (!pixels_ && (width_ == 0 || uniform_ == stored(fill))) {
    // Of one colour before and after.
    width_ = width;
    height_ = height;
    uniform_ = stored(fill);
    report(bounds());
    return;
  }
  auto next = std::make_shared<PixelStore>(static_cast<std::size_t>(width) * height, stored(fill));
  const int w = std::min(width, width_), h = std::min(height, height_);
  // The const reference picks the const row(), which only reads. The other overload would first
  // duplicate pixels shared with a copy, just to discard them below.
  const Surface& old = *this;
  for (int y = 0; y < h; ++y)
    std::copy(old.row(y), old.row(y) + w, next->data() + static_cast<std::size_t>(y) * width);
  pixels_ = std::move(next);
  width_ = width;
  height_ = height;
  report(bounds());
}

void Surface::selectClip(const Region* region) {
  clip_ = region ? std::make_unique<Region>(*region) : nullptr;
}

void Surface::endBatch() {
  // Batches nest: only the outermost end reports, and an unmatched end does nothing.
  if (batchDepth_ > 0 && --batchDepth_ == 0) {
    const Rect r = batched_;
    // Cleared before the observer is called, so a batch opened from inside touched() starts empty.
    batched_ = {};
    touch(r);
  }
}

void Surface::report(const Rect& r) {
  if (r.empty()) return;
  if (batchDepth_ > 0)
    batched_ = batched_.united(r);
  else
    touch(r);
}

void Surface::clipPieces(const Rect& r, std::vector<Rect>& out) const {
  out.clear();
  const Rect inside = r.intersected(bounds());
  if (inside.empty()) return;
  if (!clip_) {
    out.push_back(inside);
    return;
  }
  // The region's rectangles are disjoint, so the pieces are too, and inverting them flips no pixel
  // twice.
  for (const Rect& c : clip_->rects()) {
    const Rect piece = c.intersected(inside);
    if (!piece.empty()) out.push_back(piece);
  }
}

// Grows `painted` to the bounding box of what was drawn. A span 2..10 under clip rectangles
// covering 0..4 and 6..8 paints 2..4 and 6..8, and `painted` spans 2..8.
void Surface::paintSpan(int y, int x0, int x1, Color c, DrawMode mode, Rect& painted) {
  if (y < 0 || y >= height_) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  if (x0 >= x1) return;
  auto paint = [&](int a, int b) {
    if (mode == DrawMode::Invert)
      invertSpan(row(y) + a, b - a);
    else
      fillSpan(row(y) + a, b - a, stored(c));
    painted = painted.united({a, y, b, y + 1});
  };
  if (!clip_) {
    paint(x0, x1);
    return;
  }
  for (const Rect& r : clip_->rects()) {
    if (y < r.top || y >= r.bottom) continue;
    const int a = std::max(x0, r.left), b = std::min(x1, r.right);
    if (a < b) paint(a, b);
  }
}

void Surface::paintSpans(const std::vector<Span>& spans, Color c, DrawMode mode) {
  Rect painted;
  for (const Span& s : spans) paintSpan(s.y, s.x0, s.x1, c, mode, painted);
  report(painted);
}

void Surface::makeOpaque() {
  const std::size_t n = static_cast<std::size_t>(width_) * height_;
  if (n == 0) return;
  std::uint32_t* p = writable();
  for (std::size_t i = 0; i < n; ++i) p[i] |= kOpaque;
}

void Surface::fill(Color c) { fillRect(bounds(), c); }

void Surface::fillRect(const Rect& r, Color c, DrawMode mode) {
  // Inverting needs the old pixels and a clip may spare some, so both take the slower path below.
  // Resetting drops only this surface's share; copies keep theirs.
  if (mode == DrawMode::Copy && !clip_ && width_ > 0 && r.intersected(bounds()) == bounds()) {
    // The whole surface of one colour: its pixels are not needed any more.
    pixels_.reset();
    uniform_ = stored(c);
    report(bounds());
    return;
  }
  std::vector<Rect> pieces;
  clipPieces(r, pieces);
  Rect painted;
  for (const Rect& p : pieces) {
    for (int y = p.top; y < p.bottom; ++y) {
      if (mode == DrawMode::Invert)
        invertSpan(row(y) + p.left, p.width());
      else
        fillSpan(row(y) + p.left, p.width(), stored(c));
    }
    painted = painted.united(p);
  }
  report(painted);
}

void Surface::setPixel(int x, int y, Color c, DrawMode mode) {
  // Tested before row(), which may allocate or duplicate the whole pixel buffer.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || !clipContains(x, y)) return;
  std::uint32_t& p = row(y)[x];
  p = mode == DrawMode::Invert ? ((p ^ kColorBits) | kOpaque) : stored(c);
  report({x, y, x + 1, y + 1});
}

Color Surface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNoColor;
  // On a surface of one colour this read allocates its pixels, and uniformColor() then gives
  // nothing until the next whole fill.
  return row(y)[x] & kColorBits;
}

}  // namespace vx
