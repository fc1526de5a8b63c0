// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text: the font draws glyph masks through drawMask, which paints them as spans.
#include "platform/raster/Font.h"
#include "platform/raster/Surface.h"

namespace vx {

void Surface::drawText(int x, int y, std::string_view text, const Font& font, Color c, DrawMode mode) {
  const DrawMode previous = textMode_;
  textMode_ = mode;
  // However many masks the font draws, the text is one operation for the observer.
  beginBatch();
  font.draw(*this, x, y, text, c);
  endBatch();
  textMode_ = previous;
}

void Surface::drawMask(int x, int y, const std::uint8_t* mask, int w, int h, int stride, Color c,
                       DrawMode mode) {
  if (!mask || w <= 0 || h <= 0) return;
  if (textMode_ == DrawMode::Invert) mode = DrawMode::Invert;
  std::vector<Span> spans;
  for (int j = 0; j < h; ++j) {
    const int ty = y + j;
    if (ty < 0 || ty >= height_) continue;
    const std::uint8_t* m = mask + static_cast<std::ptrdiff_t>(j) * stride;
    for (int i = 0; i < w;) {
      if (!m[i]) {
        ++i;
        continue;
      }
      const int start = i;
      while (i < w && m[i]) ++i;
      spans.push_back({ty, x + start, x + i});
    }
  }
  paintSpans(spans, c, mode);
}

}  // namespace vx
