// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Small helpers shared by the raster tests: counting pixels, recording change reports.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/raster/Font.h"
#include "platform/raster/Surface.h"

namespace vx {

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace testutil {

struct Recorder : SurfaceObserver {
  std::vector<Rect> rects;
  void touched(const Rect& r) override { rects.push_back(r); }
};

// Every character a solid 4 × 5 block, each drawn as a mask of its own.
class BlockFont : public Font {
 public:
  int textWidth(std::string_view text) const override { return static_cast<int>(text.size()) * 4; }
  int textHeight() const override { return 5; }
  void draw(Surface& target, int x, int y, std::string_view text, Color color) const override {
    static const std::uint8_t block[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size(); ++i)
      target.drawMask(x + 4 * static_cast<int>(i), y, block, 4, 5, 4, color);
  }
};

inline int count(const Surface& s, Color c) {
  int n = 0;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) n += s.pixel(x, y) == c;
  return n;
}

// Every stored pixel keeps its top byte opaque.
inline bool allOpaque(const Surface& s) {
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if ((s.row(y)[x] & 0xFF000000u) != Surface::kOpaque) return false;
  return true;
}

// The bounding rectangle of the pixels that differ from `background`.
inline Rect extent(const Surface& s, Color background) {
  Rect r;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.pixel(x, y) != background) r = r.united({x, y, x + 1, y + 1});
  return r;
}

// A surface in which every pixel has its own colour, so copies can be traced back to their source.
inline Surface numbered(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.setPixel(x, y, static_cast<Color>(x | (y << 12)));
  return s;
}
inline int srcX(Color c) { return static_cast<int>(c & 0xFFF); }
inline int srcY(Color c) { return static_cast<int>(c >> 12); }

}  // namespace testutil
}  // namespace vx
