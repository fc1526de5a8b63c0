// Flood fills, 4-connected, by spans with an explicit stack so that a whole screen cannot overflow it.
#include <vector>

#include "platform/raster/Surface.h"

namespace vx {

namespace {

constexpr std::uint32_t kColorBits = 0x00FFFFFFu;

}  // namespace

void Surface::floodFill(int x, int y, Color border, Color fill) { scanFill(x, y, true, border, fill); }

void Surface::floodFillSurface(int x, int y, Color surface, Color fill) { scanFill(x, y, false, surface, fill); }

// byBorder: the area is every pixel that is not `key`; otherwise every pixel that is `key`.
// Pixels outside the clip region bound the area like a border.
void Surface::scanFill(int x, int y, bool byBorder, Color key, Color fill) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  key &= kColorBits;
  fill &= kColorBits;
  // Painting the surface colour with itself changes nothing.
  if (!byBorder && key == fill) return;
  // Painted pixels still belong to a border-bounded area unless the fill is the border colour;
  // then a mark of what was painted keeps the fill from running over them again.
  std::vector<std::uint8_t> done;
  if (byBorder && key != fill) done.assign(static_cast<std::size_t>(width_) * height_, 0);
  const std::size_t w = static_cast<std::size_t>(width_);
  auto inside = [&](int px, int py) {
    const bool ofArea = ((row(py)[px] & kColorBits) == key) != byBorder;
    if (!ofArea) return false;
    if (!done.empty() && done[py * w + px]) return false;
    return clipContains(px, py);
  };
  if (!inside(x, y)) return;

  const std::uint32_t value = kOpaque | fill;
  struct Seed {
    int x, y;
  };
  std::vector<Seed> stack{{x, y}};
  Rect painted;
  while (!stack.empty()) {
    const Seed s = stack.back();
    stack.pop_back();
    if (!inside(s.x, s.y)) continue;
    int l = s.x, r = s.x;
    while (l > 0 && inside(l - 1, s.y)) --l;
    while (r + 1 < width_ && inside(r + 1, s.y)) ++r;
    std::uint32_t* p = row(s.y);
    for (int i = l; i <= r; ++i) p[i] = value;
    if (!done.empty())
      for (int i = l; i <= r; ++i) done[s.y * w + i] = 1;
    painted = painted.united({l, s.y, r + 1, s.y + 1});
    for (int ny : {s.y - 1, s.y + 1}) {
      if (ny < 0 || ny >= height_) continue;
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
  report(painted);
}

}  // namespace vx
