// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Flood fills, 4-connected, by spans with an explicit stack so that a whole screen cannot overflow it.
#include <algorithm>
#include <vector>

#include "platform/raster/Surface.h"

namespace vx {

namespace {

constexpr std::uint32_t kColorBits = 0x00FFFFFFu;

struct Seed {
  int x, y;
};

// The span fill proper, for one kind of area test; done (when given) marks what was painted.
template <class Inside>
Rect fillArea(Surface& s, int x, int y, Inside inside, std::uint32_t value, std::vector<std::uint8_t>* done) {
  const int w = s.width(), h = s.height();
  std::vector<Seed> stack{{x, y}};
  Rect painted;
  while (!stack.empty()) {
    const Seed seed = stack.back();
    stack.pop_back();
    if (!inside(seed.x, seed.y)) continue;
    int l = seed.x, r = seed.x;
    while (l > 0 && inside(l - 1, seed.y)) --l;
    while (r + 1 < w && inside(r + 1, seed.y)) ++r;
    std::uint32_t* p = s.row(seed.y);
    for (int i = l; i <= r; ++i) p[i] = value;
    if (done) std::fill_n(done->data() + static_cast<std::size_t>(seed.y) * w + l, r - l + 1, 1);
    painted = painted.united({l, seed.y, r + 1, seed.y + 1});
    for (int ny : {seed.y - 1, seed.y + 1}) {
      if (ny < 0 || ny >= h) continue;
      for (int i = l; i <= r;) {
        if (!inside(i, ny)) {
          ++i;
          continue;
        }
        stack.push_back({i, ny});
        while (i <= r && inside(i, ny)) ++i;
      }
    }
  }
  return painted;
}

}  // namespace

void Surface::floodFill(int x, int y, Color border, Color fill) { scanFill(x, y, true, border, fill); }

void Surface::floodFillSurface(int x, int y, Color surface, Color fill) {
  scanFill(x, y, false, surface, fill);
}

// byBorder: the area is every pixel that is not `key`; otherwise every pixel that is `key`.
// Pixels outside the clip region bound the area like a border.
void Surface::scanFill(int x, int y, bool byBorder, Color key, Color fill) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  key &= kColorBits;
  fill &= kColorBits;
  // Painting the surface colour with itself changes nothing.
  if (!byBorder && key == fill) return;
  const std::uint32_t value = kOpaque | fill;
  const std::size_t w = static_cast<std::size_t>(width_);
  auto colour = [this](int px, int py) { return row(py)[px] & kColorBits; };
  Rect painted;
  if (byBorder && key != fill) {
    // Painted pixels would still count as inside: a mark of what was painted keeps the fill from
    // running over them again.
    std::vector<std::uint8_t> done(w * height_, 0);
    auto inside = [&](int px, int py) {
      return colour(px, py) != key && !done[py * w + px] && clipContains(px, py);
    };
    if (inside(x, y)) painted = fillArea(*this, x, y, inside, value, &done);
  } else if (clip_) {
    auto inside = [&](int px, int py) {
      return (colour(px, py) == key) != byBorder && clip_->contains(px, py);
    };
    if (inside(x, y)) painted = fillArea(*this, x, y, inside, value, nullptr);
  } else if (byBorder) {
    auto inside = [&](int px, int py) { return colour(px, py) != key; };
    if (inside(x, y)) painted = fillArea(*this, x, y, inside, value, nullptr);
  } else {
    auto inside = [&](int px, int py) { return colour(px, py) == key; };
    if (inside(x, y)) painted = fillArea(*this, x, y, inside, value, nullptr);
  }
  report(painted);
}

}  // namespace vx
